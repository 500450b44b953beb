// The my-player career as a batter: seeded games pay their points and badges by the rules; the
// titles, the approvals and the statistics conditions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballTeamFixtures.h"
#include "common/MyPlayerCareerFixture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/league/Season.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/sports/baseball/roster/BaseballRatingHelper.h"
#include "engine/sports/baseball/season/MyPlayerBaseballEngine.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/serialization/Archive.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;

namespace {

// The pay of a game in these tests is BASE times the level plus one, plus MULTIPLIER times the
// game score when that is positive, plus CATEGORY_REWARD in the one game that completes the badge
// category.
constexpr int32_t BASE = 10;
constexpr int32_t MULTIPLIER = 2;
constexpr int32_t CATEGORY_REWARD = 100;

// Each test starts from a career with a single category of four badges. Three depend on hits and
// one on a title, so both kinds of condition take part in completing it.
class MyPlayerBaseballCareer : public VexoTest::MyPlayerCareerFixture {
protected:
    MyPlayerBaseballCareer() : MyPlayerCareerFixture("vexo-my-player-baseball") {}
    // Held as a member so that the setting covers the whole life of the test object, SetUp
    // included.
    Logger::ScopedCanLogForTests quiet{false};

    void SetUp() override {
        // The order of the four badges matters: the seeded test compares them by index with its
        // own list of expected flags.
        StartCareer(DataContainer::GameType::Baseball, 11, BASE, MULTIPLIER,
                    {{"hit", UnlockCondition::Hits, 1},
                     {"two_hits", UnlockCondition::Hits, 2},
                     {"season_hits", UnlockCondition::SeasonHits, 3},
                     {"week", UnlockCondition::PlayerOfWeek, 1}});
        category->RewardFranchisePoints = CATEGORY_REWARD;
    }
};

// The cast gives null both for other rules and for no rules at all, so one check covers the two.
TEST_F(MyPlayerBaseballCareer, TheBaseballGameTypeGetsTheBatterRules) {
    EXPECT_NE(dynamic_cast<MyPlayerBaseballEngine*>(engine.GetSportRules()), nullptr);
}

// Plays four real games and works out the pay and the badges a second time from the box score,
// then compares them with what the engine did. The results themselves are not fixed here, only the
// relation between a game's line and its reward.
TEST_F(MyPlayerBaseballCareer, SeededGamesPayTheirPointsAndBadgesByTheRules) {
    auto home = TeamWith(12, 5, 5);
    auto visitor = TeamWith(12, 5, 5);
    visitor->Id = "T2";
    // This is the very batter in the home line-up, not a copy, so the games played below and the
    // career rules work on the same player.
    const auto me = home->listBatters.front();
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    engine.CreateFranchisePlayer(*me, false, false);
    const auto record = engine.GetPlayer();
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE("game " + std::to_string(g + 1));
        // The title is given before the last game only, so the "week" badge cannot open earlier.
        // The category, too, can be completed in the fourth game at the soonest.
        if (g == 3) me->AddTitle(MyPlayerBaseballEngine::TITLE_PLAYER_WEEK);
        BaseballGame game(home, visitor);
        game.journal = nullptr;
        game.personalities = nullptr;
        PlayToEnd(game);
        const auto line = std::make_shared<BaseballGameStats>(BaseballGameHelper::GetBoxscoreStatsForBatter(*me, game.homeHitResults));
        // Points, completeness and badges must be noted before OnGameEnd. Read afterwards, the
        // points would show no gain and a badge opened by this game would look like an old one.
        const int32_t before = record->FranchisePoints;
        const bool wasComplete = category->HasAllBadgesUnlocked(*record);
        std::vector<bool> had;
        for (const auto& b : category->ListBadges) had.push_back(record->IsBadgeUnlocked(b->Id));

        engine.OnGameEnd<BaseballGameStats>(me, line);

        // Same order as the badges in SetUp. A badge once earned is kept, so the check joins these
        // flags with the earlier state: two hits in one game and none in the next still leave
        // "two_hits" open.
        const std::vector<bool> holds{line->Hits >= 1, line->Hits >= 2, me->seasonHits >= 3, g == 3};
        for (size_t i = 0; i < holds.size(); ++i)
            EXPECT_EQ(record->IsBadgeUnlocked(category->ListBadges[i]->Id), had[i] || holds[i]) << category->ListBadges[i]->Id;
        // True only in the game that opens the last badge. A category that was complete before
        // pays nothing more, so the reward comes once.
        const bool completes = !wasComplete && category->HasAllBadgesUnlocked(*record);
        // A poor game takes nothing away: a game score of -3 would give -6, which is raised to 0
        // and leaves the base pay. A score of 6 adds 12.
        const int32_t expected = BASE * (SportsPlayer::PLAYER_LEVEL_ELITE + 1) + std::max(0, MULTIPLIER * line->GetGamescore()) +
                                 (completes ? CATEGORY_REWARD : 0);
        EXPECT_EQ(record->FranchisePoints - before, expected);
        // The numbered slots carry no meaning in their names. For a batter the first is his
        // at-bats, the second his hits and the fifth his walks.
        EXPECT_EQ(record->LastGameStats1, line->AtBat);
        EXPECT_EQ(record->LastGameStats2, line->Hits);
        EXPECT_EQ(record->LastGameStats5, line->Walks);
    }
    EXPECT_EQ(me->SeasonGames, 4);
    // This seed's games get him his first hit, so the game rows were read.
    EXPECT_TRUE(record->IsBadgeUnlocked("hit"));
    EXPECT_TRUE(record->IsBadgeUnlocked("week"));
}

