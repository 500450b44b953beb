/*
 * Runs the favourite-player goal cycle on one cached record. The record is fetched through
 * GetPlayerGoalData, which loads it on first use; levels and goals sit in two maps keyed by player
 * id. InitMetadata has to hand over the prices and templates before a goal can be drawn or a price
 * read, and the data container's current sport decides which template list counts.
 * GenerateGoalForPlayer changes the record without saving, so the methods here that call it save
 * as their last step.
 */
#include "engine/features/goals/PlayerGoalsEngine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

using GameType = DataContainer::GameType;

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("PlayerGoalsEngine: no saver in the data container");
    return *saver;
}

// Kept inside a function so that the slot is ready whenever a handler is registered, even during
// static initialisation. ResetForTests leaves the handler in place.
PlayerGoalsEngine::FavoriteLevelUpHandler& SoccerLevelUpSlot() {
    static PlayerGoalsEngine::FavoriteLevelUpHandler handler = nullptr;
    return handler;
}

} // namespace

PlayerGoalsEngine& PlayerGoalsEngine::GetInstance() {
    static PlayerGoalsEngine instance;
    return instance;
}

void PlayerGoalsEngine::ResetForTests() {
    playerGoalGenericMetadatas.reset();
    baseballGoalMetadatas = {};
    basketGoalMetadatas = {};
    soccerGoalMetadatas = {};
    playerGoalData.reset();
}

void PlayerGoalsEngine::SetSoccerFavoriteLevelUpHandler(FavoriteLevelUpHandler handler) { SoccerLevelUpSlot() = handler; }

void PlayerGoalsEngine::InitMetadata(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas,
                                     DataContainer::GameType sport, GoalTemplates goalMetadatas) {
    playerGoalGenericMetadatas = std::move(genericMetadatas);
    SportGoals* goals = sport == GameType::Baseball     ? &baseballGoalMetadatas
                        : sport == GameType::Basketball ? &basketGoalMetadatas
                        : sport == GameType::Soccer     ? &soccerGoalMetadatas
                                                        : nullptr;
    // For another sport the generic settings above are still replaced, while the three template
    // lists stay as they were.
    if (!goals) return;
    // Nulls have to go first: the index loop below and the baseball draw dereference the entries
    // unchecked.
    std::erase(goalMetadatas, nullptr);
    goals->templates = std::move(goalMetadatas);
    goals->indexById.clear();
    // try_emplace keeps the first entry of a repeated id: with ids a, b, a the index holds a at 0
    // and b at 1. The positions stay valid because the list and its index are replaced together.
    for (size_t i = 0; i < goals->templates.size(); ++i) goals->indexById.try_emplace(goals->templates[i]->Id, i);
}

const PlayerGoalsEngine::SportGoals* PlayerGoalsEngine::CurrentSportGoals() const {
    switch (DataContainer::Instance().Type) {
    case GameType::Baseball: return &baseballGoalMetadatas;
    case GameType::Basketball: return &basketGoalMetadatas;
    case GameType::Soccer: return &soccerGoalMetadatas;
    default: return nullptr;
    }
}

std::shared_ptr<PlayerGoalMetadata> PlayerGoalsEngine::FindTemplate(const std::string& id) const {
    const SportGoals* goals = CurrentSportGoals();
    if (!goals) return nullptr;
    auto found = goals->indexById.find(id);
    return found == goals->indexById.end() ? nullptr : goals->templates[found->second];
}

const PlayerGoalGenericMetadatas& PlayerGoalsEngine::Generic() const {
    if (!playerGoalGenericMetadatas) throw std::logic_error(NOT_INITIALISED_ERROR);
    return *playerGoalGenericMetadatas;
}

// --- The record ---

