// The my-player career in soccer: seeded matches pay their points and badges by the rules; the
// match bonus at its bounds, the approvals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SoccerFixtures.h"
#include "common/MyPlayerCareerFixture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/sports/soccer/season/MyPlayerSoccerEngine.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonConfig.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace SoccerFixtures;

namespace {

// StartCareer gets both values, and the seeded matches expect BASE * 3 = 30 for a match plus a
// bonus scaled by MULTIPLIER. Change either one and the literal 60 in the poor-match test may no
// longer hold.
constexpr int32_t BASE = 10;
constexpr int32_t MULTIPLIER = 2;

class MyPlayerSoccerCareer : public VexoTest::MyPlayerCareerFixture {
protected:
    MyPlayerSoccerCareer() : MyPlayerCareerFixture("vexo-my-player-soccer") {}
    // Called directly by the tests that check a single rule with hand-made players. The seeded
    // matches go through `engine`, which finds its sport rules by itself.
    MyPlayerSoccerEngine rules;

    void SetUp() override {
        // The order of these three badges matters: the seeded test compares ListBadges[i] with
        // holds[i] by index, so a badge added or moved here needs the same change there.
        StartCareer(DataContainer::GameType::Soccer, 9, BASE, MULTIPLIER,
                    {{"shot_goal", UnlockCondition::PointsScoredInGame, 1},
                     {"intercept", UnlockCondition::StealsInGame, 1},
                     {"season_goals", UnlockCondition::SeasonTotalPoints, 2}});
    }
};

TEST_F(MyPlayerSoccerCareer, SeededMatchesPayTheirPointsAndBadgesByTheRules) {
    // Checked first because the pay and badge expectations below are soccer's: the career must
    // have picked these rules from GameType::Soccer.
    ASSERT_NE(dynamic_cast<MyPlayerSoccerEngine*>(engine.GetSportRules()), nullptr);
    auto home = Club("H", 70);
    auto visitor = Club("V", 50);
    const auto me = home->ListPlayers.back(); // a forward
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    engine.CreateFranchisePlayer(*me, false, false);
    const auto record = engine.GetPlayer();
    int actions = 0;
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE("match " + std::to_string(g + 1));
        auto game = Match(home, visitor);
        PlayToEnd(*game);
        SoccerGameScore score;
        score.InitFromGame(game.get());
        const auto* found = score.GetTeamStats(true).find(me->Id);
        // A player without a line in the match gets an empty one, so the same checks run whether
        // or not he took part.
        const auto line = found && *found ? *found : std::make_shared<SoccerGameStats>();
        // Badges held before the match are noted because an unlocked badge stays: the expected
        // state afterwards is "had it, or earned it now". Reading them after OnGameEnd would hide
        // a wrong unlock.
        std::vector<bool> had;
        for (const auto& b : category->ListBadges) had.push_back(record->IsBadgeUnlocked(b->Id));
        const int32_t before = record->FranchisePoints;
        engine.OnGameEnd<SoccerGameStats>(me, line);
        // For a score of 5 this is 30 + 2 x (10 + 20) = 90. For -10 the bracket is 0 and the 30
        // remain, and a lower score still pays those 30 because the bonus is clamped at 0.
        EXPECT_EQ(record->FranchisePoints - before, BASE * 3 + std::max(0, MULTIPLIER * (2 * line->GetGameScore() + 20)));
        // The first two conditions look at this match's line, the third at the goals the player
        // has gathered over the season, so it can come true in a match where he doesn't score.
        const std::vector<bool> holds{line->Goals >= 1, line->Interceptions >= 1, me->SeasonGoals >= 2};
        for (size_t i = 0; i < holds.size(); ++i)
            EXPECT_EQ(record->IsBadgeUnlocked(category->ListBadges[i]->Id), had[i] || holds[i]) << category->ListBadges[i]->Id;
        EXPECT_EQ(record->LastGameStats1, line->Goals);
        EXPECT_EQ(record->LastGameStats2, line->Shots);
        EXPECT_EQ(record->LastGameStats5, line->Interceptions);
        actions += line->Shots + line->PassesAttempted + line->Interceptions;
    }
    // Without this the test could pass on three empty lines, with no goal, shot or interception to
    // compare.
    EXPECT_GT(actions, 0) << "the seed should let him play";
}

// The match bonus: max(0, multiplier x (2 x score + 20)).
TEST_F(MyPlayerSoccerCareer, APoorMatchPaysNoBonusAndAGoodOnePaysDoubleItsScore) {
    auto me = std::make_shared<SoccerPlayer>();
    const auto record = std::make_shared<MyFranchisePlayer>(me->Id);
    auto poor = std::make_shared<SoccerGameStats>(me->Id, SoccerPlayer::PositionType::Attack);
    // Fifteen fouls make the score -15, so the bonus would be 2 x (-30 + 20) = -20 and has to be
    // cut to 0 rather than taken from the player's points.
    poor->Fouls = 15;
    ASSERT_EQ(poor->GetGameScore(), -15);
    EXPECT_EQ(rules.OnGameEnd(record, me, poor, meta), 0);
    auto keeper = std::make_shared<SoccerGameStats>(me->Id, SoccerPlayer::PositionType::Goalkeeper);
    keeper->Stops = 5;
    ASSERT_EQ(keeper->GetGameScore(), 5);
    // Five stops score 5, so 2 x (10 + 20) = 60. The rules return the bonus alone; the base pay
    // seen in the seeded matches is not part of it.
    EXPECT_EQ(rules.OnGameEnd(record, me, keeper, meta), 60);
    EXPECT_EQ(record->LastGameStats1, 0);
    EXPECT_FALSE(record->HasDoneActivityToday);
}

