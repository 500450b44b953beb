// The article writer: stored articles, the draft summary and the magazine's numbered issues.
#include <algorithm>
#include <deque>
#include <functional>

#include "../feed/SportlessArticleWriter.h"
#include "../feed/TextEngineFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/DraftClass.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/league/TestLeague.h"
#include "engine/text/articles/BaseTreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/articles/TreskoTeamStats.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "engine/text/inbox/StadiumMailFacts.h"
#include "platform/system/RandomSource.h"
#include "tests/common/KeyStrings.h"

using namespace VexoEngine20;
using VexoEngine20::Testing::TestPlayer;
using VexoEngine20::Testing::TestTeam;
using Type = TreskoMagazineSample::ArticleType;

namespace {

class Inbox final : public BasePostmanEngine {
public:
    void Init() override {}
};

// A sport writer that drops the kinds it has no facts for.
class Writer final : public VexoTests::SportlessArticleWriter {
public:
    // Kinds answered with nullopt, which costs the issue a try without giving it a part.
    std::vector<Type> dropped;
    // Counts dropped kinds too, so it tells how many samples reached the sport and not how many
    // were printed. It keeps growing until a test sets it back to 0.
    int asked = 0;
    // A fact the sport adds to every sub-article, protected as a sport writer does.
    std::string fact;

protected:
    std::optional<std::string> TransformMagazineArticle(const Season*, const std::string& text, Type type,
                                                        VerbatimValues& values) override {
        ++asked;
        if (std::find(dropped.begin(), dropped.end(), type) != dropped.end()) return std::nullopt;
        return fact.empty() ? text : text + " " + values.Protect(fact);
    }
};


// Titles are picked by index from 0, so a prospect mapped to 1 is a "Coastal Ace".
VexoTest::KeyStrings DraftTitles() { return VexoTest::KeyStrings({{"draft_player_titles", {"All-Star", "Coastal Ace"}}}); }

// A class known only by its prospects' titles.
class Prospects final : public DraftClass {
    VEXO_RECORD(Prospects)
public:
    // The overrides answer with nothing, so whatever an article takes from this class can only
    // come from MapPlayerIdAndTitles.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string&) const override { return nullptr; }
    int GetDraftPickQuality(const SportsPlayer&, int) const override { return 0; }
    int GetPlayersCount() const override { return 0; }
    std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() override { return {}; }
};

// An article as the reader's label shows it: tags dropped, "<lt>" read as "<".
std::string Rendered(const std::string& markup) {
    std::string out;
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<') {
            out += markup[i];
        } else if (markup.compare(i, 4, "<lt>") == 0) {
            // The loop's own step skips the fourth character. "<lt>b> <b>x</b>" therefore reads
            // "<b> x": the escaped tag stays visible and the real ones vanish.
            out += '<';
            i += 3;
        } else {
            i = markup.find('>', i);
            // A "<" that is never closed swallows the rest of the text, so a name with an
            // unescaped "<" fails the comparison instead of passing by luck.
            if (i == std::string::npos) break;
        }
    }
    return out;
}

