/*
 * Checks how hockey players and clubs behave on their own, with no season around them. Bare
 * players with hand-set fields serve where an exact number is expected, while generated ones run
 * under a fixed random seed and are mostly held to ranges. The player tests follow a game line
 * through FinishGame into season totals, energy and morale, then turn to ratings, ages, training
 * prices and projections. The club tests cover how a roster is ordered into lines, and a team's
 * strategies, needs and authored players.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "HockeyFixtures.h"
#include "engine/sports/hockey/game/HockeyGameConsts.h"
#include "engine/sports/hockey/game/HockeyGameStats.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

// Sets nothing but identity and position, so a test has to fill in whatever else its numbers
// depend on. Positions run from 0 to 4: the three forward places, then defence, then goalie.
std::shared_ptr<HockeyPlayer> Player(const std::string& id, int position) {
    auto p = std::make_shared<HockeyPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->Name = id;
    p->PreferedPosition = position;
    return p;
}

TEST(HockeyPlayerGame, AGoalieBooksItsStartAndItsEnergy) {
    struct Case {
        int shots, goals;
        int seasonShots, seasonGoals; // before the game
        bool quality, reallyBad;
    };
    // The save rate decides the start: 17 of 19 is 0.895 and makes a quality start, 16 of 19 is
    // 0.842, below 0.85, and makes a really bad one. The 26 of 30 in the last case, 0.867, is
    // neither.
    for (const auto& k : std::vector<Case>{
             {25, 0, 0, 0, false, false}, // a perfect game equal to a perfect season: neither
             {19, 2, 0, 0, true, false},  // under 20 shots, sv 0.895
             {19, 3, 100, 0, false, true}, // under 20 and sv 0.842 below the season's
             {30, 2, 100, 20, true, false}, // 0.933 beats the season's 0.846
             {30, 4, 100, 5, false, false}, // 0.867: below the season's, not below 0.85
         }) {
        auto g = Player("g", HockeyPlayer::POSITION_GOALIE);
        // The energy sum uses integer division: 35 / 10 is 3, so the game changes it by 3 - 10 =
        // -7, from 35 to 28.
        g->goalieDurability = 35;
        g->SeasonShotsAgainst = k.seasonShots;
        g->SeasonGoalsAgainst = k.seasonGoals;
        HockeyGameStats stats;
        stats.ShotsAgainst = k.shots;
        stats.GoalsAgainst = k.goals;
        stats.Saves = k.shots - k.goals;
        g->FinishGame(true, true, &stats);
        EXPECT_EQ(g->SeasonQualityStarts, k.quality ? 1 : 0) << k.shots << "/" << k.goals;
        EXPECT_EQ(g->SeasonReallyBadStarts, k.reallyBad ? 1 : 0) << k.shots << "/" << k.goals;
        EXPECT_EQ(g->Energy, 28) << "reset to 35, then 35 / 10 - 10";
        EXPECT_EQ(g->SeasonWins, 1);
        EXPECT_EQ(g->SeasonShutouts, k.goals == 0 ? 1 : 0);
    }
}

TEST(HockeyPlayerGame, SkatersWhoPlayedTireAndThoseWhoSatRest) {
    auto played = Player("a", HockeyPlayer::POSITION_CENTER);
    auto sat = Player("b", HockeyPlayer::POSITION_CENTER);
    played->Energy = sat->Energy = 50;
    played->Morale = sat->Morale = 50;
    HockeyGameStats line;
    line.IncreaseGoalsMade();
    line.IncreaseGoalsMade();
    line.IncreaseGoalsMade();
    line.IncreaseFaceoffWins();
    played->FinishGame(false, true, &line);
    // A player who sat has no stats line, so null goes with false for having played.
    sat->FinishGame(false, false, nullptr);
    EXPECT_EQ(played->Energy, 49);
    EXPECT_EQ(sat->Energy, 65);
    // The lost game costs both players 10; the line with three goals adds 24 for the one who
    // played.
    EXPECT_EQ(played->Morale, 50 - 10 + 24);
    EXPECT_EQ(sat->Morale, 40);
    EXPECT_EQ(played->SeasonGames, 1);
    EXPECT_EQ(sat->SeasonGames, 0);
    EXPECT_EQ(played->SeasonHatTricks, 1);
    EXPECT_EQ(played->SeasonFaceoffWins, 1);
    EXPECT_EQ(played->MaxGoals, 3);
}

TEST(HockeyPlayerModel, GeneratedPlayersHaveFiniteRatesAndRatingsInRange) {
    Platform::ScopedRandomSeed seed(8);
    for (int position = 0; position < 5; ++position)
        for (int level = 0; level < 4; ++level) {
            auto p = HockeyPlayer::GeneratePlayer("X", position, level, -1);
            p->CalculateBaseStats();
            EXPECT_TRUE(std::isfinite(p->BaseFieldGoalPercentage)) << position;
            EXPECT_GE(p->GetPlayerRating(), 60);
            EXPECT_LE(p->GetPlayerRating(), 99);
            EXPECT_GE(p->GetPlayerPrice(), 0);
            if (position == HockeyPlayer::POSITION_GOALIE) {
                EXPECT_EQ(p->BaseFieldGoalPercentage, 0.0) << "no shots: 0, not a number";
                EXPECT_GE(p->BaseGoalieSavesPercentage, 0.869);
                EXPECT_LE(p->BaseGoalieSavesPercentage, 0.941);
            }
        }
    auto legend = Player("l", HockeyPlayer::POSITION_CENTER);
    legend->UniqueId = "legend";
    EXPECT_EQ(legend->GetPlayerRating(), 92) << "no points, no games";
}

// The foul chance reads a player's penalty minutes per game: a rookie of few games and a veteran
// of many start at the same rate, so rosters refilled with rookies do not raise the league's.
TEST(HockeyPlayerModel, AGeneratedPlayersFoulRateDoesNotHangOnHisGames) {
    Platform::ScopedRandomSeed seed(19);
    constexpr int PLAYERS = 400;
    double rate[4] = {};
    for (int level = 0; level < 4; ++level) {
        for (int i = 0; i < PLAYERS; ++i) {
            const auto p = HockeyPlayer::GeneratePlayer("X", HockeyPlayer::POSITION_CENTER, level, -1);
            rate[level] += p->GetFoulsPerGame() / PLAYERS;
        }
    }
    for (int level = 1; level < 4; ++level) EXPECT_NEAR(rate[level], rate[0], 0.12 * rate[0]) << "level " << level;
    // The loop above only compares the levels with one another. This line ties the rate to a real
    // size: times 3 minutes and the games of a season, it has to land within 1.5 of the constant.
    EXPECT_NEAR(rate[1] * 3 * HockeyGameConsts::SEASON_GAMES, HockeyGameConsts::AVERAGE_PENALTY_MINUTES, 1.5);
}

// A generated club's players start at the age their level's career tells of, so they age into
// the decline and retire by age like anyone else.
TEST(HockeyPlayerModel, AGeneratedClubsPlayersAreOfAnAgeForTheirLevel) {
    Platform::ScopedRandomSeed seed(23);
    struct Range {
        int level, youngest, oldest;
    };
    const Range ranges[] = {{SportsPlayer::PLAYER_LEVEL_ROOKIE, 19, 22},
                            {SportsPlayer::PLAYER_LEVEL_NORMAL, 22, 31},
                            {SportsPlayer::PLAYER_LEVEL_ELITE, 24, 32},
                            {SportsPlayer::PLAYER_LEVEL_ALL_STAR, 25, 33}};
    std::set<int> levelsSeen;
    for (int club = 0; club < 4; ++club) {
        const auto team = VexoTest::HockeyClub("C" + std::to_string(club));
        for (const auto& p : team->ListPlayers) {
            levelsSeen.insert(p->PlayerLevel);
            for (const Range& r : ranges) {
                if (r.level != p->PlayerLevel) continue;
                EXPECT_GE(p->Age, r.youngest) << "level " << r.level;
                EXPECT_LE(p->Age, r.oldest) << "level " << r.level;
            }
        }
    }
    // Guards against a pass with little tested, since the range checks only reach levels that were
    // generated.
    EXPECT_GE(levelsSeen.size(), 3u);
}

TEST(HockeyPlayerModel, TrainingPricesAndValueHistoryAtTheirBounds) {
    auto p = Player("p", HockeyPlayer::POSITION_DEFENSE);
    // The price is 300 at a rating of 49 and below, climbs in between and stays at 7000 from 90
    // on.
    for (const auto& [rating, price] : std::vector<std::pair<int, int>>{{0, 300}, {49, 300}, {60, 829}, {89, 6661}, {90, 7000}, {99, 7000}}) {
        p->DefenseRating = rating;
        EXPECT_EQ(p->GetDefenseTrainingPrice(), price) << rating;
    }
    // The loop left the rating at 99. The first call adds 10, the second does nothing without
    // force, and the forced one adds 10 more.
    p->TrainDefense(false);
    p->TrainDefense(false);
    EXPECT_EQ(p->DefenseRating, 109) << "once without force";
    p->TrainDefense(true);
    EXPECT_EQ(p->DefenseRating, 119);
    p->Age = 28;
    EXPECT_EQ(p->GetWarForAge(31), 0.0) << "fewer than three seasons";
    // The oldest season comes first: at age 28 the 3.0 belongs to age 27 and the 1.0 to age 25.
    // The projection weights them 0.1, 0.3 and 0.6, which makes 2.5, and 0.2 + 2.5 x 0.8 is 2.2.
    p->ListSeasonWars = {1.0, 2.0, 3.0};
    EXPECT_DOUBLE_EQ(p->GetProjectedWar(), 0.2 + (0.1 + 0.6 + 1.8) * 0.8);
    EXPECT_DOUBLE_EQ(p->GetWarForAge(27), 3.0) << "last season";
    EXPECT_DOUBLE_EQ(p->GetWarForAge(25), 1.0);
    EXPECT_DOUBLE_EQ(p->GetWarForAge(20), 0.0);
    EXPECT_TRUE(std::isfinite(p->GetWarForAge(33)));
}

TEST(HockeyTeamLineup, ThreePositionTriplesThenTheNextForwards) {
    Platform::ScopedRandomSeed seed(2);
    auto team = VexoTest::HockeyClub("T");
    ASSERT_EQ(team->ListPlayers.size(), 23u);
    for (int line = 0; line < 3; ++line) {
        const auto forwards = team->GetCurrentOffensiveLine(line);
        ASSERT_EQ(forwards.size(), 3u);
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(forwards[static_cast<size_t>(slot)]->PreferedPosition, slot);
    }
    EXPECT_EQ(team->GetCurrentOffensiveLine(3).size(), 3u);
    EXPECT_EQ(team->GetCurrentDefensiveLine(2).size(), 2u);
    EXPECT_TRUE(team->GetCurrentGoalie()->IsGoalie());
    // Order mirrors the place in ListPlayers, so it has to be renewed whenever the list is sorted.
    for (size_t i = 0; i < team->ListPlayers.size(); ++i) EXPECT_EQ(team->ListPlayers[i]->Order, static_cast<int>(i));
    // Within a position the sort key orders the lines.
    const auto key = [](const HockeyPlayer& p) { return p.GetPlayerRating() + p.Energy / 5; };
    // Rating counts in full and energy by a fifth: 80 with energy 50 gives 90, ahead of 85 with
    // energy 20 at 89. Slot 1 compares the centres of the first two lines.
    EXPECT_GE(key(*team->GetCurrentOffensiveLine(0)[1]), key(*team->GetCurrentOffensiveLine(1)[1]));
    std::set<int> jerseys;
    for (const auto& p : team->ListPlayers) jerseys.insert(p->JerseyNumber);
    EXPECT_EQ(jerseys.size(), 23u);

    HockeyTeam noCentre(Platform::LoadTag{});
    // With no player at position 1 no triple can be made, so the line is filled from the forwards
    // in their order and still has three.
    noCentre.ListPlayers = {Player("l1", 0), Player("r1", 2), Player("l2", 0), Player("r2", 2)};
    noCentre.OrganizePositions(false, false);
    const auto first = noCentre.GetCurrentOffensiveLine(0);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->Id, "l1");
    EXPECT_EQ(first[1]->Id, "r1");
    EXPECT_EQ(first[2]->Id, "l2");
}

TEST(HockeyTeamModel, StrategiesNeedsAndProjection) {
    HockeyTeam team(Platform::LoadTag{});
    EXPECT_EQ(team.GetStrategyForLine(0, true), 0) << "no list yet";
    team.SetStrategyForLine(2, true, 5);
    EXPECT_EQ(team.listOffenseStrategies, (std::vector<int32_t>{0, 0, 5}));
    Platform::ScopedRandomSeed seed(1);
    HockeyTeam drawn("A", "B", "red");
    // This constructor draws strategies for four forward lines and three defensive pairs, unlike
    // the LoadTag one above, which starts without a list.
    EXPECT_EQ(drawn.listOffenseStrategies.size(), 4u);
    EXPECT_EQ(drawn.listDefenseStrategies.size(), 3u);
    EXPECT_EQ(drawn.GetStrategyForLine(3, false), 0) << "three pairs only";

    team.ListPlayers = {Player("g1", 4), Player("g2", 4), Player("g3", 4)};
    // Needs come back in position order, with the position as text in Item1 and the need in Item2:
    // three goalies leave a need of 0, no defenceman gives 2.
    const auto needs = team.listTeamNeeds();
    ASSERT_EQ(needs.size(), 5u);
    EXPECT_EQ(needs[4].Item1, "4");
    EXPECT_EQ(needs[4].Item2, 0.0);
    EXPECT_EQ(needs[3].Item2, 2.0) << "no defenceman";
    EXPECT_EQ(team.GetProjectedWins(), team.ListPlayers[0]->GetPlayerRating());
    EXPECT_EQ(HockeyTeam(Platform::LoadTag{}).GetProjectedWins(), 0);

    // A player already on the roster is not added twice.
    const auto before = team.ListPlayers;
    team.AddNewPlayer(team.ListPlayers[0], false);
    EXPECT_EQ(team.ListPlayers, before);
    // A club named "Free Agents" never takes the authored players.
    HockeyTeam pool("Ashton", SportsTeam::FREE_AGENTS_NAME, "grey");
    HockeyTeam::ExistingPlayers existing;
    // Keyed by the first constructor argument, which pool and club share; only the second argument
    // tells them apart.
    existing["Ashton"] = {Player("x", 1)};
    pool.AddExistingPlayersToTeam(existing);
    EXPECT_TRUE(pool.ListPlayers.empty());
    HockeyTeam club("Ashton", "Owls", "grey");
    club.AddExistingPlayersToTeam(existing);
    ASSERT_EQ(club.ListPlayers.size(), 1u);
    // The club holds an object of its own, so training or ageing its player does not touch the
    // authored entry in the map.
    EXPECT_NE(club.ListPlayers[0], existing["Ashton"][0]) << "a copy";
}

} // namespace
