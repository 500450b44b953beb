/*
 * Drives the feed engine through its public calls and checks the resulting posts as text, as
 * metadata and after a reload from the store. Each test gets its own engine, two teams and one
 * player, while the base fixture supplies the clock. Templates come from a small hand-built
 * PersonaData, where exact wording matters, or from the authored asset, where every builder has to
 * work. That data must be assigned to the engine before a builder reads it, and a second engine is
 * created whenever a test needs to see what was really saved.
 */
#include <algorithm>
#include <functional>

#include "TextEngineFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/IStringProvider.h"
#include "engine/league/TestLeague.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/league/minor/MinorTeam.h"
#include "engine/league/scouting/Scout.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Log.h"

using namespace VexoEngine20;
using VexoEngine20::Testing::TestGameScore;
using VexoEngine20::Testing::TestPlayer;
using VexoEngine20::Testing::TestTeam;

namespace {

// Wraps the requested key in angle brackets and drops the format arguments, so an expected value
// such as "<players_title_week>" shows which key the engine asked for.
class FakeStrings final : public IStringProvider {
public:
    std::string GetString(const std::string& res) const override { return "<" + res + ">"; }
    std::string GetString(const std::string& res, const FormatArg&) const override { return GetString(res); }
    std::string GetString(const std::string& res, const FormatArg&, const FormatArg&) const override {
        return GetString(res);
    }
    // The labels are deliberately not in order of run margin, so a test pins the index the engine
    // picks: a 7-2 game has a margin of 5 and must reach index 4, "m5to6".
    std::vector<std::string> GetStringArray(const std::string&) const override {
        return {"m2", "m1", "m7to10", "m3to4", "m5to6", "big"};
    }
};

// A farm club reduced to its name, for the posts that name it.
class FarmClub final : public MinorTeam {
    VEXO_RECORD(FarmClub)
public:
    FarmClub() = default;
    explicit FarmClub(Platform::LoadTag t) : MinorTeam(t) {}
    // These overrides return fixed neutral values, so a farm club brings no payroll, roster or
    // game result into a post.
    double GetCurrentPayroll() const override { return 0; }
    double GetNextYearPayroll() const override { return 0; }
    bool DrawMinorGameResult(bool) override { return false; }
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override { return {}; }
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string&) const override { return nullptr; }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>&) override {}
    bool CanPlayerBeTrained(const SportsPlayer&) const override { return false; }
    int32_t GetTrainingThreshold(const SportsPlayer&) const override { return 0; }
};

// Init does nothing here, so the base class's own setup is skipped and the inbox holds just the
// mail a test causes.
class InboxForTests final : public BasePostmanEngine {
public:
    void Init() override {}
};

// A post as its label shows it: tags dropped, "<lt>" read as "<".
std::string Rendered(const std::string& markup) {
    std::string out;
    // "<lt>" has to be tested before the general tag branch, which would drop it like any other
    // tag. "<b>Ito <lt>i>Kai</b>" comes out as "Ito <i>Kai".
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<') {
            out += markup[i];
        } else if (markup.compare(i, 4, "<lt>") == 0) {
            out += '<';
            // Three steps here and one from the loop pass the four characters of "<lt>".
            i += 3;
        } else {
            i = markup.find('>', i);
            // A tag that is not closed ends the text. The break must come before the loop's
            // increment, which would wrap npos round to 0 and start over.
            if (i == std::string::npos) break;
        }
    }
    return out;
}

// Works for the sample types that have a type and a message field and can be default constructed;
// other fields keep their defaults.
template <class T>
std::shared_ptr<T> Sample(int32_t type, std::string message) {
    auto s = std::make_shared<T>();
    s->type = type;
    s->message = std::move(message);
    return s;
}

// Also used for journalists, since both lists hold the same kind of object.
std::shared_ptr<PersonaCommentator> Voice(std::string id, std::string name) {
    auto c = std::make_shared<PersonaCommentator>();
    c->id = std::move(id);
    c->name = std::move(name);
    return c;
}

