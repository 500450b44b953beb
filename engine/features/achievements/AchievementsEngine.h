#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/features/achievements/Achievement.h"

namespace VexoEngine20 {

class Season;

// Which achievements the user has unlocked in the current save, and his experience: finishing a
// category grants the sum of its experience. Some modes unlock nothing.
class AchievementsEngine {
public:
    static constexpr const char PREFS_XP[] = "PREFS_XP";
    static constexpr const char PREFS_UNLOCKED_ACHIEVEMENTS[] = "PREFS_UNLOCKED_ACHIEVEMENTS";

    static AchievementsEngine& GetInstance();
    void ResetForTests();
    AchievementsEngine(const AchievementsEngine&) = delete;
    AchievementsEngine& operator=(const AchievementsEngine&) = delete;

    // Stores the list and forces a reload of the unlocked ids.
    void Init(std::shared_ptr<const VexoEngine20::Achievements> achievements);
    // Not in scenarios, the my-player mode, modded or god-mode saves, or without multiplayer.
    static bool CanUnlockAchievementsInSave(const Season& season);
    std::vector<std::string>& GetListUnlockedAchievements();
    bool HasUnlockedAchievement(const std::string& achievementId);
    // False when the save unlocks nothing, the index names no achievement (logged) or it is
    // unlocked already.
    bool UnlockAchievement(const Season& season, int32_t achievementIndex, bool save);
    void SaveAchievements();
    // 1 when nothing is stored; never below 1.
    int32_t GetPlayerXp();
    void AddPlayerXp(int32_t xp);

    // Unlocked since Init, in unlock order.
    std::vector<std::string> ListAchievementsToUnlock;

private:
    AchievementsEngine() = default;

    std::shared_ptr<const VexoEngine20::Achievements> Achievements;
    std::vector<std::string> listUnlockedAchievements;
    bool loaded = false;
};

} // namespace VexoEngine20
