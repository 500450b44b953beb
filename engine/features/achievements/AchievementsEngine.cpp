/*
 * Keeps the user's unlocked achievement ids and experience, both stored through the data
 * container's saver. Init hands in the authored list, and the ids are read from the saver on first
 * use, then served from memory. An unlock tests the season's mode, adds the id to that cached list
 * and, if it completes its category, grants the category's experience.
 */
#include "engine/features/achievements/AchievementsEngine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/league/Season.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("AchievementsEngine: no saver in the data container");
    return *saver;
}

} // namespace

AchievementsEngine& AchievementsEngine::GetInstance() {
    static AchievementsEngine instance;
    return instance;
}

void AchievementsEngine::ResetForTests() {
    Achievements.reset();
    listUnlockedAchievements.clear();
    loaded = false;
    ListAchievementsToUnlock.clear();
}

void AchievementsEngine::Init(std::shared_ptr<const VexoEngine20::Achievements> achievements) {
    listUnlockedAchievements.clear();
    loaded = false;
    ListAchievementsToUnlock.clear();
    Achievements = std::move(achievements);
}

bool AchievementsEngine::CanUnlockAchievementsInSave(const Season& season) {
    const auto& config = season.SeasonConfig;
    // A season without a config counts as an ordinary one and may unlock.
    if (!config) return true;
    return config->ScenarioId.empty() && !config->IsMyFranchisePlayerMode && !config->IsModdedConfig && !config->IsGodMode &&
           config->CanPlayMpMode;
}

std::vector<std::string>& AchievementsEngine::GetListUnlockedAchievements() {
    // The flag tells "not read yet" from "read and empty", so a user with no unlocks does not
    // cause a read on each call.
    if (!loaded) {
        listUnlockedAchievements = LoadSavedState<std::vector<std::string>>(Saver(), PREFS_UNLOCKED_ACHIEVEMENTS, true);
        loaded = true;
    }
    return listUnlockedAchievements;
}

bool AchievementsEngine::HasUnlockedAchievement(const std::string& achievementId) {
    const auto& list = GetListUnlockedAchievements();
    return std::find(list.begin(), list.end(), achievementId) != list.end();
}

bool AchievementsEngine::UnlockAchievement(const Season& season, int32_t achievementIndex, bool save) {
    if (!CanUnlockAchievementsInSave(season)) return false;
    static const std::vector<std::shared_ptr<Achievement>> none;
    const auto& list = Achievements ? Achievements->ListAchievements : none;
    if (achievementIndex < 0 || static_cast<size_t>(achievementIndex) >= list.size() || !list[static_cast<size_t>(achievementIndex)]) {
        Logger::LogWarning("No achievement at index " + std::to_string(achievementIndex));
        return false;
    }
    const Achievement& achievement = *list[static_cast<size_t>(achievementIndex)];
    if (HasUnlockedAchievement(achievement.Id)) return false;
    // A reference to the cached list: the id added here is what SaveAchievements later writes.
    auto& unlocked = GetListUnlockedAchievements();
    unlocked.push_back(achievement.Id);
    // The new id is already in the list, so the last one of a category finds it complete. Xp of
    // 10.5 and 20.25 sum to 30.75 and grant 30, truncated once after the sum.
    bool complete = true;
    double xp = 0;
    for (const auto& a : list) {
        if (!a || a->Category != achievement.Category) continue;
        xp += a->Xp;
        if (std::find(unlocked.begin(), unlocked.end(), a->Id) == unlocked.end()) complete = false;
    }
    // The experience is stored at once, even when save is false.
    if (complete) AddPlayerXp(Platform::TruncateToInt(xp));
    ListAchievementsToUnlock.push_back(achievement.Id);
    if (save) SaveAchievements();
    return true;
}

void AchievementsEngine::SaveAchievements() { Saver().Save(PREFS_UNLOCKED_ACHIEVEMENTS, GetListUnlockedAchievements(), true); }

int32_t AchievementsEngine::GetPlayerXp() {
    const auto stored = LoadSavedState<std::optional<int32_t>>(Saver(), PREFS_XP, true);
    return std::max(1, stored.value_or(1));
}

void AchievementsEngine::AddPlayerXp(int32_t xp) {
    // Summed in 64 bits, then capped: 2147483640 plus 10 stays at 2147483647 instead of wrapping.
    // With nothing stored the base is 1, so a first grant of 30 stores 31.
    const std::optional<int32_t> value = Platform::SaturateToInt32(int64_t{GetPlayerXp()} + xp);
    Saver().Save(PREFS_XP, value, true);
}

} // namespace VexoEngine20