// The test framework builds a new fixture for each test, so cached posts and changes to the teams
// or the player do not carry over.
class PersonaTest : public VexoTests::TextEngineTest {
protected:
    BasePersonaEngine engine;
    TestTeam reds{"Porto", "Reds"};
    TestTeam blues{"Lima", "Blues"};
    // Held by shared pointer because the fan and trade builders take lists of shared players; the
    // other builders get it by reference.
    std::shared_ptr<TestPlayer> star = std::make_shared<TestPlayer>();

    void SetUp() override {
        VexoTests::TextEngineTest::SetUp();
        // These ids show up in results: a team's post carries "reds" as AuthorId, and the player's
        // link contains "p-star".
        reds.Id = "reds";
        reds.CoachName = "Ana Ruiz";
        blues.Id = "blues";
        star->Id = "p-star";
        star->Name = "Okafor";
    }

    // Needs at least one post in the feed, because back() on an empty list is undefined.
    std::string Last() { return engine.GetListMessages().back()->Content; }

    // With save left false the post stays in this engine's cache, which lets a test tell cached
    // posts from stored ones.
    void Post(int i, bool save = false) {
        engine.AddGenericMessage("fan" + std::to_string(i), "post " + std::to_string(i), save, 0, "",
                                 PersonaMessage::AuthorTypes::Fan);
    }
    static std::vector<std::string> Contents(const IPersonaEngine::MessageList& list) {
        std::vector<std::string> out;
        for (const auto& m : list) out.push_back(m->Content);
        return out;
    }
    // A new engine has nothing cached, so its first listing reads the store. The result therefore
    // shows what was saved, not what the fixture's engine still holds in memory.
    IPersonaEngine::MessageList Reloaded() {
        BasePersonaEngine fresh;
        return fresh.GetListMessages();
    }
};

// Posts 0 to 24 make 25, one over the limit, so post 0 has to drop out and post 1 becomes the
// oldest.
TEST_F(PersonaTest, TheFeedKeepsTheNewest24PostsOldestFirst) {
    for (int i = 0; i < 25; ++i) {
        Post(i);
        // Checked after each post, so that trimming at the end alone would not pass.
        EXPECT_LE(engine.GetListMessages().size(), 24u);
    }
    auto list = engine.GetListMessages();
    ASSERT_EQ(list.size(), 24u);
    EXPECT_EQ(list.front()->Content, "post 1");
    EXPECT_EQ(list.back()->Content, "post 24");
}

TEST_F(PersonaTest, APostBeforeTheFirstListingJoinsTheStoredFeed) {
    for (int i = 0; i < 3; ++i) Post(i, true);
    {
        BasePersonaEngine restarted; // a new session: nothing listed yet
        // The engine must load the stored feed before it appends. Saving just its own cache would
        // replace posts 0 to 2 with post 3.
        restarted.AddGenericMessage("fan", "post 3", true, 0, "", PersonaMessage::AuthorTypes::Fan);
    }
    EXPECT_EQ(Contents(Reloaded()), (std::vector<std::string>{"post 0", "post 1", "post 2", "post 3"}));

    BasePersonaEngine dayEnd; // the day loop saving a feed it never read keeps it too
    // Saving needs the same load first; otherwise an empty cache would overwrite the four stored
    // posts.
    dayEnd.SaveMessages();
    EXPECT_EQ(Reloaded().size(), 4u);
}

// Clearing empties the cache but not the store: post 0 was saved and returns, post 1 was not and
// is gone.
TEST_F(PersonaTest, ClearingTheCacheThenListingReloadsTheSavedFeed) {
    Post(0, true);
    Post(1, false);
    engine.ClearMessages();
    EXPECT_EQ(Contents(engine.GetListMessages()), (std::vector<std::string>{"post 0"}));
}