std::shared_ptr<TestPlayer> Prospect(std::string id, std::string name, int rating) {
    auto p = std::make_shared<TestPlayer>();
    p->Id = std::move(id);
    p->Name = std::move(name);
    p->Rating = rating;
    return p;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    // The search moves on by one character, so overlapping matches count as well: "aa" is found
    // twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Gives each test a writer with its own data, a feed with a single journalist, an empty inbox and
// a chronicle of two entries. Feed and inbox are handed to the writer call by call, so a test can
// check afterwards what was posted and mailed.
class ArticleTest : public VexoTests::TextEngineTest {
protected:
    void SetUp() override {
        VexoTests::TextEngineTest::SetUp();
        // Works on a copy, so that lists replaced by a test don't change the loaded asset. The
        // copy is shallow: objects behind shared pointers are still those of the asset.
        data = std::make_shared<TreskoData>(*ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        writer.Init(data);
        auto voices = std::make_shared<PersonaData>();
        auto reporter = std::make_shared<PersonaCommentator>();
        reporter->id = "r7";
        reporter->name = "Ada Reel";
        // With one journalist the author is known in advance: id "r7" shows up as author id "jr7"
        // in the articles.
        voices->listJournalists = {reporter};
        feed.personaData = voices;
        // The chronicle is a singleton, so these two entries are shared state; tests check that an
        // issue uses them up and that a failed one leaves both.
        ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::Trade, "p1", "t1", "t2");
        ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::BigWin, "t1", "t2", 9, 1);
    }

    // An issue allowing exactly these kinds, one sample of each kind in `samples`.
    void OnlyIssue(std::vector<Type> allowed, std::vector<Type> samples) {
        // The magazine needs a copy of its own, since the copied data still points at the asset's
        // magazine. Clearing the samples in place would empty them for later tests.
        auto magazine = std::make_shared<TreskoMagazineData>(*data->TreskoMagazineData);
        auto issue = std::make_shared<TreskoMagazineIssueData>();
        issue->IssueNumber = 9;
        issue->ListTitles = {"Test issue"};
        issue->ListAllowedTypes = std::move(allowed);
        magazine->ListIssuesData = {issue};
        magazine->ListMagazineSamples.clear();
        for (Type t : samples) {
            auto s = std::make_shared<TreskoMagazineSample>();
            // The kind's number in the title lets a test look for a kind in the finished content;
            // Draft, for example, is found as "Kind3".
            s->Title = "Kind" + std::to_string(static_cast<int>(t));
            s->Type = t;
            s->Text = "text";
            magazine->ListMagazineSamples.push_back(s);
        }
        data->TreskoMagazineData = magazine;
        // The writer is set up again so that it works from the replaced magazine.
        writer.Init(data);
    }

    std::shared_ptr<TreskoData> data;
    Writer writer;
    BasePersonaEngine feed;
    Inbox inbox;
};

TEST_F(ArticleTest, AnIssueIsStoredAnnouncedAndEmptiesTheChronicle) {
    auto id = writer.CreateArticleForMagazine(nullptr, feed, inbox, 2);
    ASSERT_TRUE(id.has_value());

    auto article = writer.GetArticleById(*id);
    ASSERT_NE(article, nullptr);
    // A result of 0 means that the title starts with this prefix; the rest of it is not pinned
    // down.
    EXPECT_EQ(article->Title.rfind("QEL Mag #2 - ", 0), 0u) << article->Title;
    EXPECT_EQ(article->Author, "Ada Reel");
    EXPECT_EQ(article->AuthorId, "jr7");
    EXPECT_EQ(article->GameScoreId, *id);
    // Each sub-article brings one "<b>", so counting the tags counts the parts.
    size_t parts = Count(article->Content, "<b>");
    EXPECT_GE(parts, 1u);
    EXPECT_LE(parts, 4u);

    ASSERT_FALSE(feed.GetListMessages().empty());
    EXPECT_EQ(feed.GetListMessages().back()->Content, article->Title);

    const auto& mail = *inbox.GetListAllMessages().back();
    EXPECT_EQ(mail.tag, "QEL mag");
    // The mail finds its article through this id, which is the one the article is stored under.
    EXPECT_EQ(mail.tagId, *id);
    EXPECT_EQ(mail.subject, article->Title);
    EXPECT_TRUE(mail.IsNews);

    EXPECT_TRUE(ChroniclerEngine::GetInstance().GetChronicles().empty());
    // A restart must not bring back the entries that the issue has used up.
    ChroniclerEngine::GetInstance().RestartGame();
    EXPECT_TRUE(ChroniclerEngine::GetInstance().GetChronicles().empty());
}

