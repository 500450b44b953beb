#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/features/goals/PlayerGoal.h"
#include "engine/features/goals/PlayerGoalData.h"
#include "engine/features/goals/PlayerGoalMetadata.h"

namespace VexoEngine20 {

class SportsPlayer;
class SportsTeam;

// The favourite player of a baseball, basketball or soccer career: designating one draws him a
// goal from the sport's templates; a finished goal lets the user pay training points for the
// next favourite level, which draws the next goal, up to the highest level; the user may also pay
// for another goal at the same level. One record per career, saved whole under
// PREFS_PLAYER_GOALS (per save slot), loaded on first use.
//
// One thread at a time (the main thread, or the day's task while it waits).
class PlayerGoalsEngine {
public:
    static constexpr const char PREFS_PLAYER_GOALS[] = "PREFS_PLAYER_GOALS";
    static constexpr const char NOT_INITIALISED_ERROR[] = "You need to init the PlayerGoalsEngine before using init";

    using GoalTemplates = std::vector<std::shared_ptr<PlayerGoalMetadata>>;

    static PlayerGoalsEngine& GetInstance();
    // Back to a new engine: no settings, no templates, no cached record.
    void ResetForTests();

    PlayerGoalsEngine(const PlayerGoalsEngine&) = delete;
    PlayerGoalsEngine& operator=(const PlayerGoalsEngine&) = delete;

    // The generic settings and one sport's templates (baseball, basketball or soccer; another
    // sport's templates are not kept). Null templates are dropped.
    void InitMetadata(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas, DataContainer::GameType sport,
                      GoalTemplates goalMetadatas);
    // The same from a sport's own template list (BaseballGoalMetadatas::ListGoalMetadatas...).
    template <class T>
    void InitMetadata(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas, DataContainer::GameType sport,
                      const std::vector<std::shared_ptr<T>>& goalMetadatas) {
        InitMetadata(std::move(genericMetadatas), sport, GoalTemplates(goalMetadatas.begin(), goalMetadatas.end()));
    }

    // The cached record, else the saved one, else a new empty one (saved with the next save).
    // A saved file that cannot be read is kept aside and gives the empty record.
    PlayerGoalData& GetPlayerGoalData();
    // Writes the cached record (errors reach the caller); nothing to write before first use.
    void SaveGoals();

    std::string GetFavoritePlayerId();
    // The favourite is set and one of the players has his id.
    bool HasFavoritePlayer(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers);
    // He becomes the favourite, enters the levels at 0 unless he has a level already, and gets a
    // new goal in place of any he had; saved. Before InitMetadata the draw fails with
    // NOT_INITIALISED_ERROR and nothing is saved.
    void DesignateAsFavoritePlayer(const SportsPlayer& player);
    // Draws a goal for the player from the current sport's templates and stores it in the
    // record in place of his goal (not saved). Another sport, or no template for him: nothing
    // changes. std::logic_error NOT_INITIALISED_ERROR before InitMetadata.
    void GenerateGoalForPlayer(PlayerGoalData& playerData, const SportsPlayer& player);

    // 0 for a player never designated.
    int32_t GetPlayerCurrentLevel(const SportsPlayer& player);
    // None when he has no goal.
    std::shared_ptr<PlayerGoal> GetPlayerGoal(const SportsPlayer& player);
    // Progress for his goal, if he has one; saved either way.
    void IncrementGoalCounter(const SportsPlayer& player, int32_t count);
    // Designated, below the highest level, and his goal is finished.
    bool IsLevelUpAvailable(const SportsPlayer& player);
    // The price at his level (0 for a player never designated). std::logic_error when the
    // settings list no price for that level.
    int32_t GetLevelUpPrice(const SportsPlayer& player);
    // The team pays (never below 0 training points), his level rises by one (from 0 for a player
    // never designated); in a soccer career the sport's level-up bonus follows; below the highest
    // level he gets his next goal, at it the finished goal stays; saved. The caller checks
    // IsLevelUpAvailable first.
    void LevelUpPlayer(SportsTeam& coachTeam, SportsPlayer& player);
    int32_t GetResetGoalPrice();
    // His level (0 when never designated) is below the highest.
    bool CanResetGoalPrice(const SportsPlayer& player);
    // The team pays the reset price; below the highest level he gets another goal; saved.
    void ResetCurrentGoal(SportsTeam& coachTeam, const SportsPlayer& player);
    bool HasReachedMaxLevel(const SportsPlayer& player);

    // The current sport's templates as T (the ones of another class left out); empty for a
    // sport without goals.
    template <class T>
    std::vector<std::shared_ptr<T>> GetGoalMetadatas() const {
        std::vector<std::shared_ptr<T>> out;
        if (const SportGoals* goals = CurrentSportGoals())
            for (const auto& m : goals->templates)
                if (auto typed = std::dynamic_pointer_cast<T>(m)) out.push_back(std::move(typed));
        return out;
    }
    // The first template of the current sport with the goal's template id, as T; none when there
    // is none or it is of another class.
    template <class T>
    std::shared_ptr<T> GetPlayerGoalMetadata(const PlayerGoal& goal) const {
        return std::dynamic_pointer_cast<T>(FindTemplate(goal.MetadataId));
    }

    // The record of an imported save replaces the cache and is saved (a null one counts as new
    // and empty).
    void ImportGameSave(std::shared_ptr<PlayerGoalData> playerGoalData);
    // Drops the cached record: the next use loads it again.
    void RestartGame();

    // The soccer module's bonus for a favourite's new level, filled at its start-up. Unset: none.
    using FavoriteLevelUpHandler = void (*)(SportsPlayer& player, int32_t newLevel);
    static void SetSoccerFavoriteLevelUpHandler(FavoriteLevelUpHandler handler);

private:
    PlayerGoalsEngine() = default;

    struct SportGoals {
        GoalTemplates templates;
        std::unordered_map<std::string, size_t> indexById; // the first template of each id
    };
    const SportGoals* CurrentSportGoals() const;
    std::shared_ptr<PlayerGoalMetadata> FindTemplate(const std::string& id) const;
    const PlayerGoalGenericMetadatas& Generic() const; // NOT_INITIALISED_ERROR when unset

    std::shared_ptr<const PlayerGoalGenericMetadatas> playerGoalGenericMetadatas;
    SportGoals baseballGoalMetadatas;
    SportGoals basketGoalMetadatas;
    SportGoals soccerGoalMetadatas;
    std::shared_ptr<PlayerGoalData> playerGoalData;
};

} // namespace VexoEngine20
