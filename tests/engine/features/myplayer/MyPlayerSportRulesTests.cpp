// The title conditions the sports share: a mapped title counts its wins, a condition the sport
// maps no title to is left to the sport.
#include <gtest/gtest.h>

#include <optional>

#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "engine/features/myplayer/MyPlayerSportRules.h"
#include "engine/league/TestLeague.h"

using namespace VexoEngine20;

TEST(MyPlayerSportRules, TitleConditionsCountTheMappedTitleAndLeaveTheRestToTheSport) {
    constexpr int32_t MVP = 11;
    constexpr int32_t WEEK = 1;
    Testing::TestPlayer player;
    player.ListTitles = {WEEK, MVP, WEEK, 4};
    const MyPlayerSportRules::TitleConditions titles{.AllStar = std::nullopt,
                                                     .Mvp = MVP,
                                                     .PlayerOfWeek = WEEK,
                                                     .PlayerOfMonth = std::nullopt,
                                                     .PlayerOfYear = std::nullopt,
                                                     .BestDefender = std::nullopt,
                                                     .ScoringTitle = std::nullopt};
    struct Case {
        UnlockCondition condition;
        int32_t value;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {UnlockCondition::PlayerOfWeek, 2, true},
        {UnlockCondition::PlayerOfWeek, 3, false},
        {UnlockCondition::Mvp, 1, true},
        {UnlockCondition::Mvp, 2, false},
        {UnlockCondition::ScoringTitle, 0, std::nullopt}, // no title mapped: the sport answers
        {UnlockCondition::CareerGames, 0, std::nullopt},  // not a title condition
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.condition));
        EXPECT_EQ(MyPlayerSportRules::TitleConditionUnlocked(player, c.condition, c.value, titles),
                  c.expected);
    }
}
