#pragma once
// The hockey mode's process-wide store: the current season ("PREFS_SEASON") and the unfinished
// game ("PREFS_CURRENT_GAME") in memory, loaded on first use, the roster resource of existing
// players and the yearly statistics snapshots ("PREFS_SEASON_STATS_HISTORY_<year>"). Every key
// belongs to the current save slot.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/IDataSaver.h"
#include "engine/sports/common/LiveGameStore.h"
#include "engine/sports/common/SeasonStore.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class HockeyGame;
class HockeyPlayer;
class HockeySeason;
class HockeySeasonStatsHistory;

class HockeyDataContainer {
public:
    static inline const std::string PREFS_SEASON = SeasonStore<HockeySeason>::PREFS_SEASON;
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";
    static inline const std::string PREFS_SEASON_STATS_HISTORY = "PREFS_SEASON_STATS_HISTORY_{0}";
    // Hockey's own roster file: "Data/players" holds the basketball league's prepared players.
    static constexpr const char EXISTING_PLAYERS_PATH[] = "Data/HockeyPlayers";

    using ExistingPlayers = Platform::OrderedMap<std::string, std::vector<std::shared_ptr<HockeyPlayer>>>;
    using SeasonLoad = VexoEngine20::SeasonLoad;

    static HockeyDataContainer& Instance();

    // The saver of the season and the snapshots; the facade gives it the core container's saver.
    std::shared_ptr<IDataSaver> DataSaver;

    // The cached season, else the stored one (cached); none when nothing readable is stored, and
    // the next call looks again. LastSeasonLoad() tells a missing season from an unreadable one,
    // which stays where it is and is never saved over.
    std::shared_ptr<HockeySeason> GetSeason();
    SeasonLoad LastSeasonLoad() const { return season.LastLoad(); }
    void SaveSeason(bool saveGameDays);
    // Caches the season and saves it now, then, when asked, its game days. Failures reach the caller.
    void SaveSeason(const std::shared_ptr<HockeySeason>& season, bool saveGameDays);
    // Serialised now on the caller's thread and written on the saver's worker; the future carries
    // the failure.
    std::shared_future<void> SaveSeasonAsync(bool saveGameDays);
    // Replaces the cached season without saving it.
    void LoadGameSave(std::shared_ptr<HockeySeason> newSeason) { season.Set(std::move(newSeason)); }

    // The roster resource, read on first use: a club city (or "Free Agents") to its players. A
    // missing or malformed resource reads as none (the clubs are generated), with the reason logged.
    const ExistingPlayers& GetExistingPlayers();
    void ResetExistingPlayers() { existingPlayers.reset(); }

    // The cached unfinished game, else the stored one through the core container's saver.
    std::shared_ptr<HockeyGame> GetCurrentGame();
    // Fire and forget on the saver's worker; a save still being written drops a new one. No game
    // forgets the cached one and deletes the stored key, always.
    void SaveCurrentGame(std::shared_ptr<HockeyGame> game);
    void WaitForCurrentGameSave();
    bool IsCurrentGameSaveLocked() const { return currentGame.IsSaveLocked(); }

    // Forgets the cached season and game; the roster resource stays, storage is left as it is.
    void RestartGame();

    // Every player's line of that year, saved now. The coach's minor-team players, when the
    // caller has them, are filed under the coach's club.
    void SaveSeasonStatsHistory(const HockeySeason& season, int currentYear, const std::string& coachTeamId,
                                const std::vector<std::shared_ptr<HockeyPlayer>>& coachMinorPlayers = {});
    // The snapshot stored for that year; none when absent or unreadable.
    std::shared_ptr<HockeySeasonStatsHistory> GetSeasonStatsHistory(int year);
    static std::string SeasonStatsHistoryKey(int year);

    // Back to the first-use state (tests): no saver, nothing cached.
    void ResetForTests();

private:
    HockeyDataContainer();
    IDataSaver& Saver() const;

    SeasonStore<HockeySeason> season{"HockeyDataContainer"};
    std::shared_ptr<ExistingPlayers> existingPlayers;
    LiveGameStore<HockeyGame> currentGame{PREFS_CURRENT_GAME};
};

} // namespace VexoEngine20