// Title conditions read the player's titles and work with a null game. Statistics conditions need
// a game just played, even when the figure they compare is a season total.
TEST_F(MyPlayerBaseballCareer, TitlesHoldWithoutAGameAndStatisticsOnlyAfterOne) {
    MyPlayerBaseballEngine rules;
    auto me = SinglesHitter(100, 30);
    me->AddTitle(MyPlayerBaseballEngine::TITLE_MVP);
    me->seasonHomeruns = 4;
    const auto record = std::make_shared<MyFranchisePlayer>(me->Id);
    const auto game = std::make_shared<BaseballGameStats>(4, 2, 1, 1, 0, 1, 0, 1);
    // A typed null pointer, standing for "no game was played".
    const std::shared_ptr<BaseballGameStats> none;
    EXPECT_TRUE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::Mvp, 1, none));
    EXPECT_FALSE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::Mvp, 2, none));
    // The player already has the four home runs asked for; the missing game is the only reason for
    // the refusal, as the next check with the same numbers shows.
    EXPECT_FALSE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::SeasonHomeRuns, 4, none));
    EXPECT_TRUE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::SeasonHomeRuns, 4, game));
    EXPECT_TRUE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::Homeruns, 1, game));
    EXPECT_FALSE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::Hits, 3, game));
    // The threshold of 0 would be met by any count, so this passes only if a condition from
    // another sport is refused outright and not read as a statistic of zero.
    EXPECT_FALSE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::ReboundsInGame, 0, game));
    // An MVP title counts 200 to the career.
    EXPECT_EQ(rules.GetCareerScore(nullptr, me, record), 200);
}

TEST_F(MyPlayerBaseballCareer, ApprovalsReadTheSeasonAndStayInTheirRanges) {
    MyPlayerBaseballEngine rules;
    auto me = SinglesHitter(100, 30);
    // Without games the answer is 0, below the 1 at which the scale starts, so "not yet rated"
    // stays apart from "rated lowest".
    me->SeasonGames = 0;
    EXPECT_EQ(rules.GetApprovalCoachScore(me), 0);
    EXPECT_EQ(rules.GetApprovalTeammatesScore(me), 0);
    me->SeasonGames = 20;
    me->seasonAtBat = 100;
    me->seasonHits = 26; // .260: Remap(0.26, 0.2, 0.32, 1, 100) = 50.5
    // The half point is lost in the whole-number score: 50.5 comes out as 50.
    EXPECT_EQ(rules.GetApprovalTeammatesScore(me), 50);
    // An average of .500 lies far above the .320 at the top of the scale. Unlimited, it would give
    // 1 + 2.5 * 99 = 248.5; the score has to stop at 100.
    me->seasonHits = 50;
    EXPECT_EQ(rules.GetApprovalTeammatesScore(me), 100);
    me->seasonHomeruns = 30; // far beyond ten per hundred plate appearances
    EXPECT_EQ(rules.GetApprovalCoachScore(me), 100);

    const auto record = std::make_shared<MyFranchisePlayer>(me->Id);
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    EXPECT_EQ(rules.GetApprovalFansScore(me, record), 1);
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    EXPECT_EQ(rules.GetApprovalFansScore(me, record), 30);
    // The level alone gives an all-star 30. The titles add to that, and twelve of them reach the
    // top of the range, where the score stays.
    for (int i = 0; i < 12; ++i) me->AddTitle(MyPlayerBaseballEngine::TITLE_MVP);
    EXPECT_EQ(rules.GetApprovalFansScore(me, record), 100);
}

