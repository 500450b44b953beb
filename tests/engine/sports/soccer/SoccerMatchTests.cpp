// Match steps driven by scripted dice, and whole matches from fixed seeds.
#include <gtest/gtest.h>

#include <algorithm>

#include "SoccerFixtures.h"
#include "engine/core/Logger.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace SoccerFixtures;
using Platform::RandomSource;

namespace {

struct SoccerMatch : ::testing::Test {
    Platform::ScopedRandomSeed seed{4};
    std::shared_ptr<SoccerTeam> home = Club("H");
    std::shared_ptr<SoccerTeam> visitor = Club("V");
    std::shared_ptr<SoccerGame> game = Match(home, visitor);

    void TearDown() override { RandomSource::ClearScript(); }
    SoccerGame::PlayerPtr At(SoccerTeam& team, Wing wing, Line line) { return team.GetPlayerAtCoords(wing, line); }
};

// Pass from defence, a dribble out of midfield, a foul on the attack line, the free kick, a goal.
TEST_F(SoccerMatch, AScriptedAttackEndsInAFreeKickGoal) {
    game->CurrentBallPositionX = Wing::CenterLeft;
    game->CurrentBallPositionY = Line::Defense;
    auto passer = At(*home, Wing::CenterLeft, Line::Defense);
    // tackle roll (not aggressive), long-pass roll (short), the duel 40 v 20, no foul, column roll -> Left
    RandomSource::ScriptInts({10, 90, 40, 20, 50, 40});
    game->MovingByDefenseOrPassing(passer, At(*visitor, Wing::CenterLeft, Line::Attack));
    ASSERT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(game->CurrentBallPositionY, Line::Middle);
    EXPECT_EQ(game->CurrentBallPositionX, Wing::Left);
    EXPECT_EQ(game->assistPlayerId, passer->Id);
    EXPECT_EQ(game->GetGameStats(*passer, false)->PassesCompleted, 1);

    auto runner = At(*home, Wing::Left, Line::Middle);
    // tackle, long-pass roll, the dribble chance (10 < 30), the dribble 30 v 30 (a tie is the attacker's)
    RandomSource::ScriptInts({10, 90, 10, 30, 30});
    game->MovingByDefenseOrPassing(runner, At(*visitor, Wing::Left, Line::Middle));
    ASSERT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(game->CurrentBallPositionY, Line::Attack);
    EXPECT_EQ(game->movingPlayerId, runner->Id);
    EXPECT_TRUE(game->assistPlayerId.empty());

    auto defender = At(*visitor, Wing::CenterLeft, Line::Defense);
    // tackle, the attack dribble 30 v 30, the foul roll (3 < 7), yellow (5 < 15), no red
    RandomSource::ScriptInts({10, 30, 30, 3, 5, 50});
    game->MovingByDefenseOrPassing(runner, defender);
    ASSERT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(game->CurrentBallPositionY, Line::ReadyToShoot);
    EXPECT_TRUE(game->isShootingFreeKick);
    EXPECT_EQ(game->GetGameStats(*defender, false)->YellowCards, 1);

    // Shot bonus 10 free kick + 5 carried + 15 at 0-0: 90 + 45 against 90 + 10; then the goal line.
    auto keeper = visitor->GetPlayingGoalie();
    RandomSource::ScriptInts({45, 10, 0, 0});
    game->ShootToGoal(runner, keeper, 1);
    ASSERT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(game->HomeScore, 1);
    EXPECT_EQ(game->LastLoopGoalPlayerId, runner->Id);
    EXPECT_FALSE(game->MessageToDisplay.empty());
    const auto shooter = game->GetGameStats(*runner, false);
    EXPECT_EQ(shooter->Goals, 1);
    EXPECT_DOUBLE_EQ(shooter->XG, 1.0);
    EXPECT_EQ(game->GetGameStats(*keeper, false)->Goals, 1) << "a goal against the keeper";
    // The side that conceded holds the ball in front of the other goal.
    EXPECT_FALSE(game->IsBallAtHomeTeam);
    EXPECT_EQ(game->CurrentBallPositionY, Line::ReadyToShoot);
}

TEST_F(SoccerMatch, ASentOffPlayerStaysOnButHisPassesFail) {
    auto holder = At(*home, Wing::CenterLeft, Line::Defense);
    auto stats = game->GetGameStats(*holder, true);
    stats->OnFoul(true, false);
    stats->OnFoul(true, false);
    ASSERT_TRUE(stats->HasRedCard());
    EXPECT_EQ(home->GetListPlayingPlayers().size(), 11u) << "a sent-off player stays on the grid";
    game->CurrentBallPositionX = Wing::CenterLeft;
    game->CurrentBallPositionY = Line::Defense;
    // The same dice that completed a pass above: 100 off his side's offence loses the ball.
    RandomSource::ScriptInts({10, 90, 40, 20, 90, 90});
    game->MovingByDefenseOrPassing(holder, At(*visitor, Wing::CenterLeft, Line::Attack));
    EXPECT_EQ(stats->PassesCompleted, 0);
    EXPECT_FALSE(game->IsBallAtHomeTeam);
}

TEST_F(SoccerMatch, ATeamDownToTenPlaysTheMatchOut) {
    auto ten = Club("T", 60, 10);
    auto match = Match(Club("F"), ten);
    EXPECT_EQ(PlayToEnd(*match, 10'000), 100);
    EXPECT_TRUE(match->IsFinished());
    EXPECT_EQ(match->VisitorTeamStats.size(), 10u) << "every roster player gets a line at the end";
}

TEST_F(SoccerMatch, AnEliminationMatchGoesOnUntilOneSideLeads) {
    Platform::ScopedRandomSeed many(11);
    int overtime = 0;
    for (int i = 0; i < 100; ++i) {
        auto match = Match(Club("A"), Club("B"));
        match->GameConfig->IsEliminationGame = true;
        PlayToEnd(*match, 100'000);
        ASSERT_TRUE(match->IsFinished());
        EXPECT_NE(match->HomeScore, match->VisitorScore);
        if (match->ActionsPlayed > 100) {
            ++overtime;
            EXPECT_TRUE(match->IsOvertime());
            EXPECT_GT(match->GameProgress(), 100);
        }
    }
    EXPECT_GT(overtime, 0);
}

// Nobody on one side means nobody can score: a knockout match still ends, never level.
TEST_F(SoccerMatch, AKnockoutMatchThatNobodyCanWinStillEndsWithAWinner) {
    auto empty = std::make_shared<SoccerTeam>(Platform::LoadTag{});
    empty->Id = "E";
    for (auto [h, v] : {std::pair{Club("A"), empty}, std::pair{empty, Club("B")}}) {
        auto match = Match(h, v);
        match->GameConfig->IsEliminationGame = true;
        PlayToEnd(*match, 1'000'000);
        ASSERT_TRUE(match->IsFinished());
        EXPECT_NE(match->HomeScore, match->VisitorScore);
        EXPECT_LE(match->ActionsPlayed, 100 * (1 + SoccerGame::MAX_EXTRA_TIME_LENGTHS));
    }
}

TEST_F(SoccerMatch, AFinishedMatchOnlyLogs) {
    PlayToEnd(*game);
    const auto before = Platform::DeepClone(*game);
    Logger::ScopedCanLogForTests quiet(false);
    game->PlayNextAction();
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*before, *game, &where)) << where;
}

TEST_F(SoccerMatch, SubstitutionsCountEvenWhenRefused) {
    auto bench = Player(Line::Middle, 60, "Bench");
    home->AddNewPlayer(bench, false);
    auto out = At(*home, Wing::Left, Line::Middle);
    game->SubPlayer(home->Id, out->Id, "nobody");
    EXPECT_EQ(game->RemainingSubs, 2);
    game->SubPlayer(home->Id, out->Id, bench->Id);
    EXPECT_EQ(game->RemainingSubs, 1);
    EXPECT_EQ(bench->CurrentLineupWing, Wing::Left);
    EXPECT_FALSE(out->IsPlaying());
    const auto subs = game->GetPotentialSubs(home->Id);
    EXPECT_TRUE(std::none_of(subs.begin(), subs.end(), [&](const auto& p) { return p == out; })) << "no way back";
}

// Generated clubs over a fixed-seed set of league matches: figures a soccer fan recognises.
TEST(SoccerLeagueBands, ManyMatchesStayWithinBands) {
    Platform::ScopedRandomSeed seed(2026);
    std::vector<std::shared_ptr<SoccerTeam>> clubs;
    for (int i = 0; i < 10; ++i) {
        auto club = std::make_shared<SoccerTeam>("City", "Club", "red");
        club->Id = "C" + std::to_string(i);
        club->GenerateTeam({"Ashdown", "Brell", "Corrin"}, 60 + 2 * i);
        clubs.push_back(club);
    }
    const int matches = 400;
    double goals = 0, shots = 0, onTarget = 0;
    int draws = 0, homeWins = 0;
    for (int i = 0; i < matches; ++i) {
        auto& h = clubs[static_cast<size_t>(i % 10)];
        auto& v = clubs[static_cast<size_t>((i % 10 + 1 + (i / 10) % 9) % 10)];
        SoccerGame match(h, v);
        match.GameConfig = std::make_shared<SoccerGameConfig>();
        ASSERT_EQ(PlayToEnd(match, 10'000), 100);
        SoccerGameScore score;
        score.InitFromGame(&match);
        goals += score.FinalHomeTeamScore + score.FinalVisitorTeamScore;
        draws += score.IsDraw();
        homeWins += score.FinalHomeTeamScore > score.FinalVisitorTeamScore;
        for (bool side : {true, false}) {
            shots += score.GetShotsCount(side);
            onTarget += score.GetShotsOnGoal(side);
        }
    }
    const double perMatch = goals / matches;
    // Generated keepers draw 30 above the field players' draw: fewer goals than in most real leagues.
    EXPECT_GT(perMatch, 1.3);
    EXPECT_LT(perMatch, 4.0);
    EXPECT_GT(draws, matches / 10);
    EXPECT_LT(draws, matches * 35 / 100);
    EXPECT_GT(homeWins, matches / 4);
    EXPECT_GT(shots / (2 * matches), 6.0);
    EXPECT_LT(shots / (2 * matches), 15.0);
    EXPECT_LT(onTarget, shots);
}

} // namespace