TEST_F(PersonaTest, PostsRoundTripThroughTheStore) {
    auto post = engine.AddGenericMessage(*Voice("c1", "Wendell"), "hello", false, 9, "game-1");
    // The returned pointer refers to the message the feed itself holds, so the poll data and
    // author type set after adding are included in the later save.
    post->SetPollData("yes", "no");
    post->AuthorType = PersonaMessage::AuthorTypes::Dev;
    engine.SaveMessages();
    auto back = Reloaded();
    ASSERT_EQ(back.size(), 1u);
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*post, *back[0], &where)) << where;
    // The date is taken from the fixture's clock, which is why exact equality can be asserted.
    EXPECT_EQ(back[0]->PostingDate, clock.LocalNow());
}

TEST_F(PersonaTest, TheArticleFlagFollowsTheGameScoreId) {
    EXPECT_TRUE(engine.AddGenericMessage(*Voice("c1", "W"), "x", false, 0, "game-7")->HasTreskoArticle);
    EXPECT_FALSE(engine.AddGenericMessage(*Voice("c1", "W"), "x", false, 0, "")->HasTreskoArticle);
}

// Two identical choices must show the same number of votes. The check is repeated so that a chance
// match is unlikely to hide a difference.
TEST_F(PersonaTest, PollsShowEqualVotesForEqualChoicesAndAreSaved) {
    for (int i = 0; i < 5; ++i) {
        auto poll = engine.AddPollMessage(reds, "Who wins?", "Reds", "Reds");
        EXPECT_TRUE(poll->IsPoll);
        EXPECT_EQ(poll->PollOption1Votes, poll->PollOption2Votes);
    }
    auto poll = engine.AddPollMessage(reds, "Who wins?", "Reds", "Blues");
    EXPECT_EQ(poll->Author, reds.teamCompleteName());
    EXPECT_EQ(poll->AuthorId, "reds");
    // Five polls from the loop and one after it are in the store without a call to SaveMessages,
    // so adding a poll saves it.
    EXPECT_EQ(Reloaded().size(), 6u);
}

TEST_F(PersonaTest, ATeamPostNeedsARollAboveItsThreshold) {
    PersonaData data;
    // Some tokens contain others: HOMENAME contains NAME and UCITY contains CITY. The longer one
    // has to be handled first, or UCITY would turn into "UPorto" instead of "PORTO".
    data.listTeamMessages = {Sample<PersonaTeamSample>(PersonaTeamSample::TYPE_WIN, "W HOMENAME HOMESCORE-AWAYSCORE AWAYNAME UCITY"),
                             Sample<PersonaTeamSample>(PersonaTeamSample::TYPE_LOSS, "L NAME COACH CITY")};
    TestGameScore score;
    score.HomeScore = 5;
    score.VisitorScore = 3;
    struct Case {
        bool isWin;
        int roll;
        bool posts;
    };
    // The rolls sit on both sides of each threshold: a win posts at 31 but not at 30, a loss at 11
    // but not at 10.
    const Case cases[] = {{true, 30, false}, {true, 31, true}, {true, 1, false},
                          {false, 10, false}, {false, 11, true}, {false, 100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.isWin ? "win" : "loss") + " roll " + std::to_string(c.roll));
        // The next listing after a clear reads the store. The third case expects an empty feed
        // although the second one posted, so team posts must not be saved by this call.
        engine.ClearMessages();
        // Fixes the roll that is compared with the threshold.
        Platform::RandomSource::ScriptInts({c.roll});
        engine.AddTeamMessageForGame(data, reds, "Reds", "Blues", score, c.isWin);
        auto list = engine.GetListMessages();
        ASSERT_EQ(list.size(), c.posts ? 1u : 0u);
        if (!c.posts) continue;
        // The home score comes before the visitor's, and UCITY gives the city in capitals while
        // CITY leaves it as it is.
        EXPECT_EQ(list[0]->Content, c.isWin ? "W Reds 5-3 Blues PORTO" : "L " + reds.getTeamCompleteName(true) + " Ana Ruiz Porto");
        EXPECT_EQ(list[0]->Priority, 1);
        EXPECT_EQ(list[0]->AuthorId, "reds");
    }
}