// A teammate who becomes a friend brings his scouting grades, on a scale where 80 is the top.
TEST_F(MyPlayerBaseballCareer, AFriendFromTheLeagueTakesTheBattersGrades) {
    auto me = SinglesHitter(100, 30);
    me->Id = "me";
    auto mate = SinglesHitter(400, 120);
    mate->Id = "mate";
    mate->Name = "Orrin";
    mate->Nickname = "The Hook";
    mate->preferedPosition = "SS";
    engine.CreateFranchisePlayer(*me, false, false);
    engine.AddCustomFriend(*mate);
    const auto f = engine.GetPlayer()->ListCustomFriends.at(0);
    EXPECT_EQ(f->PlayerId, "mate");
    EXPECT_EQ(f->Name, "Orrin");
    // A grade of 60 becomes 60 * 100 / 80 = 75. In whole numbers the multiplication has to come
    // first, since 60 / 80 would already be 0.
    EXPECT_EQ(f->Stat1, BaseballRatingHelper::GetHittingRating(*mate) * 100 / 80);
    EXPECT_EQ(f->Stat3, BaseballRatingHelper::GetSpeedRating(*mate) * 100 / 80);
    EXPECT_EQ(f->Stat4, BaseballRatingHelper::GetDefenseRating(*mate) * 100 / 80);
    EXPECT_EQ(f->Stat5, 0);
    // The league's name and position reach the friend, the nickname before the position.
    struct Keys final : IStringProvider {
        // Every overload gives back the key it was asked for, so the subtitle can be compared
        // without any text resources.
        std::string GetString(const std::string& res) const override { return res; }
        std::string GetString(const std::string& res, const FormatArg&) const override { return res; }
        std::string GetString(const std::string& res, const FormatArg&, const FormatArg&) const override { return res; }
        std::vector<std::string> GetStringArray(const std::string&) const override { return {}; }
    } strings;
    // A season that knows a single player. GetPlayerById is the one lookup with a real answer; the
    // other queries return neutral values so that the class can be instantiated.
    struct League final : Season {
        std::shared_ptr<BaseballBatter> mate;
        void Visit(Platform::Archive& a) override { Season::Visit(a); }
        std::string_view TypeName() const override { return "League"; }
        int DraftDay() const override { return 0; }
        int DaysInSeason() const override { return 0; }
        int DraftRoundsNumber() const override { return 0; }
        void AddNewTeam(const std::shared_ptr<SportsTeam>&) override {}
        void GenerateGameDayForDay(int) override {}
        void SaveGamedays() override {}
        bool IsSeasonComplete() const override { return false; }
        std::shared_ptr<SportsTeam> GetTeamById(const std::string&) const override { return nullptr; }
        std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string&) const override { return nullptr; }
        std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& id) const override { return id == mate->Id ? mate : nullptr; }
        bool IsPlayerWorthyOfTheHall(const SportsPlayer&) const override { return false; }
    } league;
    // Has to come before the update: GetPlayerById reads the mate's id through this pointer.
    league.mate = mate;
    // The friend fetched earlier is shared with the player's list, so the new subtitle can be read
    // through it without fetching him again.
    engine.UpdateCustomFriendsMetadata(league, strings);
    EXPECT_EQ(f->Subtitle, "The Hook - SS");
}

} // namespace
