#pragma once
// What the sports' career rules share: counting titles, the approval scales, the fans' score.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/NumberExtensions.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/league/SportsPlayer.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

enum class UnlockCondition : int32_t;

class MyPlayerSportRules {
public:
    static constexpr int32_t MIN_SCORE = 1;
    static constexpr int32_t MAX_SCORE = 100;
    // An all-star-level player's fans never fall below this (before the item's bonus).
    static constexpr int32_t ALL_STAR_FANS_FLOOR = 30;

    // The sport's title that answers each title condition. A condition left empty is not a title one
    // in that sport, and the sport's own rules answer it.
    struct TitleConditions {
        std::optional<int32_t> AllStar; // the legends contest
        std::optional<int32_t> Mvp;
        std::optional<int32_t> PlayerOfWeek;
        std::optional<int32_t> PlayerOfMonth;
        std::optional<int32_t> PlayerOfYear;
        std::optional<int32_t> BestDefender;
        std::optional<int32_t> ScoringTitle;
    };

    // How often the player won the title.
    static int32_t Titles(const SportsPlayer& player, int32_t title) {
        return static_cast<int32_t>(std::count(player.ListTitles.begin(), player.ListTitles.end(), title));
    }
    // Whether the player won the condition's title at least `value` times; empty when the sport has
    // no title for the condition.
    static std::optional<bool> TitleConditionUnlocked(const SportsPlayer& player, UnlockCondition condition,
                                                      int32_t value, const TitleConditions& titles);
    // trunc(Remap(x, a, b, lo, hi)) clamped to 1..100.
    static int32_t ScaledScore(float x, float a, float b, float lo = 1.0f, float hi = 100.0f) {
        return Clamp(Platform::TruncateToInt(NumberExtensions::Remap(x, a, b, lo, hi)));
    }
    static int32_t Clamp(int64_t score) {
        return static_cast<int32_t>(std::clamp<int64_t>(score, MIN_SCORE, MAX_SCORE));
    }
    // The fans' count: the all-star floor, then the equipped item's bonus, then the clamp.
    static int32_t FansScore(int64_t n, const SportsPlayer& player, const MyFranchisePlayer* record);
    // max(0, multiplier x score): a poor game costs nothing.
    static int32_t GameBonus(int64_t multiplier, int64_t score) {
        return static_cast<int32_t>(std::clamp<int64_t>(multiplier * score, 0, INT32_MAX));
    }
};

} // namespace VexoEngine20