TEST_F(PersonaTest, AFanPostUsesUpTheCallersSampleAndNeverTheAssets) {
    auto data = std::make_shared<PersonaData>();
    data->listFans = {"RowZSteve"};
    // With one player given, PLAYER2 falls back to that same player, and it must be matched as a
    // whole rather than as PLAYER followed by a 2. HEA becomes the pronoun, "he" for this player.
    data->listMessagesFan = {Sample<PersonaInterviewSample>(5, "PLAYER and PLAYER2 beat TEAM2, HEA said. go TEAM!")};
    engine.personaData = data;
    // The name contains the HEA token and a brace choice. If tokens were still replaced after the
    // name went in, it would read "heTHER".
    star->Name = "HEATHER {RN10|x}"; // typed by a player: must come out exactly as written
    star->Gender = Npc::GENDER_MALE;

    // The engine takes the used sample out of the list it is given, so a copy is passed. The copy
    // ends up empty while the asset's list keeps its one sample.
    auto working = data->listMessagesFan;
    engine.AddFanMessage(working, *data, {star}, nullptr, reds, blues, "game-1");
    EXPECT_TRUE(working.empty());
    EXPECT_EQ(data->listMessagesFan.size(), 1u);

    auto post = engine.GetListMessages().back();
    EXPECT_EQ(post->Content, "HEATHER {RN10|x} and HEATHER {RN10|x} beat " + blues.getTeamCompleteName(true) +
                                 ", he said. go " + reds.getTeamCompleteName(true) + "!");
    EXPECT_EQ(post->AuthorId, "f");
    EXPECT_EQ(post->Author, "RowZSteve");
    // Stays false even though a game id was passed, unlike a generic post with a game id.
    EXPECT_FALSE(post->HasTreskoArticle);

    engine.AddFanMessage(working, *data, {star}, nullptr, reds, blues, "game-1"); // nothing left: an empty post
    EXPECT_EQ(Last(), "");
}

TEST_F(PersonaTest, AnEndSummaryNamesTheScoreAndItsAdjective) {
    PersonaData data;
    data.listCommentators = {Voice("c1", "Wendell")};
    data.listMessagesEndSummary = {Sample<PersonaSummarySample>(1, "WINNER beat LOSER SCORE, ADJSCORE.")};
    data.listMessagesPlayoffsEndSummary = {Sample<PersonaSummarySample>(1, "playoffs: WINNER SCORE")};
    FakeStrings strings;

    // The names are passed in lower case to show that the first letter of the post is capitalised,
    // while "the blues" inside the sentence is left alone.
    engine.AddEndSummaryForGame(strings, data, "the reds", "the blues", 7, 2, false);
    auto post = engine.GetListMessages().back();
    EXPECT_EQ(post->Content, "The reds beat the blues 7-2, m5to6.");
    EXPECT_EQ(post->Priority, 9);
    EXPECT_EQ(post->AuthorId, "c1");
    // The last argument selects the playoff list, whose template has a different wording, so a
    // mix-up of the two lists would show.
    engine.AddEndSummaryForGame(strings, data, "Reds", "Blues", 3, 2, true);
    EXPECT_EQ(Last(), "Playoffs: Reds 3-2");
}

