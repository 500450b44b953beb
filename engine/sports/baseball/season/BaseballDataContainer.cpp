#include "engine/sports/baseball/season/BaseballDataContainer.h"

#include <exception>
#include <stdexcept>
#include <system_error>

#include "engine/core/DataContainer.h"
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
    Platform::RegisterReset("BaseballDataContainer", [] { Instance().ResetForTests(); });
}

IDataSaver& BaseballDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("BaseballDataContainer: no data saver is set");
    return *DataSaver;
}

std::filesystem::path BaseballDataContainer::SeasonFile() {
    return std::filesystem::path(SaveManager::GetSavePath(VexoEngine20::DataSaver::SAVE_FOLDER)) / (PREFS_SEASON + SaveManager::FILE_EXTENSION);
}

namespace {

bool SeasonFileExists() {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(BaseballDataContainer::SeasonFile(), ec));
}

} // namespace

std::shared_ptr<BaseballSeason> BaseballDataContainer::GetSeason() {
    if (season) return season;
    // The season is the save itself: one that cannot be read is left in place, never moved aside
    // or replaced by a new league.
    auto loaded = Saver().Load<std::shared_ptr<BaseballSeason>>(PREFS_SEASON, true);
    if (loaded) {
        season = std::move(loaded);
        lastSeasonLoad = SeasonLoad::Loaded;
    } else {
        lastSeasonLoad = SeasonFileExists() ? SeasonLoad::Unreadable : SeasonLoad::Missing;
    }
    return season;
}

void BaseballDataContainer::RefuseOverUnreadable() const {
    // Once that file is gone (deleted by the user, or the folder cleared) a new season may be saved.
    if (lastSeasonLoad == SeasonLoad::Unreadable && SeasonFileExists())
        throw std::runtime_error("the saved season cannot be read (" + SeasonFile().string() + "); it is kept and nothing was saved");
}

void BaseballDataContainer::SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }

void BaseballDataContainer::SaveSeason(const std::shared_ptr<BaseballSeason>& newSeason, bool saveGameDays) {
    // Saving no season would delete the stored one.
    if (!newSeason) throw std::invalid_argument("BaseballDataContainer::SaveSeason: no season to save");
    RefuseOverUnreadable();
    season = newSeason;
    Saver().Save(PREFS_SEASON, season, true);
    if (saveGameDays) season->SaveGamedays();
}

std::shared_future<void> BaseballDataContainer::SaveSeasonAsync(bool saveGameDays) {
    // Everything is serialised here, on the caller's thread, so the caller may play on at once:
    // only the writes run on the saver's worker. The days go first, held in a batch and handed
    // over together; a failed day write is reported by the saver like any batch write.
    try {
        auto toSave = GetSeason();
        if (!toSave) throw std::invalid_argument("BaseballDataContainer::SaveSeasonAsync: no season to save");
        RefuseOverUnreadable();
        if (saveGameDays) {
            SaveBatch days(DataContainer::Instance().DataSaver); // the days' saver
            toSave->SaveGamedays();
            days.Commit();
        }
        return Saver().SaveAsync(PREFS_SEASON, toSave, true);
    } catch (...) {
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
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

std::shared_ptr<BaseballSeasonStatsHistory> BaseballDataContainer::GetSeasonStatsHistory(const BaseballSeason& ofSeason,
                                                                                         int year,
                                                                                         const std::string& coachTeamId) {
    return LoadOrRebuild<std::shared_ptr<BaseballSeasonStatsHistory>>(
        Saver(), SeasonStatsHistoryKey(year), true, "it was made again from the season", ofSeason.IsSeasonComplete(),
        [&] { return std::make_shared<BaseballSeasonStatsHistory>(ofSeason, year, coachTeamId); });
}

void BaseballDataContainer::ResetForTests() {
    currentGame.Reset();
    season.reset();
    lastSeasonLoad = SeasonLoad::Missing;
    DataSaver.reset();
}

} // namespace VexoEngine20
