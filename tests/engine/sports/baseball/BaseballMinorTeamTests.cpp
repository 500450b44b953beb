// The baseball farm team: its game after each big-league game, the level-up mail of its coach,
// sending players down and calling them up, the farm payroll, and the season end.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "BaseballTeamFixtures.h"
#include "engine/league/LeagueMessages.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;

namespace {

// Stands in for a real mailbox: its Init does nothing, and the tests use it just as an address to
// hand over and to recognise again in the mail hook.
class QuietInbox final : public BasePostmanEngine {
public:
    void Init() override {}
};

// Each test gets its own club, farm and coach, but the message slots are global, so the fixture
// borrows them and hands them back.
struct BaseballMinorTeamTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{61};
    std::shared_ptr<BaseballTeam> club = TeamWith(14, 5, 4);
    BaseballMinorTeam farm{Platform::LoadTag{}};
    QuietInbox inbox;
    int levelUpMails = 0;
    // A copy taken while the fixture is built, before SetUp overwrites a slot, so TearDown can put
    // back exactly what was there.
    LeagueMessageSlots savedSlots = LeagueMessages::Slots();

    // Fills the league with rivals that have no games yet and picks the two figures behind the win
    // chance: a coaching bonus of 5 adds 0.05, a difficulty of 10 takes 0.1 away.
    void SetUp() override {
        for (int i = 0; i < MinorTeam::AI_TEAMS_COUNT; ++i) {
            auto rival = std::make_shared<AiMinorTeam>(Platform::LoadTag{});
            rival->Name = "Rival" + std::to_string(i);
            farm.ListAiTeams.push_back(rival);
        }
        farm.MinorCoach = std::make_shared<MinorCoach>(Platform::LoadTag{});
        farm.MinorCoach->CoachingBonus = 5;
        farm.Difficulty = 10;
        // The hook replaces the real mail with a counter and checks that the inbox, the club and
        // the farm arrive as the very objects the test passed in.
        LeagueMessages::Slots().SendMinorCoachLevelUpMessage = [this](IPostmanEngine& postman, const SportsTeam& team,
                                                                      const MinorTeam& minor) {
            EXPECT_EQ(&postman, &inbox);
            EXPECT_EQ(team.Id, club->Id);
            EXPECT_EQ(&minor, &farm);
            ++levelUpMails;
        };
    }
    // The hook captures this fixture by pointer; left in the global slot it would be called on a
    // dead object by a later test.
    void TearDown() override { LeagueMessages::Slots() = savedSlots; }

    // Appends to the lists without clearing them. The ids run FB0, FB1 and FP0, FP1, which the
    // release test relies on to name who stays.
    void Farm(int batters, int pitchers) {
        for (int i = 0; i < batters; ++i) farm.ListBatters.push_back(RatedBatter("FB" + std::to_string(i), "2B", 50));
        for (int i = 0; i < pitchers; ++i) farm.ListPitchers.push_back(RatedPitcher("FP" + std::to_string(i), 50, true));
    }
    // Sums games from each rival's own books, so a game between two rivals counts twice and the
    // farm's own game counts once, for its opponent.
    int AiGames() const {
        int games = 0;
        for (const auto& t : farm.ListAiTeams) games += t->Wins + t->Loses;
        return games;
    }
    // A game between two rivals adds exactly one win here whoever takes it, so a change in the
    // farm's result shows as one win more or less.
    int AiWins() const {
        int wins = 0;
        for (const auto& t : farm.ListAiTeams) wins += t->Wins;
        return wins;
    }
};

TEST_F(BaseballMinorTeamTest, TheFarmsChanceAddsItsPlayersAndCoachToTheBigClubsResult) {
    Farm(6, 4);
    // Ten players bring 0.05 each. The flag says whether the big club won: a base of 0.4 after a
    // win and 0.25 after a loss, hence 0.7 on the next line.
    EXPECT_FLOAT_EQ(farm.GetWinChance(true), 0.85f) << "0.4 - 0.1 + 0.3 + 0.2 + 0.05";
    EXPECT_FLOAT_EQ(farm.GetWinChance(false), 0.7f);
    farm.MinorCoach = nullptr;
    EXPECT_FLOAT_EQ(farm.GetWinChance(true), 0.8f);
    farm.ListBatters.clear();
    farm.ListPitchers.clear();
    // With no coach and no players just the base and the difficulty are left: 0.25 - 0.1 = 0.15.
    EXPECT_FLOAT_EQ(farm.GetWinChance(false), 0.15f);
}