PlayerGoalData& PlayerGoalsEngine::GetPlayerGoalData() {
    // The returned reference points into the cached record. ImportGameSave, RestartGame and
    // ResetForTests let that record go, so fetch it again after them.
    if (!playerGoalData) {
        playerGoalData = LoadSavedState<std::shared_ptr<PlayerGoalData>>(Saver(), PREFS_PLAYER_GOALS, true);
        if (!playerGoalData) playerGoalData = std::make_shared<PlayerGoalData>();
    }
    return *playerGoalData;
}

void PlayerGoalsEngine::SaveGoals() {
    if (!playerGoalData) return;
    Saver().Save(PREFS_PLAYER_GOALS, playerGoalData, true);
}

void PlayerGoalsEngine::ImportGameSave(std::shared_ptr<PlayerGoalData> imported) {
    // A null import becomes an empty record because SaveGoals writes nothing while the cache is
    // null, and the old save would then stay.
    playerGoalData = imported ? std::move(imported) : std::make_shared<PlayerGoalData>();
    SaveGoals();
}

// Nothing is written first, so a change made to the record since its last save is lost.
void PlayerGoalsEngine::RestartGame() { playerGoalData.reset(); }

// --- Queries ---

std::string PlayerGoalsEngine::GetFavoritePlayerId() { return GetPlayerGoalData().FavoritePlayerId; }

bool PlayerGoalsEngine::HasFavoritePlayer(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers) {
    const std::string& favorite = GetPlayerGoalData().FavoritePlayerId;
    // With no favourite set, a listed player whose own id is empty must not match.
    if (favorite.empty()) return false;
    return std::any_of(listPlayers.begin(), listPlayers.end(), [&](const auto& p) { return p && p->Id == favorite; });
}

int32_t PlayerGoalsEngine::GetPlayerCurrentLevel(const SportsPlayer& player) {
    const int32_t* level = GetPlayerGoalData().MapPlayerIdAndlevel.find(player.Id);
    return level ? *level : 0;
}

// Hands out the goal object held in the record, not a copy of it; IncrementGoalCounter relies on
// this to change the record.
std::shared_ptr<PlayerGoal> PlayerGoalsEngine::GetPlayerGoal(const SportsPlayer& player) {
    const auto* goal = GetPlayerGoalData().MapPlayerIdAndGoal.find(player.Id);
    return goal ? *goal : nullptr;
}

bool PlayerGoalsEngine::IsLevelUpAvailable(const SportsPlayer& player) {
    PlayerGoalData& data = GetPlayerGoalData();
    // Reads the map directly because GetPlayerCurrentLevel gives 0 both for level 0 and for a
    // player never designated, and the latter has no level-up to buy.
    const int32_t* level = data.MapPlayerIdAndlevel.find(player.Id);
    if (!level || *level >= Generic().MaxLevel) return false;
    const auto goal = GetPlayerGoal(player);
    return goal && goal->IsFinished();
}

int32_t PlayerGoalsEngine::GetLevelUpPrice(const SportsPlayer& player) {
    const int32_t level = GetPlayerCurrentLevel(player);
    const auto& prices = Generic().TrainingPointsRequiredForLevelUp;
    // The sign is tested before the cast, which would turn -1 into a huge index. With three prices
    // listed, levels 0 to 2 have a price and level 3 throws.
    if (level < 0 || static_cast<size_t>(level) >= prices.size())
        throw std::logic_error(Platform::Format("PlayerGoalsEngine: no level-up price for level {0} ({1} listed)", level,
                                                static_cast<int32_t>(prices.size())));
    return prices[static_cast<size_t>(level)];
}

int32_t PlayerGoalsEngine::GetResetGoalPrice() { return Generic().ResetGoalPrice; }

bool PlayerGoalsEngine::CanResetGoalPrice(const SportsPlayer& player) {
    return GetPlayerCurrentLevel(player) < Generic().MaxLevel;
}

bool PlayerGoalsEngine::HasReachedMaxLevel(const SportsPlayer& player) {
    return GetPlayerCurrentLevel(player) >= Generic().MaxLevel;
}

// --- Changes ---