TEST_F(MyPlayerSoccerCareer, ConditionsAndApprovals) {
    auto me = std::make_shared<SoccerPlayer>();
    const auto record = std::make_shared<MyFranchisePlayer>(me->Id);
    me->SeasonGoals = 3;
    // Three goals meet the threshold of 3, yet without a match line the season total unlocks
    // nothing. The MVP condition further down needs no line.
    EXPECT_FALSE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::SeasonTotalPoints, 3, nullptr));
    EXPECT_TRUE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::SeasonTotalPoints, 3,
                                                 std::make_shared<SoccerGameStats>()));
    me->AddTitle(SoccerPlayer::TITLE_MVP);
    EXPECT_TRUE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::Mvp, 1, nullptr));
    EXPECT_EQ(rules.GetCareerScore(nullptr, me, record), 200);

    // No games played must give 0 and not a division by zero. The remapped scale starts at 1, so 0
    // can't be mistaken for a poor average.
    me->SeasonGames = 0;
    EXPECT_EQ(rules.GetApprovalCoachScore(me), 0);
    EXPECT_EQ(rules.GetApprovalTeammatesScore(me), 0);
    me->SeasonGames = 6;
    me->SeasonGoals = 3; // 30 / 6 = 5 per ten games: Remap(5, 0, 10, 1, 100) = 50.5
    // The remapped 50.5 must come out as 50, not 51; the teammates' score below is held to the
    // same.
    EXPECT_EQ(rules.GetApprovalCoachScore(me), 50);
    me->TotalSeasonRating = 36; // 6 a game: Remap(6, 2, 10, 1, 100) = 50.5
    EXPECT_EQ(rules.GetApprovalTeammatesScore(me), 50);
    // An MVP counts ten fans, the elite level ten more.
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    EXPECT_EQ(rules.GetApprovalFansScore(me, record), 20);
}

// The franchise-player day pays the user's own player for his line of today's match, and only in
// franchise-player mode; a day he has no line pays nothing.
TEST_F(MyPlayerSoccerCareer, TheFranchiseDayPaysHisLineOfTodaysMatchOnly) {
    auto season = std::make_shared<SoccerSeason>();
    season->AddNewTeam(Club("H", 70));
    season->AddNewTeam(Club("V", 50));
    auto config = std::make_shared<SoccerSeasonConfig>();
    config->IsMyFranchisePlayerMode = true;
    season->SeasonConfig = config;
    const auto home = season->getTeamById("H");
    const auto me = home->ListPlayers.back(); // a forward
    engine.CreateFranchisePlayer(*me, false, false);
    const auto record = engine.GetPlayer();
    season->GenerateGameDayForDay(0);
    const auto score = season->GetTodayTeamGameScore("H");
    ASSERT_TRUE(score);
    SoccerSeason::TeamMap teams;
    for (const auto& t : season->ListTeams) teams.set(t->Id, t);
    season->GenerateScoreForGameScore(*score, teams, "H");
    // The schedule decides whether H plays at home, so the side is worked out from homeTeamId. A
    // missing line here would make the pay checks below meaningless.
    ASSERT_TRUE(score->GetTeamStats(score->homeTeamId == "H").find(me->Id)) << "he played";

    const int32_t before = record->FranchisePoints;
    // Mode off comes first, with the line already in place, so the flag is the one thing that
    // differs between the day that pays nothing and the day that pays.
    config->IsMyFranchisePlayerMode = false;
    season->FinishFranchisePlayerDay(*home);
    EXPECT_EQ(record->FranchisePoints, before) << "not in franchise-player mode";
    config->IsMyFranchisePlayerMode = true;
    season->FinishFranchisePlayerDay(*home);
    EXPECT_GT(record->FranchisePoints, before);

    const int32_t paid = record->FranchisePoints;
    // Taken by reference so that the erase reaches the score held by the season; a copy would
    // leave his line there and he would be paid again.
    auto& line = score->homeTeamId == "H" ? score->HomeTeamStats : score->VisitorTeamStats;
    line.erase(me->Id);
    season->FinishFranchisePlayerDay(*home);
    EXPECT_EQ(record->FranchisePoints, paid) << "no line, no pay";
}

// The franchise player is offered the worst max(2, average / 3) teams by points, best of them first,
// without his own.
TEST_F(MyPlayerSoccerCareer, TheFranchisePlayersOffersAreTheWorstTeamsBestFirst) {
    auto season = std::make_shared<SoccerSeason>();
    for (int i = 0; i < 20; ++i) {
        season->AddNewTeam(Club("C" + std::to_string(i), 50));
        season->GetSoccerTeamStatsById("C" + std::to_string(i))->Wins = i; // C0 worst, C19 best
    }
    PlayerProfile profile;
    profile.TeamId = "C1";
    MyFranchisePlayer franchise("me");
    const auto ids = [](const std::vector<SoccerSeason::TeamPtr>& teams) {
        std::vector<std::string> out;
        for (const auto& t : teams) out.push_back(t->Id);
        return out;
    };
    struct Case {
        int32_t stat;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{3, {"C0"}}, Case{0, {"C0"}}, Case{12, {"C3", "C2", "C0"}}}) {
        SCOPED_TRACE(c.stat);
        // The five stats are equal, so their average is the stat itself. 3 and 0 both give the
        // minimum of two teams, C1 and C0; 12 gives 12 / 3 = 4, C3 to C0. His own C1 is dropped
        // after the cut and not replaced, or C2 would appear in the first two cases.
        franchise.Stat1 = franchise.Stat2 = franchise.Stat3 = franchise.Stat4 = franchise.Stat5 = c.stat;
        EXPECT_EQ(ids(season->GetListAvailableTeamsForFranchisePlayer(profile, franchise)), c.expected);
    }
}

} // namespace
