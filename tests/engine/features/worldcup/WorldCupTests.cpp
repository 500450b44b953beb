// The world cup played through: the round robin, the semifinals of the best four, the final and
// the champion announced in the feed and the inbox.
#include <algorithm>
#include <map>

#include "engine/core/ConfigAsset.h"
#include "engine/features/worldcup/WorldCupEngine.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/league/TestLeague.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "../../text/feed/TextEngineFixture.h"
#include "platform/serialization/TypeRegistry.h"

using namespace VexoEngine20;
using VexoEngine20::Testing::TestGameDay;
using VexoEngine20::Testing::TestGameScore;
using VexoEngine20::Testing::TestTeam;
using Step = WorldCup::WorldCupStep;

namespace {

// A cup whose games the test decides: the team earlier in `strength` order wins.
class TestWorldCup : public WorldCup {
    VEXO_RECORD(TestWorldCup)
public:
    std::vector<std::shared_ptr<TestTeam>> ListTeams;
    std::vector<std::shared_ptr<TestGameDay>> ListGameDays;
    // The higher number wins, and equal numbers go to the home team. Each team that plays needs an
    // entry before games are generated, because the lookup with at() throws for a missing id.
    std::map<std::string, int> strength;
    // Games the weaker side wins.
    std::vector<std::pair<std::string, std::string>> upsets;
    int semifinalDaysAdded = 0;

    TestWorldCup() = default;
    explicit TestWorldCup(Platform::LoadTag t) : WorldCup(t) {}

    // Only the teams and game days are added to the base record. The strengths, upsets and
    // semifinal counter are not stored, so a reloaded cup needs its strengths set again before it
    // can play.
    void Visit(Platform::Archive& a) override {
        WorldCup::Visit(a);
        a.Field("ListTeams", ListTeams);
        a.Field("ListGameDays", ListGameDays);
    }

    // Appends six teams with the ids c0 to c5, so an id's digit is also the team's index in the
    // list. The tests rely on this when they choose a team to coach by index.
    void GenerateTeams(Season&) override {
        const char* cities[] = {"Amberly", "Brisk", "Corran", "Dovet", "Elmsa", "Fairholt"};
        for (int i = 0; i < 6; ++i) {
            auto t = std::make_shared<TestTeam>(cities[i], "Stars");
            t->Id = std::string("c") + std::to_string(i);
            ListTeams.push_back(t);
        }
    }
    std::vector<int32_t> GetListInterestedTeamsForCoach(Season&, const SportsTeam&) override { return {0, 1}; }
    std::vector<std::string> GetListTeamIds() const override {
        std::vector<std::string> ids;
        for (const auto& t : ListTeams) ids.push_back(t->Id);
        return ids;
    }
    std::vector<std::shared_ptr<SportsTeam>> GetListTeams() const override { return {ListTeams.begin(), ListTeams.end()}; }
    // The casts are unchecked. They hold because NewGameDay and NewGameScore below create exactly
    // these test types.
    void AddGamescoreToGameDay(GameDay& gameDay, std::shared_ptr<GameScore> gameScore) override {
        static_cast<TestGameDay&>(gameDay).ListGames.push_back(std::static_pointer_cast<TestGameScore>(gameScore));
    }
    // Settles each game of the current day as 3 to 1 and books one win and one loss. It must run
    // before StartNextStep, which moves the cup on from these results.
    void GenerateCurrentDayGames() override {
        auto day = std::static_pointer_cast<TestGameDay>(GetCurrentGameDay());
        // Playoff results go into their own counters, so the round robin's wins stay apart from
        // those of the semifinals and the final.
        const bool playoffs = CurrentStep != Step::CHAMPIONSHIP;
        for (const auto& g : day->ListGames) {
            bool homeWins = strength.at(g->homeTeamId) >= strength.at(g->visitorTeamId);
            // A pair matches whichever side is at home, and each match flips the result once. With
            // c0 at 1 and c4 at 3, a game at c0's home is first lost, then flipped to a 3 to 1
            // win; listing the pair twice would flip it back.
            for (const auto& [a, b] : upsets)
                if ((a == g->homeTeamId && b == g->visitorTeamId) || (b == g->homeTeamId && a == g->visitorTeamId))
                    homeWins = !homeWins;
            g->HomeScore = homeWins ? 3 : 1;
            g->VisitorScore = homeWins ? 1 : 3;
            // The winner is read from the scores just set, so these lines must follow them. Both
            // teams must already have their stats, since the results are dereferenced directly.
            auto& winner = *GetTeamStatsById(g->GetWinnerTeamId());
            auto& loser = *GetTeamStatsById(g->GetLoserTeamId());
            if (playoffs) {
                ++winner.PlayoffsWins;
                ++loser.PlayoffsLoses;
            } else {
                ++winner.Wins;
                ++loser.Loses;
            }
        }
    }
    std::vector<std::shared_ptr<GameDay>> GetListGameDays() const override {
        return {ListGameDays.begin(), ListGameDays.end()};
    }
    void StartPlayoffs() override {
        // Counts the calls, so that a test can tell that the semifinals were added once and not
        // again on a later step.
        ++semifinalDaysAdded;
        AddGameDay(GenerateFirstPlayoffsRound());
    }
    void StartPlayoffsFinale() override { AddGameDay(GenerateFinalePlayoffsRound()); }

protected:
    // The base class gets its days and games from these two hooks, and the test types carry the
    // lists and scores that the overrides above use.
    std::shared_ptr<GameDay> NewGameDay() const override { return std::make_shared<TestGameDay>(); }
    std::shared_ptr<GameScore> NewGameScore() const override { return std::make_shared<TestGameScore>(); }
    void AddGameDay(std::shared_ptr<GameDay> gameDay) override {
        ListGameDays.push_back(std::static_pointer_cast<TestGameDay>(gameDay));
    }
};

// Has the same contents as TestWorldCup under another record type, which lets a test ask for the
// stored cup as the wrong kind.
class OtherCup final : public TestWorldCup {
    VEXO_RECORD(OtherCup)
public:
    OtherCup() = default;
    explicit OtherCup(Platform::LoadTag t) : TestWorldCup(t) {}
};

class Inbox final : public BasePostmanEngine {
public:
    void Init() override { postmanData = ConfigAsset::Load<PostmanData>("Data/postman"); }
};

class WorldCupTest : public VexoTests::TextEngineTest {
protected:
    void SetUp() override {
        VexoTests::TextEngineTest::SetUp();
        // A function-local static is initialised once per process, so the types are registered by
        // the first test's SetUp and not again by the later ones.
        static bool registered = [] {
            auto& types = Platform::TypeRegistry::Instance();
            types.Register<Testing::TestPlayer>();
            types.Register<TestTeam>();
            types.Register<TestGameScore>();
            types.Register<TestGameDay>();
            types.Register<TestWorldCup>();
            types.Register<OtherCup>();
            return true;
        }();
        (void)registered;
        inbox.Init();
        // The feed gets empty persona data instead of a loaded file, while the inbox loads its
        // authored texts.
        feed.personaData = std::make_shared<PersonaData>();
    }

