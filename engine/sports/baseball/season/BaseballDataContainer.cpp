#include "engine/sports/baseball/season/BaseballDataContainer.h"

#include <stdexcept>

#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonStatsHistory.h"
#include "platform/system/ResetRegistry.h"

namespace VexoEngine20 {

BaseballDataContainer& BaseballDataContainer::Instance() {
    static BaseballDataContainer instance;
    return instance;
}

BaseballDataContainer::BaseballDataContainer() {
    Platform::RegisterReset("BaseballDataContainer", [] { Instance().ResetForTests(); });
}

IDataSaver& BaseballDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("BaseballDataContainer: no data saver is set");
    return *DataSaver;
}

std::shared_ptr<BaseballSeason> BaseballDataContainer::GetSeason() {
    if (season) return season;
    std::shared_ptr<BaseballSeason> loaded;
    lastSeasonLoad = Saver().LoadOrKeepAside(PREFS_SEASON, &loaded, Platform::DescOf<std::shared_ptr<BaseballSeason>>(), true);
    if (lastSeasonLoad == LoadOutcome::Loaded && loaded) season = std::move(loaded);
    return season;
}

void BaseballDataContainer::SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }

void BaseballDataContainer::SaveSeason(const std::shared_ptr<BaseballSeason>& newSeason, bool saveGameDays) {
    // Saving no season would delete the stored one.
    if (!newSeason) throw std::invalid_argument("BaseballDataContainer::SaveSeason: no season to save");
    season = newSeason;
    Saver().Save(PREFS_SEASON, season, true);
    if (saveGameDays) season->SaveGamedays();
}

std::shared_future<void> BaseballDataContainer::SaveSeasonAsync(bool saveGameDays) {
    return std::async(std::launch::async, [this, saveGameDays] { SaveSeason(GetSeason(), saveGameDays); }).share();
}

void BaseballDataContainer::LoadGameSave(std::shared_ptr<BaseballSeason> newSeason) { season = std::move(newSeason); }

std::shared_ptr<BaseballGame> BaseballDataContainer::GetCurrentGame() { return currentGame.Get(); }

void BaseballDataContainer::SaveCurrentGame(std::shared_ptr<BaseballGame> game) { currentGame.Save(std::move(game)); }

void BaseballDataContainer::WaitForCurrentGameSave() { currentGame.Wait(); }

void BaseballDataContainer::RestartGame() {
    season.reset();
    currentGame.Reset();
}

std::string BaseballDataContainer::SeasonStatsHistoryKey(int year) {
    std::string key = PREFS_SEASON_STATS_HISTORY;
    return key.replace(key.find("{0}"), 3, std::to_string(year));
}

void BaseballDataContainer::SaveSeasonStatsHistory(const BaseballSeason& forSeason, int currentYear,
                                                   const std::string& coachTeamId) {
    auto history = std::make_shared<BaseballSeasonStatsHistory>(forSeason, currentYear, coachTeamId);
    Saver().Save(SeasonStatsHistoryKey(currentYear), history, true);
}

std::shared_ptr<BaseballSeasonStatsHistory> BaseballDataContainer::GetSeasonStatsHistory(int year) {
    return Saver().Load<std::shared_ptr<BaseballSeasonStatsHistory>>(SeasonStatsHistoryKey(year), true);
}

void BaseballDataContainer::ResetForTests() {
    currentGame.Reset();
    season.reset();
    lastSeasonLoad = LoadOutcome::Missing;
    DataSaver.reset();
}

} // namespace VexoEngine20