// An issue can fail in two ways: its number is unknown, or no try yields a part. In both cases
// there is no article, mail or post, and the chronicle keeps its entries for a later issue.
TEST_F(ArticleTest, NoIssueLeavesEverythingAsItWas) {
    EXPECT_FALSE(writer.CreateArticleForMagazine(nullptr, feed, inbox, 99).has_value());
    // Every kind this issue allows is dropped by the sport.
    OnlyIssue({Type::Trade, Type::BigWin}, {Type::Trade, Type::BigWin, Type::RecentGameScore});
    writer.dropped = {Type::Trade, Type::BigWin, Type::RecentGameScore};
    EXPECT_FALSE(writer.CreateArticleForMagazine(nullptr, feed, inbox, 9).has_value());
    // Nine is the sum of both calls: the unknown number asks the sport nothing, and the second
    // call gives up after nine refused tries.
    EXPECT_EQ(writer.asked, 9);
    EXPECT_EQ(ChroniclerEngine::GetInstance().GetChronicles().size(), 2u);
    EXPECT_TRUE(inbox.GetListAllMessages().empty());
    EXPECT_TRUE(feed.GetListMessages().empty());
}

// Pins down when an issue stops looking for parts. It ends early once four tries have succeeded,
// and a single part is still enough to publish.
TEST_F(ArticleTest, TheTriesOfAnIssue) {
    struct Case {
        const char* name;
        std::vector<Type> allowed;
        std::vector<Type> samples;
        // Counts the samples that reach the sport. A kind without a sample never gets there, so
        // with only a Draft sample this is 1 although other kinds are allowed.
        int asked;
        size_t parts;
        // Titles that must appear somewhere in the content, in whatever order; an empty list
        // leaves only the counts to check.
        std::vector<std::string> kinds;
        std::vector<Type> dropped;
    };
    // In the last row two kinds are allowed but four parts come out: Trade and BigWin give one
    // each, and recent games, though not on the allowed list, fill the other two.
    const std::vector<Case> cases = {
        {"four successes end it", {Type::Trade, Type::BigWin, Type::Draft, Type::AllStar, Type::MvpRace},
         {Type::Trade, Type::BigWin, Type::Draft, Type::AllStar, Type::MvpRace}, 4, 4, {}, {}},
        // Three of the first four is not enough: a fifth try follows and its success ends it.
        {"three successes in four, then a fifth try", {Type::Trade, Type::BigWin, Type::Draft, Type::AllStar},
         {Type::Trade, Type::BigWin, Type::Draft, Type::AllStar, Type::RecentGameScore}, 5, 4, {"Kind0"}, {Type::AllStar}},
        {"one success in nine", {Type::Trade, Type::BigWin, Type::Draft}, {Type::Draft}, 1, 1, {"Kind3"}, {}},
        {"two kinds, then recent games", {Type::Trade, Type::BigWin}, {Type::Trade, Type::BigWin, Type::RecentGameScore},
         4, 4, {"Kind8", "Kind9", "Kind0"}, {}},
    };
    // The first issue empties the chronicle, so the later cases run without entries and their
    // counts must not depend on them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnlyIssue(c.allowed, c.samples);
        // The writer is shared by the cases, so its dropped kinds and its counter are set anew for
        // each.
        writer.dropped = c.dropped;
        writer.asked = 0;
        auto id = writer.CreateArticleForMagazine(nullptr, feed, inbox, 9);
        ASSERT_TRUE(id.has_value());
        const std::string content = writer.GetArticleById(*id)->Content;
        EXPECT_EQ(writer.asked, c.asked);
        EXPECT_EQ(Count(content, "<b>"), c.parts) << content;
        for (const auto& kind : c.kinds) EXPECT_NE(content.find(kind), std::string::npos) << content;
    }
}

TEST_F(ArticleTest, AnArticleUnderAnExistingIdReplacesItAndAMissingOneIsNone) {
    writer.CreateTreskoArticle("j1", "Ada", "First", "one", "game-1", false);
    writer.CreateTreskoArticle("j1", "Ada", "Second", "two", "game-1", false);
    // The id is the key of the store: the second article takes the place of the first, and an
    // unknown id gives null and not an empty article.
    EXPECT_EQ(writer.GetArticleById("game-1")->Title, "Second");
    EXPECT_EQ(writer.GetArticleById("no-such-game"), nullptr);
}