    Testing::TestSeason season;
    Inbox inbox;
    BasePersonaEngine feed;
};

TEST_F(WorldCupTest, ACupIsPlayedToItsChampionAndAnnounced) {
    auto cup = WorldCupEngine::GetInstance().CreateWorldCup<TestWorldCup>();
    ASSERT_NE(cup, nullptr);
    cup->GenerateTeams(season);
    // c0, c4 and c5 finish level for fourth place on one win: c0, first in the cup, goes through.
    cup->strength = {{"c0", 1}, {"c1", 6}, {"c2", 5}, {"c3", 4}, {"c4", 3}, {"c5", 2}};
    // On strength alone c0 would lose all five games and c4 would win two. The flipped game gives
    // c0 one win and leaves c4 with one, level with c5, whose single win is over c0. The other
    // three finish on 5, 4 and 3.
    cup->upsets = {{"c0", "c4"}};
    cup->StartCup();
    // Six teams meeting once make 15 games, which is three a day for five days.
    ASSERT_EQ(cup->GetListGameDays().size(), 5u);

    // The key holds the two ids in sorted order, so c0 against c1 and c1 against c0 count as the
    // same meeting. Fifteen keys with a count of one each prove a complete round robin without
    // repeats.
    std::map<std::pair<std::string, std::string>, int> meetings;
    for (int day = 0; day < 5; ++day) {
        ASSERT_EQ(cup->CurrentStep, Step::CHAMPIONSHIP);
        auto gameDay = std::static_pointer_cast<TestGameDay>(cup->GetCurrentGameDay());
        ASSERT_EQ(gameDay->ListGames.size(), 3u);
        EXPECT_EQ(gameDay->ListGames[0]->homeTeamId, "c0");
        for (const auto& g : gameDay->ListGames)
            ++meetings[std::minmax(g->homeTeamId, g->visitorTeamId)];
        cup->GenerateCurrentDayGames();
        cup->StartNextStep(feed, inbox);
        WorldCupEngine::GetInstance().SaveWorldCup();
    }
    EXPECT_EQ(meetings.size(), 15u);
    for (const auto& [pair, n] : meetings) EXPECT_EQ(n, 1);

    ASSERT_EQ(cup->CurrentStep, Step::FIRST_ROUND);
    EXPECT_EQ(cup->semifinalDaysAdded, 1);
    // This is a copy, so sorting it leaves the cup's own list, and any order the cup relies on,
    // untouched.
    auto semis = cup->ListFirstRoundPlayoffs;
    std::sort(semis.begin(), semis.end());
    EXPECT_EQ(semis, (std::vector<std::string>{"c0", "c1", "c2", "c3"}));
    cup->GenerateCurrentDayGames();
    cup->StartNextStep(feed, inbox);

    ASSERT_EQ(cup->CurrentStep, Step::FINALE);
    ASSERT_EQ(cup->ListFinalePlayoffs.size(), 2u);
    cup->GenerateCurrentDayGames();
    cup->StartNextStep(feed, inbox);

    ASSERT_EQ(cup->CurrentStep, Step::FINISHED);
    EXPECT_EQ(cup->ChampionTeamId, "c1");
    // One win from the semifinal and one from the final; the five round robin wins are not in this
    // counter.
    EXPECT_EQ(cup->GetTeamStatsById("c1")->PlayoffsWins, 2);
    for (const char* out : {"c4", "c5"}) EXPECT_EQ(cup->GetTeamStatsById(out)->PlayoffsWins, 0);
    EXPECT_EQ(cup->GetCurrentGameDay(), nullptr);

    const auto& mail = *inbox.GetListAllMessages().back();
    EXPECT_TRUE(mail.IsNews);
    EXPECT_NE(mail.body.find("the Brisk Stars"), std::string::npos) << mail.body;
    ASSERT_FALSE(feed.GetListMessages().empty());

    // The stored cup comes back after a restart, and not as a cup of another kind.
    WorldCupEngine::GetInstance().SaveWorldCup();
    WorldCupEngine::GetInstance().RestartGame();
    // Asking for the wrong kind comes first on purpose: it must give null and also leave the
    // stored cup intact for the next request.
    EXPECT_EQ(WorldCupEngine::GetInstance().GetCurrentWorldCup<OtherCup>(), nullptr);
    auto loaded = WorldCupEngine::GetInstance().GetCurrentWorldCup<TestWorldCup>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ChampionTeamId, "c1");
    WorldCupEngine::GetInstance().DeleteWorldCup();
    // The restart after the deletion shows that the cup is gone from storage as well as from
    // memory.
    WorldCupEngine::GetInstance().RestartGame();
    EXPECT_EQ(WorldCupEngine::GetInstance().GetCurrentWorldCup<TestWorldCup>(), nullptr);
}