TEST_F(BaseballMinorTeamTest, AWinAndALossAreBookedOnTheFarmItsCoachAndTheWholeMinorLeague) {
    Farm(2, 2);
    // The shuffle of the nine rivals comes first, then the farm's roll.
    RandomSource::ScriptDoubles({0.1});
    // Four players and the coach after a big-league win give 0.4 - 0.1 + 0.2 + 0.05 = 0.55, so a
    // roll of 0.1 wins and the 0.99 further down loses.
    EXPECT_TRUE(farm.HandleMinorTeam(*club, true, &inbox));
    EXPECT_EQ(farm.Wins, 1);
    EXPECT_EQ(farm.MinorCoach->Wins, 1);
    // One game for the farm's opponent plus two entries for each of the four others: 1 + 4 x 2 =
    // 9.
    EXPECT_EQ(AiGames(), 9) << "the opponent and four more games";
    EXPECT_EQ(AiWins(), 4);

    RandomSource::ScriptDoubles({0.99});
    EXPECT_FALSE(farm.HandleMinorTeam(*club, true, &inbox));
    EXPECT_EQ(farm.Losses, 1);
    EXPECT_EQ(farm.MinorCoach->Loses, 1);
    // The books add up over both calls: another nine entries.
    EXPECT_EQ(AiGames(), 18);
    EXPECT_EQ(AiWins(), 4 + 5) << "the farm's opponent won";

    // Without a coach the farm still plays.
    farm.MinorCoach = nullptr;
    RandomSource::ScriptDoubles({0.0});
    // The chance is now 0.25 - 0.1 + 0.2 = 0.35, and a roll of 0 is below it. The null inbox shows
    // that the game needs no mailbox either.
    EXPECT_TRUE(farm.HandleMinorTeam(*club, false, nullptr));
    EXPECT_EQ(farm.Wins, 2);
}

TEST_F(BaseballMinorTeamTest, AFarmOfTwentyWinsEveryGame) {
    Farm(12, 8);
    farm.MinorCoach->CoachingBonus = 0;
    // 0.25 - 0.1 + 20 x 0.05 = 1.15, with a hair of tolerance because the sum is made in floats.
    EXPECT_GE(farm.GetWinChance(false), 1.15f - 1e-6f);
    // The rolls are not scripted here: a chance above 1 beats whatever the generator draws.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(farm.HandleMinorTeam(*club, false, &inbox)) << i;
}

TEST_F(BaseballMinorTeamTest, TheCoachsLevelUpMailGoesOnceWhenTheWinReachesIt) {
    const int needed = MinorCoach::GetRequiredWinsForLevel(2);
    // One win short of the level, so the next win is the one that crosses the line.
    farm.MinorCoach->Wins = needed - 1;
    // The farm is empty, which leaves 0.4 - 0.1 + 0.05 = 0.35: 0.0 is a sure win and 0.99 a sure
    // loss.
    RandomSource::ScriptDoubles({0.0});
    farm.HandleMinorTeam(*club, true, &inbox);
    EXPECT_EQ(levelUpMails, 1);
    RandomSource::ScriptDoubles({0.0});
    farm.HandleMinorTeam(*club, true, &inbox);
    EXPECT_EQ(levelUpMails, 1) << "he could already level up";

    // A loss never sends it, nor a win without an inbox.
    farm.MinorCoach->Wins = needed - 1;
    // The loss leaves the coach one win short, so the win that follows does cross the line, and
    // the missing inbox alone keeps the mail from going out.
    RandomSource::ScriptDoubles({0.99});
    farm.HandleMinorTeam(*club, true, &inbox);
    RandomSource::ScriptDoubles({0.0});
    farm.HandleMinorTeam(*club, true, nullptr);
    EXPECT_EQ(levelUpMails, 1);
}