TEST_F(ArticleTest, TheDraftSummaryIsMailedFirstWithTheArticlesId) {
    auto gulls = std::make_shared<TestTeam>("Port Kessa", "Gulls");
    auto pick = std::make_shared<TestPlayer>();
    pick->Id = "p9";
    pick->Name = "Tavi Orlo";
    // Picks are numbered by their place in this list, so the only one appears as "1." below.
    std::string id = writer.CreateArticleForDraftSummary({{gulls, pick}}, feed, inbox);
    const auto& mail = *inbox.GetListAllMessages().back();
    EXPECT_EQ(mail.tag, "Draft");
    EXPECT_EQ(mail.tagId, id);
    auto article = writer.GetArticleById(id);
    ASSERT_NE(article, nullptr);
    EXPECT_NE(article->Content.find("1. <b><link=player/p9>Tavi Orlo</link></b> to the Port Kessa Gulls"),
              std::string::npos)
        << article->Content;
    EXPECT_EQ(feed.GetListMessages().back()->Content, article->Title);
}

// Names are markup-like as typed: every kind of article escapes them once, so the reader sees
// them as written, and the article's feed post carries the finished title unchanged.
TEST_F(ArticleTest, EveryArticleShowsNamesAsTyped) {
    // Holds an unclosed tag and an ampersand. Escaped once, it is stored as "Ito <lt>i>Kai & Co",
    // which Rendered turns back into the typed text.
    const std::string typed = "Ito <i>Kai & Co";
    auto team = std::make_shared<TestTeam>("Port <b>", typed);
    // Draft projections name a team by its city alone, so the city needs the typed text too; it
    // replaces the one given to the constructor.
    team->City = typed;
    auto pick = Prospect("p9", typed, 60);
    PersonaCommentator ada;
    ada.id = "r7";
    ada.name = "Ada Reel";
    StadiumMailFacts park{typed, "Dir"};
    VexoTest::KeyStrings titles = DraftTitles();
    // The magazine's sample text is just "text", so this fact is what brings the typed name into
    // that article.
    writer.fact = typed;
    OnlyIssue({Type::Trade}, {Type::Trade});

    // Kept as functions and not as finished ids, so that each article is written inside the loop,
    // after the feed has been cleared.
    const std::vector<std::pair<const char*, std::function<std::string()>>> kinds = {
        {"draft summary", [&] { return writer.CreateArticleForDraftSummary({{team, pick}}, feed, inbox); }},
        {"stadium awards",
         [&] { return writer.CreateArticleAboutStadiumAwards(&ada, &park, &park, &park, &park, &park, &park); }},
        {"draft projections",
         [&] { return writer.CreateArticleAboutDraftProjections(titles, ada, {pick}, nullptr, {team}); }},
        {"first prospect", [&] { return writer.CreateArticleForDraftFirstProspect(ada, {pick}); }},
        {"magazine", [&] { return writer.CreateArticleForMagazine(nullptr, feed, inbox, 9).value_or(""); }},
        {"given values", [&] {
             // The object that protected the pieces has to go along with the article, because it
             // holds the values that are put back into the title and content.
             VerbatimValues values;
             writer.CreateTreskoArticle("j1", "Ada", "On " + values.Protect(typed), "By " + values.Protect(typed),
                                        "game-7", true, values);
             return std::string("game-7");
         }},
    };
    for (const auto& [name, write] : kinds) {
        SCOPED_TRACE(name);
        // Without this, posts of the previous kind would be compared with the wrong title. A kind
        // that posts nothing simply has nothing to compare.
        feed.ClearMessages();
        auto article = writer.GetArticleById(write());
        ASSERT_NE(article, nullptr);
        for (const std::string& text : {article->Title, article->Content}) {
            // The three checks catch a name left unescaped, a name escaped twice ("<" becomes
            // "<lt>" and then "<lt>lt>"), and a control character left behind in the finished
            // text.
            EXPECT_EQ(text.find("<i>"), std::string::npos) << text;
            EXPECT_EQ(text.find("<lt>lt>"), std::string::npos) << text;
            EXPECT_EQ(text.find('\x01'), std::string::npos) << text;
        }
        // Only the content has to show the name, since some titles don't mention one.
        EXPECT_NE(Rendered(article->Content).find(typed), std::string::npos) << article->Content;
        for (const auto& post : feed.GetListMessages()) EXPECT_EQ(post->Content, article->Title);
    }
}