void PlayerGoalsEngine::GenerateGoalForPlayer(PlayerGoalData& playerData, const SportsPlayer& player) {
    Generic(); // no draw before the settings are handed over
    std::vector<std::shared_ptr<PlayerGoalMetadata>> candidates;
    switch (DataContainer::Instance().Type) {
    case GameType::Baseball:
        for (const auto& m : baseballGoalMetadatas.templates)
            if (m->IsForPlayer(player)) candidates.push_back(m);
        break;
    case GameType::Basketball: candidates = basketGoalMetadatas.templates; break;
    case GameType::Soccer: candidates = soccerGoalMetadatas.templates; break;
    default: return;
    }
    const std::shared_ptr<PlayerGoalMetadata> picked = ListExtensions::Sample(candidates);
    // Without a pick the player's present goal stays as it is.
    if (!picked) return;
    auto goal = std::make_shared<PlayerGoal>();
    goal->MetadataId = picked->Id;
    // The product is formed in 64 bits and capped to the int32 range at the end. A draw of 5 at
    // level 2 gives 5 * 3 = 15; at level 0, or with no level entry, it stays 5.
    int64_t target = RandomExtension::NextInt(picked->MinRange, picked->MaxRange);
    if (picked->CanRangeBeMultipliedByLevel) {
        const int32_t* level = playerData.MapPlayerIdAndlevel.find(player.Id);
        target *= int64_t{level ? *level : 0} + 1;
    }
    goal->Target = Platform::SaturateToInt32(target);
    goal->CurrentProgress = 0;
    playerData.MapPlayerIdAndGoal.set(player.Id, std::move(goal));
}

void PlayerGoalsEngine::DesignateAsFavoritePlayer(const SportsPlayer& player) {
    PlayerGoalData& data = GetPlayerGoalData();
    data.FavoritePlayerId = player.Id;
    // Done before the draw, which reads the level to scale the target. A player designated again
    // keeps his level, and his new goal is scaled to it.
    if (!data.MapPlayerIdAndlevel.contains(player.Id)) data.MapPlayerIdAndlevel.set(player.Id, 0);
    GenerateGoalForPlayer(data, player);
    SaveGoals();
}

void PlayerGoalsEngine::IncrementGoalCounter(const SportsPlayer& player, int32_t count) {
    if (const auto goal = GetPlayerGoal(player)) goal->IncrementProgress(count);
    SaveGoals();
}

void PlayerGoalsEngine::LevelUpPlayer(SportsTeam& coachTeam, SportsPlayer& player) {
    // Read before anything changes: when no price is listed this throws with the team uncharged
    // and the level as it was.
    const int32_t price = GetLevelUpPrice(player);
    coachTeam.AddTrainingPoints(-price);
    PlayerGoalData& data = GetPlayerGoalData();
    const int32_t newLevel = Platform::SaturateToInt32(int64_t{GetPlayerCurrentLevel(player)} + 1);
    // The new level must be in the record before the next draw, which multiplies by the level it
    // finds there. Going from 1 to 2, a draw of 5 becomes 15, not 10.
    data.MapPlayerIdAndlevel.set(player.Id, newLevel);
    if (DataContainer::Instance().Type == GameType::Soccer)
        if (FavoriteLevelUpHandler handler = SoccerLevelUpSlot()) handler(player, newLevel);
    // With a highest level of 5, the step from 4 to 5 draws nothing.
    if (newLevel < Generic().MaxLevel) GenerateGoalForPlayer(data, player);
    SaveGoals();
}

void PlayerGoalsEngine::ResetCurrentGoal(SportsTeam& coachTeam, const SportsPlayer& player) {
    coachTeam.AddTrainingPoints(-GetResetGoalPrice());
    // The charge above does not depend on the level; CanResetGoalPrice tells a caller beforehand
    // whether a draw would follow.
    if (GetPlayerCurrentLevel(player) < Generic().MaxLevel) GenerateGoalForPlayer(GetPlayerGoalData(), player);
    SaveGoals();
}

} // namespace VexoEngine20