TEST_F(PersonaTest, AnAwardIsPostedAndMailedWithTheNamesIntact) {
    auto data = std::make_shared<PersonaData>();
    data->listJournalists = {Voice("j1", "Marta")};
    data->listPlayersWeekMessages = {"PLAYER of TEAM is the {player|star} of the week."};
    data->listMvpMessages = {"MVP: PLAYER"};
    engine.personaData = data;
    // A name in capitals could be mistaken for template tokens, yet it must pass through
    // unchanged.
    star->Name = "COLOR HOTEL";
    FakeStrings strings;
    InboxForTests inbox;

    engine.AddPlayerOfTheWeekMessage(strings, *star, reds, inbox);
    const std::string link = BaseProceduralTextEngine::MakePlayerLink(*star, true);
    // The expected text stops before the {player|star} choice, since either word may be drawn.
    // rfind(expected, 0) == 0 tests that the text starts with it.
    const std::string expected = link + " of " + reds.getTeamCompleteName(true) + " is the ";
    EXPECT_EQ(Last().rfind(expected, 0), 0u) << Last();
    auto mail = inbox.GetListAllMessages().back();
    EXPECT_EQ(mail->body.rfind(expected, 0), 0u) << mail->body;
    EXPECT_EQ(mail->sender, "<orvalent_baseball_team>");
    EXPECT_EQ(mail->subject, "<players_title_week>");
    EXPECT_TRUE(mail->IsNews);
    EXPECT_EQ(Reloaded().size(), 1u); // the post is saved

    engine.AddMvpMessage(strings, *star, reds, inbox);
    // The weekly award is mailed as news and the MVP award is not; each has its own subject key.
    EXPECT_FALSE(inbox.GetListAllMessages().back()->IsNews);
    EXPECT_EQ(inbox.GetListAllMessages().back()->subject, "<season_mvp_election>");
}

TEST_F(PersonaTest, AnAwardMailShowsAPlayersNameAsWritten) {
    auto data = std::make_shared<PersonaData>();
    data->listJournalists = {Voice("j1", "Marta")};
    data->listMvpMessages = {"MVP: PLAYER"};
    engine.personaData = data;
    star->Name = "Ito <i>Kai";
    FakeStrings strings;
    InboxForTests inbox;
    engine.AddMvpMessage(strings, *star, reds, inbox);
    // Only the "<" of the name is escaped, as "<lt>"; its ">" stays. The link and bold tags come
    // from the engine and must remain real tags.
    EXPECT_EQ(inbox.GetListAllMessages().back()->body, "MVP: <b><link=player/p-star>Ito <lt>i>Kai</link></b>");
}

// Both levels fall as the value rises. Energy 24 gives level 2, 25 and 49 give 1, 50 and 100 give
// 0; morale 0 and 24 give 1, 25 and 100 give -1.
TEST_F(PersonaTest, MoundVisitsFollowEnergyAndMorale) {
    auto data = std::make_shared<PersonaData>();
    for (int energy : {0, 1, 2})
        for (int morale : {-1, 1}) {
            auto m = std::make_shared<PersonaMoundVisitMessage>();
            m->energyLevel = energy;
            m->moraleLevel = morale;
            // The message spells out its own levels, so the returned text tells which sample was
            // chosen.
            m->message = std::to_string(energy) + "/" + std::to_string(morale);
            data->listMoundVisitMessages.push_back(m);
        }
    engine.personaData = data;
    struct Case {
        int energy, morale;
        const char* expected;
    };
    const Case cases[] = {{24, 24, "2/1"}, {25, 25, "1/-1"}, {49, 0, "1/1"}, {50, 100, "0/-1"}, {100, 24, "0/1"}};
    for (const auto& c : cases) {
        star->Energy = c.energy;
        star->Morale = c.morale;
        EXPECT_EQ(engine.GetMoundVisitMessage(*star), c.expected) << c.energy << " " << c.morale;
    }
}