TEST_F(ArticleTest, StadiumAwardsNameTheWinnersAndTheTouristPrizesOnlyWhenGiven) {
    // A new list with a new sample, so the messages of the loaded asset stay untouched. With a
    // single message there is no choice to be made, and the whole content can be compared.
    data->ListStadiumAwardsMessages = {std::make_shared<PersonaTreskoSample>()};
    data->ListStadiumAwardsMessages[0]->Message = "ATTENDANCE FOOD SHOPPING FAMILY TOURISTS MUSEUM";
    writer.Init(data);
    StadiumMailFacts a{"Arena", ""}, b{"Bowl", ""}, c{"Court", ""}, d{"Dome", ""}, e{"Field", ""}, f{"Garden", ""};
    auto baseball = writer.GetArticleById(writer.CreateArticleAboutStadiumAwards(nullptr, &a, &b, &c, &d, &e, &f));
    ASSERT_NE(baseball, nullptr);
    EXPECT_EQ(baseball->Content, "Arena Bowl Court Dome Field Garden");
    // Null for the last two means that those prizes were not awarded. Their tokens are then left
    // as they stand, which shows that they were not filled with some other stadium.
    auto other = writer.GetArticleById(writer.CreateArticleAboutStadiumAwards(nullptr, &a, &b, &c, &d, nullptr, nullptr));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Content, "Arena Bowl Court Dome TOURISTS MUSEUM");
    EXPECT_TRUE(feed.GetListMessages().empty());
}

