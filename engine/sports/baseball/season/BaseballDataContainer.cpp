/*
 * Keeps one process-wide object through which the baseball mode reaches its season, its live game
 * and its yearly statistics. Season loads and saves, and the snapshots, go through Saver(), so
 * DataSaver has to be set before the first of them; the live game is handed to its own store
 * without it. A snapshot is built from the season plus the stored farm team and filed under a key
 * made from the year.
 */
#include "engine/sports/baseball/season/BaseballDataContainer.h"

#include <exception>
#include <stdexcept>
#include <system_error>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SavedState.h"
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
    // The lambda has to run later than this constructor: calling Instance() from inside it would
    // re-enter the initialisation of its own static.
    Platform::RegisterReset("BaseballDataContainer", [] { Instance().ResetForTests(); });
}

// Callers evaluate this as an argument, so GetSeason throws without a saver even when a season is
// already cached.
IDataSaver& BaseballDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("BaseballDataContainer: no data saver is set");
    return *DataSaver;
}

std::shared_ptr<BaseballSeason> BaseballDataContainer::GetSeason() { return season.Get(Saver()); }

void BaseballDataContainer::SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }

void BaseballDataContainer::SaveSeason(const std::shared_ptr<BaseballSeason>& newSeason, bool saveGameDays) {
    season.Save(Saver(), newSeason, saveGameDays);
}

std::shared_future<void> BaseballDataContainer::SaveSeasonAsync(bool saveGameDays) {
    try {
        return season.SaveAsync(Saver(), saveGameDays);
    } catch (...) {
        // What is thrown before the write is under way, a missing saver included, is turned into a
        // future that is already failed, so callers handle errors in one place.
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
}

void BaseballDataContainer::LoadGameSave(std::shared_ptr<BaseballSeason> newSeason) { season.Set(std::move(newSeason)); }

std::shared_ptr<BaseballGame> BaseballDataContainer::GetCurrentGame() { return currentGame.Get(); }

void BaseballDataContainer::SaveCurrentGame(std::shared_ptr<BaseballGame> game) { currentGame.Save(std::move(game)); }

void BaseballDataContainer::WaitForCurrentGameSave() { currentGame.Wait(); }

void BaseballDataContainer::RestartGame() {
    season.Forget();
    currentGame.Reset();
}

std::string BaseballDataContainer::SeasonStatsHistoryKey(int year) {
    // A copy, because replace edits in place. Year 2031 gives PREFS_SEASON_STATS_HISTORY_2031; a
    // pattern without {0} would make replace throw std::out_of_range.
    std::string key = PREFS_SEASON_STATS_HISTORY;
    return key.replace(key.find("{0}"), 3, std::to_string(year));
}

std::shared_ptr<BaseballSeasonStatsHistory> BaseballDataContainer::NewSeasonStatsHistory(const BaseballSeason& ofSeason, int year,
                                                                                         const std::string& coachTeamId) {
    // The user's farm players have their lines too: the stored farm team, when there is one
    // (looked up without making one).
    const auto minorTeam = coachTeamId.empty() ? nullptr : DataContainer::Instance().FindMinorTeam<BaseballMinorTeam>();
    // With no coach team id or no stored farm team, the snapshot covers the season alone.
    if (!minorTeam) return std::make_shared<BaseballSeasonStatsHistory>(ofSeason, year, coachTeamId);
    return std::make_shared<BaseballSeasonStatsHistory>(ofSeason, year, coachTeamId, minorTeam->ListBatters, minorTeam->ListPitchers);
}

void BaseballDataContainer::SaveSeasonStatsHistory(const BaseballSeason& forSeason, int currentYear,
                                                   const std::string& coachTeamId) {
    auto history = NewSeasonStatsHistory(forSeason, currentYear, coachTeamId);
    Saver().Save(SeasonStatsHistoryKey(currentYear), history, true);
}

std::shared_ptr<BaseballSeasonStatsHistory> BaseballDataContainer::GetSeasonStatsHistory(int year) {
    return Saver().Load<std::shared_ptr<BaseballSeasonStatsHistory>>(SeasonStatsHistoryKey(year), true);
}

std::shared_ptr<BaseballSeasonStatsHistory> BaseballDataContainer::GetSeasonStatsHistory(const BaseballSeason& ofSeason,
                                                                                         int year,
                                                                                         const std::string& coachTeamId) {
    // The rebuild uses the same helper as SaveSeasonStatsHistory, so both make a snapshot the same
    // way. The lambda captures by reference and must be run before this call returns.
    return LoadOrRebuild<std::shared_ptr<BaseballSeasonStatsHistory>>(
        Saver(), SeasonStatsHistoryKey(year), true, "it was made again from the season", ofSeason.IsSeasonComplete(),
        [&] { return NewSeasonStatsHistory(ofSeason, year, coachTeamId); });
}

// Goes further than RestartGame by dropping the saver too: season loads and snapshot calls throw
// afterwards until a new one is set.
void BaseballDataContainer::ResetForTests() {
    currentGame.Reset();
    season.ResetForTests();
    DataSaver.reset();
}

} // namespace VexoEngine20
