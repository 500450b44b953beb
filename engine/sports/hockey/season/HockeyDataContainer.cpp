/*
 * Hands season calls to a SeasonStore and unfinished-game calls to a LiveGameStore, while the
 * yearly snapshots go straight to the data saver under one key per year. DataSaver must be
 * assigned before the season is loaded or saved or a snapshot is touched; the unfinished game and
 * the roster resource don't use it. The roster map is read lazily and then kept until it is reset.
 */
#include "engine/sports/hockey/season/HockeyDataContainer.h"

#include <exception>
#include <stdexcept>

#include "engine/core/JsonConverter.h"
#include "engine/core/Logger.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/season/HockeySeasonStatsHistory.h"
#include "platform/system/ResetRegistry.h"

namespace VexoEngine20 {

HockeyDataContainer& HockeyDataContainer::Instance() {
    static HockeyDataContainer instance;
    return instance;
}

HockeyDataContainer::HockeyDataContainer() {
    // Registered once, when the instance is first used. The lambda has to run after this
    // constructor has returned, because entering Instance() again during its own static
    // initialisation is undefined behaviour.
    Platform::RegisterReset("HockeyDataContainer", [] { Instance().ResetForTests(); });
}

IDataSaver& HockeyDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("HockeyDataContainer: no data saver is set");
    return *DataSaver;
}

std::shared_ptr<HockeySeason> HockeyDataContainer::GetSeason() { return season.Get(Saver()); }

void HockeyDataContainer::SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }

void HockeyDataContainer::SaveSeason(const std::shared_ptr<HockeySeason>& newSeason, bool saveGameDays) {
    season.Save(Saver(), newSeason, saveGameDays);
}

std::shared_future<void> HockeyDataContainer::SaveSeasonAsync(bool saveGameDays) {
    // A missing saver is reported through the future here, where the synchronous calls throw from
    // Saver(). The local promise may go out of scope, since the shared future keeps the stored
    // exception alive.
    if (!DataSaver) {
        std::promise<void> failed;
        failed.set_exception(std::make_exception_ptr(std::logic_error("HockeyDataContainer: no data saver is set")));
        return failed.get_future().share();
    }
    return season.SaveAsync(*DataSaver, saveGameDays);
}

const HockeyDataContainer::ExistingPlayers& HockeyDataContainer::GetExistingPlayers() {
    if (!existingPlayers) {
        try {
            existingPlayers = std::make_shared<ExistingPlayers>(JsonConverter::FromResFile<ExistingPlayers>(EXISTING_PLAYERS_PATH));
        } catch (const std::exception& e) {
            Logger::LogWarning(std::string("Hockey: no existing players, the clubs are generated: ") + e.what());
            // Caching an empty map marks the read as done, so a failed resource is neither read
            // nor logged again until existingPlayers is reset. That reset also ends the life of
            // the reference returned below, unless something else holds the map.
            existingPlayers = std::make_shared<ExistingPlayers>();
        }
    }
    return *existingPlayers;
}

std::shared_ptr<HockeyGame> HockeyDataContainer::GetCurrentGame() { return currentGame.Get(); }
void HockeyDataContainer::SaveCurrentGame(std::shared_ptr<HockeyGame> game) { currentGame.Save(std::move(game)); }
void HockeyDataContainer::WaitForCurrentGameSave() { currentGame.Wait(); }

void HockeyDataContainer::RestartGame() {
    season.Forget();
    currentGame.Reset();
}

std::string HockeyDataContainer::SeasonStatsHistoryKey(int year) {
    std::string key = PREFS_SEASON_STATS_HISTORY;
    // Replaces the three characters of the placeholder: year 2031 gives
    // "PREFS_SEASON_STATS_HISTORY_2031". The constant must keep its "{0}", or find returns npos
    // and replace throws std::out_of_range.
    return key.replace(key.find("{0}"), 3, std::to_string(year));
}

void HockeyDataContainer::SaveSeasonStatsHistory(const HockeySeason& forSeason, int currentYear, const std::string& coachTeamId,
                                                 const std::vector<std::shared_ptr<HockeyPlayer>>& coachMinorPlayers) {
    auto history = std::make_shared<HockeySeasonStatsHistory>(forSeason, currentYear, coachTeamId, coachMinorPlayers);
    Saver().Save(SeasonStatsHistoryKey(currentYear), history, true);
}

std::shared_ptr<HockeySeasonStatsHistory> HockeyDataContainer::GetSeasonStatsHistory(int year) {
    return Saver().Load<std::shared_ptr<HockeySeasonStatsHistory>>(SeasonStatsHistoryKey(year), true);
}

void HockeyDataContainer::ResetForTests() {
    currentGame.Reset();
    season.ResetForTests();
    // Dropping the map and the saver makes the next test read the resource again and assign its
    // own saver.
    existingPlayers.reset();
    DataSaver.reset();
}

} // namespace VexoEngine20