// Category 0 is the general one and 3 matches the player's personality. Category 5 belongs to
// neither and must not turn up in any of the 20 draws.
TEST_F(PersonaTest, NicknamesComeFromTheGeneralOrThePlayersOwnCategory) {
    auto data = std::make_shared<PersonaData>();
    for (int id : {0, 3, 5}) {
        auto c = std::make_shared<PersonaNicknameCategory>();
        c->id = id;
        auto n = std::make_shared<PersonaNickname>();
        n->name = "nick" + std::to_string(id);
        c->listNicknames = {n};
        data->listNicknameCategories.push_back(c);
    }
    engine.personaData = data;
    star->Personality = static_cast<Npc::PersonalityArchetype>(3);
    for (int i = 0; i < 20; ++i) {
        auto result = engine.GetNicknameForPlayer(*star);
        ASSERT_NE(result.Item2, nullptr);
        EXPECT_NE(result.Item2->id, 5);
        // The nickname must belong to the category returned with it, not just to one of the
        // allowed categories.
        EXPECT_EQ(result.Item1->name, "nick" + std::to_string(result.Item2->id));
    }
}

TEST_F(PersonaTest, ACorruptFeedLoadsEmptyAndTheNextSaveWritesAGoodFile) {
    WriteGarbage(BasePersonaEngine::PREFS_PERSONA);
    {
        // The load error is expected, so it is captured and counted: exactly one entry. The
        // capture ends with this block, before the post that follows.
        Platform::ScopedLogCapture log;
        EXPECT_TRUE(engine.GetListMessages().empty());
        EXPECT_EQ(log.Count(Platform::LogChannel::Host, Platform::LogLevel::Error), 1u);
    }
    // A failed load must leave an empty feed that can still be added to and saved over the
    // unreadable data.
    Post(0, true);
    EXPECT_EQ(Contents(Reloaded()), (std::vector<std::string>{"post 0"}));
}

