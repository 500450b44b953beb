// The article writer: stored articles, the draft summary and the magazine's numbered issues.
#include <algorithm>

#include "../feed/TextEngineFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/league/TestLeague.h"
#include "engine/text/articles/BaseTreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/articles/TreskoTeamStats.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/BasePostmanEngine.h"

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
class Writer final : public BaseTreskoEngine {
public:
    std::vector<Type> dropped;
    int asked = 0;

protected:
    std::optional<std::string> TransformMagazineArticle(const Season*, const std::string& text, Type type) override {
        ++asked;
        if (std::find(dropped.begin(), dropped.end(), type) != dropped.end()) return std::nullopt;
        return text;
    }
};

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class ArticleTest : public VexoTests::TextEngineTest {
protected:
    void SetUp() override {
        VexoTests::TextEngineTest::SetUp();
        data = std::make_shared<TreskoData>(*ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        writer.Init(data);
        auto voices = std::make_shared<PersonaData>();
        auto reporter = std::make_shared<PersonaCommentator>();
        reporter->id = "r7";
        reporter->name = "Ada Reel";
        voices->listJournalists = {reporter};
        feed.personaData = voices;
        ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::Trade, "p1", "t1", "t2");
        ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::BigWin, "t1", "t2", 9, 1);
    }

    // An issue allowing exactly these kinds, one sample of each kind in `samples`.
    void OnlyIssue(std::vector<Type> allowed, std::vector<Type> samples) {
        auto magazine = std::make_shared<TreskoMagazineData>(*data->TreskoMagazineData);
        auto issue = std::make_shared<TreskoMagazineIssueData>();
        issue->IssueNumber = 9;
        issue->ListTitles = {"Test issue"};
        issue->ListAllowedTypes = std::move(allowed);
        magazine->ListIssuesData = {issue};
        magazine->ListMagazineSamples.clear();
        for (Type t : samples) {
            auto s = std::make_shared<TreskoMagazineSample>();
            s->Title = "Kind" + std::to_string(static_cast<int>(t));
            s->Type = t;
            s->Text = "text";
            magazine->ListMagazineSamples.push_back(s);
        }
        data->TreskoMagazineData = magazine;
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
    EXPECT_EQ(article->Title.rfind("QEL Mag #2 - ", 0), 0u) << article->Title;
    EXPECT_EQ(article->Author, "Ada Reel");
    EXPECT_EQ(article->AuthorId, "jr7");
    EXPECT_EQ(article->GameScoreId, *id);
    size_t parts = Count(article->Content, "<b>");
    EXPECT_GE(parts, 1u);
    EXPECT_LE(parts, 4u);

    ASSERT_FALSE(feed.GetListMessages().empty());
    EXPECT_EQ(feed.GetListMessages().back()->Content, article->Title);

    const auto& mail = *inbox.GetListAllMessages().back();
    EXPECT_EQ(mail.tag, "QEL mag");
    EXPECT_EQ(mail.tagId, *id);
    EXPECT_EQ(mail.subject, article->Title);
    EXPECT_TRUE(mail.IsNews);

    EXPECT_TRUE(ChroniclerEngine::GetInstance().GetChronicles().empty());
    ChroniclerEngine::GetInstance().RestartGame();
    EXPECT_TRUE(ChroniclerEngine::GetInstance().GetChronicles().empty());
}

TEST_F(ArticleTest, NoIssueLeavesEverythingAsItWas) {
    EXPECT_FALSE(writer.CreateArticleForMagazine(nullptr, feed, inbox, 99).has_value());
    // Every kind this issue allows is dropped by the sport.
    OnlyIssue({Type::Trade, Type::BigWin}, {Type::Trade, Type::BigWin, Type::RecentGameScore});
    writer.dropped = {Type::Trade, Type::BigWin, Type::RecentGameScore};
    EXPECT_FALSE(writer.CreateArticleForMagazine(nullptr, feed, inbox, 9).has_value());
    EXPECT_EQ(writer.asked, 9);
    EXPECT_EQ(ChroniclerEngine::GetInstance().GetChronicles().size(), 2u);
    EXPECT_TRUE(inbox.GetListAllMessages().empty());
    EXPECT_TRUE(feed.GetListMessages().empty());
}

TEST_F(ArticleTest, TheTriesOfAnIssue) {
    struct Case {
        const char* name;
        std::vector<Type> allowed;
        std::vector<Type> samples;
        int asked;
        size_t parts;
        std::vector<std::string> kinds;
    };
    const std::vector<Case> cases = {
        {"four successes end it", {Type::Trade, Type::BigWin, Type::Draft, Type::AllStar, Type::MvpRace},
         {Type::Trade, Type::BigWin, Type::Draft, Type::AllStar, Type::MvpRace}, 4, 4, {}},
        {"one success in nine", {Type::Trade, Type::BigWin, Type::Draft}, {Type::Draft}, 1, 1, {"Kind3"}},
        {"two kinds, then recent games", {Type::Trade, Type::BigWin}, {Type::Trade, Type::BigWin, Type::RecentGameScore},
         4, 4, {"Kind8", "Kind9", "Kind0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnlyIssue(c.allowed, c.samples);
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
    EXPECT_EQ(writer.GetArticleById("game-1")->Title, "Second");
    EXPECT_EQ(writer.GetArticleById("no-such-game"), nullptr);
}

TEST_F(ArticleTest, TheDraftSummaryIsMailedFirstWithTheArticlesId) {
    auto gulls = std::make_shared<TestTeam>("Port Kessa", "Gulls");
    auto pick = std::make_shared<TestPlayer>();
    pick->Id = "p9";
    pick->Name = "Tavi Orlo";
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
    std::vector<std::shared_ptr<SportsTeam>> teams = {chaser, leader, other};

    std::vector<std::shared_ptr<SportsTeamStats>> rows = {stats("a", 9, 1), stats("b", 7, 3), stats("c", 10, 0)};
    auto behind = TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, rows, *chaser, *rows[1]);
    EXPECT_EQ(behind.rank, 2);
    EXPECT_EQ(behind.gb, 2);
    EXPECT_EQ(behind.lead, 0);
    EXPECT_EQ(behind.firstRankedTeam, leader);

    rows = {stats("a", 8, 2), stats("b", 7, 3)};
    auto ahead = TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, rows, *leader, *rows[0]);
    EXPECT_EQ(ahead.rank, 1);
    EXPECT_EQ(ahead.lead, 1);
    EXPECT_EQ(ahead.gb, 0);

    rows = {stats("a", 9, 3), stats("b", 7, 4)}; // a gap of 3 is one game
    EXPECT_EQ(TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, rows, *chaser, *rows[1]).gb, 1);
    auto alone = TreskoTeamStats::GetTreskoTeamStatsFromTeamStats(teams, rows, *other, *stats("c", 1, 0));
    EXPECT_EQ(alone.rank, 1);
    EXPECT_EQ(alone.lead, 0);
}

} // namespace