TEST_F(BaseballMinorTeamTest, PlayersGoDownAndComeBackUpOnlyFromWhereTheyAre) {
    auto batter = club->listBatters[3];
    auto pitcher = club->listPitchers[6];
    // A pending offer, so that there is something to drop when he is sent down.
    batter->ListOfferedContract.push_back(std::make_shared<SportsContract>(2, 4, true, false, "T1", 50));

    farm.AddPlayerToMinorTeam(*club, batter);
    farm.AddPlayerToMinorTeam(*club, pitcher);
    EXPECT_EQ(IdsOf(farm.ListBatters), std::vector<std::string>{batter->Id});
    EXPECT_EQ(IdsOf(farm.ListPitchers), std::vector<std::string>{pitcher->Id});
    EXPECT_TRUE(batter->ListOfferedContract.empty()) << "pending offers are dropped";
    EXPECT_FALSE(club->getBatterById(batter->Id));
    EXPECT_FALSE(club->getPitcherById(pitcher->Id));
    EXPECT_EQ(club->listBatters.size(), 13u);
    // The joint list puts batters before pitchers, whatever order they came down in.
    EXPECT_EQ(IdsOf(farm.GetListPlayers()), (std::vector<std::string>{batter->Id, pitcher->Id}));
    EXPECT_EQ(farm.GetPlayerById(pitcher->Id), pitcher);
    EXPECT_FALSE(farm.GetPlayerById("nobody"));

    // Not on the club: nothing moves, again.
    auto stranger = RatedBatter("X", "C", 60);
    farm.AddPlayerToMinorTeam(*club, stranger);
    // He is already on the farm, so a second call must not list him twice.
    farm.AddPlayerToMinorTeam(*club, batter);
    EXPECT_EQ(farm.ListBatters.size(), 1u);
    // Not on the farm: nothing moves.
    farm.RecallPlayerFromMinorTeam(*club, stranger);
    // This one plays for the club already; a recall that skipped the check would list him there
    // twice and make it 14.
    farm.RecallPlayerFromMinorTeam(*club, club->listBatters[0]);
    EXPECT_EQ(club->listBatters.size(), 13u);

    farm.RecallPlayerFromMinorTeam(*club, batter);
    farm.RecallPlayerFromMinorTeam(*club, pitcher);
    EXPECT_TRUE(farm.GetListPlayers().empty());
    EXPECT_EQ(club->getBatterById(batter->Id), batter);
    EXPECT_EQ(club->getPitcherById(pitcher->Id), pitcher);
}

TEST_F(BaseballMinorTeamTest, TheFarmPayrollTheReleasesAndTheTrainingRules) {
    Farm(2, 1);
    farm.ListBatters[0]->CurrentContract = std::make_shared<SportsContract>(3, 2.5, false, true);
    farm.ListBatters[1]->CurrentContract = std::make_shared<SportsContract>(1, 1, false, false);
    farm.ListPitchers[0]->CurrentContract = std::make_shared<SportsContract>(2, 4, false, false);
    // 2.5 + 1 + 4 = 7.5. Next year the contract with one year left drops out: 2.5 + 4 = 6.5.
    EXPECT_DOUBLE_EQ(farm.GetCurrentPayroll(), 7.5);
    EXPECT_DOUBLE_EQ(farm.GetNextYearPayroll(), 6.5) << "the one-year contract ends";

    // Two different bonuses, so a threshold read from the wrong one would show.
    farm.MinorCoach->BatterBonus = 30;
    farm.MinorCoach->PitchingBonus = 70;
    EXPECT_EQ(farm.GetTrainingThreshold(*farm.ListBatters[0]), 30);
    EXPECT_EQ(farm.GetTrainingThreshold(*farm.ListPitchers[0]), 70);
    // 4 and 5 stand on either side of the limit: a player with a training bonus of 5 can't be
    // trained further.
    farm.ListBatters[0]->TrainingBonus = 4;
    farm.ListBatters[1]->TrainingBonus = 5;
    EXPECT_TRUE(farm.CanPlayerBeTrained(*farm.ListBatters[0]));
    EXPECT_FALSE(farm.CanPlayerBeTrained(*farm.ListBatters[1]));

    // The third player was not on the farm; the call must pass over him and still release the
    // other two.
    farm.RemoveGivenPlayers({farm.ListBatters[1], farm.ListPitchers[0], RatedBatter("X", "C", 60)});
    EXPECT_EQ(IdsOf(farm.GetListPlayers()), std::vector<std::string>{"FB0"});
}

TEST_F(BaseballMinorTeamTest, ANewParentTeamEmptiesTheFarm) {
    Farm(3, 2);
    // The new club is empty and has its own city, so both the cleared farm and the copied city can
    // be told apart from the old state.
    auto newClub = TeamWith(0, 0, 0);
    newClub->City = "Fallow Creek";
    farm.ChangeTeamInCareerMode(*newClub);
    EXPECT_TRUE(farm.GetListPlayers().empty());
    EXPECT_EQ(farm.City, "Fallow Creek");
}

TEST_F(BaseballMinorTeamTest, TheSeasonEndUpgradesEveryFarmPlayer) {
    Farm(2, 1);
    for (const auto& p : farm.GetListPlayers()) {
        // A games count other than zero, so the reset below can be seen.
        p->SeasonGames = 30;
        p->Age = 22;
    }
    farm.Wins = 40;
    // The flag marks the upgrade as a spring training, which clears the season's figures but
    // leaves the age alone.
    farm.UpgradeTeamAfterSeason(true);
    EXPECT_EQ(farm.Wins, 0);
    for (const auto& p : farm.GetListPlayers()) {
        EXPECT_EQ(p->SeasonGames, 0) << p->Id;
        EXPECT_EQ(p->Age, 22) << "a spring training keeps the age";
    }
}

} // namespace