// Every builder over the authored sample templates: a post with every token filled.
TEST_F(PersonaTest, EveryBuilderFillsItsTemplatesFromTheSampleData) {
    // Works on a copy, so replacing the award lists below does not change the loaded asset.
    auto data = std::make_shared<PersonaData>(*ConfigAsset::Load<PersonaData>("Data/persona"));
    // The shipped award lines name a batter and a pitcher (the baseball feed's); the one-player
    // builders get one-player lines.
    data->listPlayersWeekMessages = {"PLAYER of TEAM is the player of the week."};
    data->listPlayersMonthMessages = {"PLAYER of TEAM is the player of the month."};
    data->listMvpMessages = {"PLAYER of TEAM is the most valuable player."};
    data->listRookiePlayerYearMessages = {"PLAYER of TEAM is the rookie of the year."};
    engine.personaData = data;
    FakeStrings strings;
    InboxForTests inbox;
    TestGameScore score;
    auto other = std::make_shared<TestPlayer>();
    other->Name = "Lindqvist";
    other->OriginCity = "Tarsk";
    Scout scout("Halloran", 2, "Essen");
    MinorCoach coach;
    coach.Name = "Brann";
    FarmClub farm;
    farm.Name = "Ferns";
    // Uses the same id, 3, as the metadata below.
    UniversityData university(3, "Pim Oster", 0, true);
    UniversityMetadata metadata;
    metadata.Id = 3;
    metadata.Name = "Corrin Hall";
    // The lambdas capture by reference, so the second pass sees the changed names without building
    // the list again. Each entry must produce exactly one post.
    const std::vector<std::function<void()>> builders = {
        [&] { engine.CreateNewSeasonMessage(); },
        [&] { engine.CreateOffseasonMessage(); },
        [&] { engine.AddEndOffseasonMessages(); },
        [&] {
            // Copied on each call, because the fan builder uses up the list it receives.
            auto working = data->listMessagesFan;
            engine.AddFanMessage(working, *data, {star, other}, nullptr, reds, blues, "");
        },
        [&] { engine.AddEndSummaryForGame(strings, *data, "Reds", "Blues", 4, 1, false); },
        [&] { engine.AddEndSummaryForGame(strings, *data, "Reds", "Blues", 4, 1, true); },
        [&] {
            // A roll of 100 is above both thresholds, so the win and the loss builder are each
            // certain to post.
            Platform::RandomSource::ScriptInts({100});
            engine.AddTeamMessageForGame(*data, reds, "Reds", "Blues", score, true);
        },
        [&] {
            Platform::RandomSource::ScriptInts({100});
            engine.AddTeamMessageForGame(*data, reds, "Reds", "Blues", score, false);
        },
        [&] { engine.AddTradeMessage(reds, blues, {star}, {other}); },
        [&] { engine.AddDraftMessage(*engine.GetRandomReporter(), "Draft day."); },
        [&] { engine.AddInternationalBestMessage(*star, reds); },
        [&] { engine.AddWorldCupChampionMessage(reds); },
        [&] { engine.AddTradeRumorMessage(*star, reds, blues); },
        [&] { engine.AddTrainingMessage(*star, reds); },
        [&] { engine.AddInterviewExtractMessage(reds, "We fought."); },
        [&] { engine.AddRetiringPlayerMessages(reds, *star); },
        [&] { engine.AddHofMessages(reds, *star); },
        [&] { engine.AddAlumniCupOpeningMessage(); },
        [&] { engine.AddScoutingRumorMessage(*other, &reds, scout); },
        [&] { engine.AddInternationalScoutingRumorMessage(*other, &reds, scout); },
        [&] { engine.AddCoachHiredMessage(reds, coach); },
        [&] { engine.AddMinorCoachHiredMessage(reds, coach, farm); },
        [&] { engine.AddSentToMinorsMessage(*other, reds, farm); },
        [&] { engine.AddMyUniversityJoinMessage(reds, university, &metadata); },
        [&] { engine.AddMyUniversityCoachFiredMessage(reds, university, &metadata); },
        [&] { engine.AddPlayerOfTheWeekMessage(strings, *star, reds, inbox); },
        [&] { engine.AddPlayerOfTheMonthMessage(strings, *star, reds, inbox); },
        [&] { engine.AddMvpMessage(strings, *star, reds, inbox); },
        [&] { engine.AddRotyMessage(strings, *star, reds, inbox); },
    };
    // The search is case sensitive and the names used here are in mixed case, so a hit means a
    // token that was not filled, or a "{" from a choice that was not resolved.
    const char* tokens[] = {"PLAYER", "TEAM", "COACH", "CITY", "WINNER", "LOSER", "SCORE", "QUOTE", "NAME", "SCOUT",
                            "MINOR", "UNIVERSITY", "HER", "{", "\x01"};
    // Runs the checks common to all posts, then the caller's own. A failed ASSERT leaves this
    // lambda and skips the remaining builders, but the test itself goes on after the call.
    auto runAll = [&](const std::function<void(const std::string&)>& check) {
        for (size_t i = 0; i < builders.size(); ++i) {
            SCOPED_TRACE("builder " + std::to_string(i));
            engine.ClearMessages();
            builders[i]();
            auto list = engine.GetListMessages();
            ASSERT_EQ(list.size(), 1u);
            EXPECT_FALSE(list[0]->Content.empty());
            for (const char* token : tokens)
                EXPECT_EQ(list[0]->Content.find(token), std::string::npos) << list[0]->Content;
            check(list[0]->Content);
        }
    };
    runAll([](const std::string&) {});

    // Every name of the event holding markup: a post is markup, so the names are escaped once
    // and read as written once the post is shown; the builders' own tags stay tags.
    const std::string typed = "Ito <i>Kai & Co";
    // Overwrites the names in the objects the builders refer to. The end summaries and team posts
    // still receive the literal "Reds" and "Blues" as arguments.
    for (std::string* name : {&star->Name, &other->Name, &reds.CoachName, &reds.Name, &blues.Name, &scout.Name,
                              &coach.Name, &farm.Name, &university.CoachName, &university.OverrideName, &metadata.Name})
        *name = typed;
    int named = 0;
    runAll([&](const std::string& content) {
        EXPECT_EQ(content.find("<i>"), std::string::npos) << content;
        // This is what escaping twice gives: "<" becomes "<lt>", and escaping that again yields
        // "<lt>lt>".
        EXPECT_EQ(content.find("<lt>lt>"), std::string::npos) << content;
        // Posts that name nobody are passed over. "Kai" is a usable marker because escaping does
        // not alter it.
        if (content.find("Kai") == std::string::npos) return;
        ++named;
        EXPECT_NE(Rendered(content).find(typed), std::string::npos) << content;
    });
    // Keeps the early return above from emptying the check: at least 20 of the 29 builders must
    // have shown a name.
    EXPECT_GE(named, 20);
    // Ids are looked up by role: "c2" is found among the commentators but not among the
    // journalists.
    EXPECT_NE(engine.GetCommentatorById("c2"), nullptr);
    EXPECT_EQ(engine.GetJournalistById("c2"), nullptr);
    EXPECT_EQ(engine.GetAnalystById("a1"), nullptr);
}