TEST_F(WorldCupTest, TheFinalistsAreTheSemifinalWinners) {
    auto cup = WorldCupEngine::GetInstance().CreateWorldCup<TestWorldCup>();
    ASSERT_NE(cup, nullptr);
    cup->GenerateTeams(season);
    cup->strength = {{"c0", 6}, {"c1", 5}, {"c2", 4}, {"c3", 3}, {"c4", 2}, {"c5", 1}};
    cup->StartCup();
    for (int day = 0; day < 5; ++day) {
        cup->GenerateCurrentDayGames();
        cup->StartNextStep(feed, inbox);
    }
    ASSERT_EQ(cup->CurrentStep, Step::FIRST_ROUND);
    // The round robin's best loses its semifinal: its five wins must not take it to the final.
    cup->upsets = {{"c0", "c1"}, {"c0", "c2"}, {"c0", "c3"}};
    // The day is fetched before StartNextStep, because afterwards the current day is the final.
    // The upsets name each of the three possible opponents, so c0 loses whichever one it was drawn
    // against.
    auto semis = std::static_pointer_cast<TestGameDay>(cup->GetCurrentGameDay());
    ASSERT_EQ(semis->ListGames.size(), 2u);
    cup->GenerateCurrentDayGames();
    std::vector<std::string> winners;
    for (const auto& g : semis->ListGames) winners.push_back(g->GetWinnerTeamId());
    cup->StartNextStep(feed, inbox);

    ASSERT_EQ(cup->CurrentStep, Step::FINALE);
    auto finalists = cup->ListFinalePlayoffs;
    std::sort(finalists.begin(), finalists.end());
    std::sort(winners.begin(), winners.end());
    // Both lists were sorted first, so the check is about who reached the final and not about the
    // order in which they are listed.
    EXPECT_EQ(finalists, winners);
    EXPECT_EQ(std::count(finalists.begin(), finalists.end(), "c0"), 0);
    // The engine is shared between tests, so the cup created here is removed again.
    WorldCupEngine::GetInstance().DeleteWorldCup();
}

TEST_F(WorldCupTest, CoachingAndAShortCup) {
    TestWorldCup cup;
    cup.GenerateTeams(season);
    // With six teams the valid indexes are 0 to 5, so these are the nearest values outside each
    // end. Both must leave the cup without a coached team.
    for (int bad : {6, -1}) {
        cup.AcceptToCoachTeam(bad);
        EXPECT_EQ(cup.GetCoachTeam(), nullptr) << bad;
    }
    cup.AcceptToCoachTeam(2);
    EXPECT_EQ(cup.GetCoachTeam()->Id, "c2");

    // Fewer than six teams: no schedule and no current day, never a crash.
    cup.ListTeams.resize(4);
    cup.StartCup();
    EXPECT_TRUE(cup.GetListGameDays().empty());
    EXPECT_EQ(cup.GetCurrentGameDay(), nullptr);
}

} // namespace