TEST_F(ArticleTest, DraftProjectionsListTheTenBestWithTheirTitlesAgainstTheTeamsCities) {
    std::vector<std::shared_ptr<SportsPlayer>> prospects;
    // Ratings run from 40 to 51, so the best ten are Pro11 down to Pro2, while Pro1 and Pro0 fall
    // out.
    for (int i = 0; i < 12; ++i) prospects.push_back(Prospect("p" + std::to_string(i), "Pro" + std::to_string(i), 40 + i));
    std::vector<std::shared_ptr<SportsTeam>> teams;
    for (int i = 0; i < 10; ++i) teams.push_back(std::make_shared<TestTeam>("City" + std::to_string(i), "T"));
    Prospects draftClass;
    // Only the best prospect has a title, so the list shows both forms: "Pro11 (Coastal Ace)" and
    // a plain "Pro10".
    draftClass.MapPlayerIdAndTitles["p11"] = 1;
    // Every factor 1.0: the order is the ratings'.
    Platform::RandomSource::ScriptDoubles(std::deque<double>(12, 0.5));
    PersonaCommentator ada;
    ada.id = "r7";
    ada.name = "Ada Reel";
    auto article = writer.GetArticleById(
        writer.CreateArticleAboutDraftProjections(DraftTitles(), ada, prospects, &draftClass, teams));
    ASSERT_NE(article, nullptr);
    const std::string& text = article->Content;
    EXPECT_NE(text.find("1. Pro11 (Coastal Ace) to City0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("2. Pro10 to City1\n"), std::string::npos) << text;
    // The nth best prospect goes to the nth team in the order given: Pro2 is tenth and gets the
    // tenth team, City9.
    EXPECT_NE(text.find("10. Pro2 to City9\n"), std::string::npos) << text;
    // The space after the name keeps this from matching Pro10 and Pro11, which do belong in the
    // list.
    EXPECT_EQ(text.find("Pro1 "), std::string::npos) << text;
    EXPECT_EQ(text.find("PLAYERS"), std::string::npos) << text;
}

TEST_F(ArticleTest, TheFirstProspectInterviewNamesTheBestProspect) {
    // One equal draw per prospect, so the ratings decide and 70 beats 50 although that prospect
    // comes second in the list.
    Platform::RandomSource::ScriptDoubles({0.5, 0.5});
    PersonaCommentator ada;
    ada.id = "r7";
    ada.name = "Ada Reel";
    auto article = writer.GetArticleById(
        writer.CreateArticleForDraftFirstProspect(ada, {Prospect("a", "Ola Brenn", 50), Prospect("b", "Sami Tull", 70)}));
    ASSERT_NE(article, nullptr);
    EXPECT_NE(article->Content.find("Sami Tull"), std::string::npos) << article->Content;
    EXPECT_EQ(article->Content.find("Ola Brenn"), std::string::npos) << article->Content;
    // The search is case-sensitive, so an ordinary "coach" in the interview passes and only an
    // unfilled token fails.
    for (const char* token : {"NAME", "UNIVERSITY", "COACH", "UHEA"})
        EXPECT_EQ(article->Content.find(token), std::string::npos) << article->Content;
    EXPECT_EQ(Count(article->Content, "\n"), 4u) << article->Content;
    EXPECT_EQ(article->AuthorId, "jr7");
}

// Games behind and lead are half the sum of the gaps in wins and losses, rounded down. Rank and
// leader are taken within the team's own conference.
TEST(TreskoTeamStatsTest, GamesBehindAndLeadDropTheHalfGame) {
    auto leader = std::make_shared<TestTeam>("A", "Aces");
    leader->Id = "a";
    auto chaser = std::make_shared<TestTeam>("B", "Bees");
    chaser->Id = "b";
    auto other = std::make_shared<TestTeam>("C", "Cats");
    other->Id = "c";
    other->Conference = SportsTeam::CONFERENCE_EAST;
    auto stats = [](const char* id, int w, int l) {
        auto s = std::make_shared<SportsTeamStats>(id);
        s->Wins = w;
        s->Loses = l;
        return s;
    };
    // The order differs from the standings on purpose of the check: the rank has to come from the
    // rows, which are matched to the teams by id.
    std::vector<std::shared_ptr<SportsTeam>> teams = {chaser, leader, other};

    // The Cats have the best record but play in the other conference, so the Bees are second and
    // not third. Their gap to the Aces is (9 - 7) + (3 - 1) = 4, which makes 2 games.
    std::vector<std::shared_ptr<SportsTeamStats>> rows = {stats("a", 9, 1), stats("b", 7, 3), stats("c", 10, 0)};
    auto behind = TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, rows, *chaser, *rows[1]);
    EXPECT_EQ(behind.rank, 2);
    EXPECT_EQ(behind.gb, 2);
    EXPECT_EQ(behind.lead, 0);
    EXPECT_EQ(behind.firstRankedTeam, leader);

    // Seen from the first place the gap counts as a lead: (8 - 7) + (3 - 2) = 2 makes 1 game, and
    // games behind stays 0.
    rows = {stats("a", 8, 2), stats("b", 7, 3)};
    auto ahead = TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, rows, *leader, *rows[0]);
    EXPECT_EQ(ahead.rank, 1);
    EXPECT_EQ(ahead.lead, 1);
    EXPECT_EQ(ahead.gb, 0);

    rows = {stats("a", 9, 3), stats("b", 7, 4)}; // a gap of 3 is one game
    EXPECT_EQ(TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, rows, *chaser, *rows[1]).gb, 1);
    // The only team of its conference is first with a lead of 0, as there is no second to measure
    // against. Its own row need not be among the rows passed in.
    auto alone = TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, rows, *other, *stats("c", 1, 0));
    EXPECT_EQ(alone.rank, 1);
    EXPECT_EQ(alone.lead, 0);
}

} // namespace