// The scouting, staff and university posts name the people of their event.
TEST_F(PersonaTest, ScoutingStaffAndUniversityPostsNameTheirPeople) {
    engine.personaData = ConfigAsset::Load<PersonaData>("Data/persona");
    star->OriginCity = "Tarsk";
    Scout scout("Halloran", 2, "Essen");
    MinorCoach coach;
    coach.Name = "Brann";
    FarmClub farm;
    farm.Name = "Ferns";
    UniversityData university(3, "Pim Oster", 0, true);
    // The metadata holds another name for the same university; the posts are expected to show this
    // override.
    university.OverrideName = "New Corrin";
    UniversityMetadata metadata;
    metadata.Id = 3;
    metadata.Name = "Corrin Hall";
    // Pairs each builder with the pieces its post must contain. Where a piece includes <b>, the
    // bold tag around the name is part of the check. The first entry passes no team, which a
    // scouting rumor has to accept.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> posts = {
        {[&] { engine.AddScoutingRumorMessage(*star, nullptr, scout); }, {"Okafor", "<b>Halloran</b>"}},
        {[&] { engine.AddInternationalScoutingRumorMessage(*star, &reds, scout); }, {"Okafor", "Tarsk", "Porto Reds"}},
        {[&] { engine.AddCoachHiredMessage(reds, coach); }, {"<b>Brann</b>", "Porto Reds"}},
        {[&] { engine.AddMinorCoachHiredMessage(reds, coach, farm); }, {"<b>Brann</b>", "<b>Ferns</b>"}},
        {[&] { engine.AddSentToMinorsMessage(*star, reds, farm); }, {"<b>Okafor</b>", "<b>Ana Ruiz</b>", "<b>Ferns</b>"}},
        {[&] { engine.AddMyUniversityJoinMessage(reds, university, &metadata); }, {"Ana Ruiz", "New Corrin"}},
        {[&] { engine.AddMyUniversityCoachFiredMessage(reds, university, &metadata); }, {"Pim Oster", "Ana Ruiz", "New Corrin"}},
    };
    for (const auto& [post, names] : posts) {
        engine.ClearMessages();
        post();
        const std::string content = engine.GetListMessages().back()->Content;
        for (const auto& name : names) EXPECT_NE(content.find(name), std::string::npos) << name << " in " << content;
    }
}

TEST_F(PersonaTest, TheAuthoredTemplatesPassTheirChecks) {
    EXPECT_NO_THROW(ConfigAsset::Load<PersonaData>("Data/persona"));
    EXPECT_NO_THROW(ConfigAsset::Load<PostmanData>("Data/postman"));

    // Default-constructed data has no commentators, and validation has to report that.
    PersonaData broken;
    ValidationReport report;
    broken.Validate(report, "persona.json");
    ASSERT_FALSE(report.Ok());
    // Depends on the order of the checks: the commentator list must be the first problem reported,
    // so putting another failing check ahead of it would break this line.
    EXPECT_EQ(report.Problems().front().Member, "listCommentators");
}

} // namespace
