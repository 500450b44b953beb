#pragma once
// The game events the app sends (a name only, no parameters). Screen names live with their
// screens (GetScreenNameForAnalytics).
#include <cstdint>
#include <string>

#include "platform/system/Format.h"

namespace GuildApp::AnalyticsNames {

inline constexpr const char EVENT_TEAM_CREATED[] = "EVENT_TEAM_CREATED";

inline constexpr const char EVENT_QUEST_START[] = "EVENT_QUEST_START";
inline constexpr const char EVENT_QUEST_START_DUNGEON[] = "EVENT_QUEST_START_DUNGEON";
inline constexpr const char EVENT_QUEST_END[] = "EVENT_QUEST_END";
inline constexpr const char EVENT_QUEST_END_WIN[] = "EVENT_QUEST_END_WIN";
inline constexpr const char EVENT_QUEST_END_LOSS[] = "EVENT_QUEST_END_LOSS";
inline constexpr const char EVENT_QUEST_END_DUNGEON[] = "EVENT_QUEST_END_DUNGEON";
inline constexpr const char EVENT_QUEST_END_DUNGEON_WIN[] = "EVENT_QUEST_END_DUNGEON_WIN";
inline constexpr const char EVENT_QUEST_END_DUNGEON_LOSS[] = "EVENT_QUEST_END_DUNGEON_LOSS";

// {0}: the tutorial step's id.
inline constexpr const char EVENT_TUTORIAL_STEP[] = "EVENT_TUTORIAL_STEP_{0}";
inline constexpr const char EVENT_TUTORIAL_COMPLETED[] = "EVENT_TUTORIAL_COMPLETED";

// The battle-pass screen appends the suffix of the pass's type to each of these.
inline constexpr const char EVENT_BATTLE_PASS_CLAIM[] = "EVENT_BATTLE_PASS_CLAIM";
inline constexpr const char EVENT_BATTLE_PASS_CLAIM_PREMIUM[] = "EVENT_BATTLE_PASS_CLAIM_PREMIUM";
// {0}: the claimed step.
inline constexpr const char EVENT_BATTLE_PASS_CLAIM_STEP[] = "EVENT_BATTLE_PASS_CLAIM_{0}";

inline constexpr const char EVENT_CONTRACT_ACCEPTED[] = "EVENT_CONTRACT_ACCEPTED";
inline constexpr const char EVENT_NEVER_SPECIAL_PLAYER[] = "EVENT_NEVER_SPECIAL_PLAYER";

inline std::string TutorialStepEvent(int32_t stepId) { return Platform::Format(EVENT_TUTORIAL_STEP, stepId); }
inline std::string BattlePassClaimStepEvent(int32_t stepId) {
    return Platform::Format(EVENT_BATTLE_PASS_CLAIM_STEP, stepId);
}

} // namespace GuildApp::AnalyticsNames
