#pragma once
// The baseball mode's process-wide store: the current season ("PREFS_SEASON") and the live game
// ("PREFS_CURRENT_GAME") in memory, loaded on first use, and the yearly statistics snapshots
// ("PREFS_SEASON_STATS_HISTORY_<year>"). Every key belongs to the current save slot.
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/core/IDataSaver.h"
#include "engine/sports/common/LiveGameStore.h"
#include "engine/sports/common/SeasonStore.h"

namespace VexoEngine20 {

class BaseballGame;
class BaseballSeason;
class BaseballSeasonStatsHistory;

class BaseballDataContainer {
public:
    static constexpr const char* PREFS_SEASON = SeasonStore<BaseballSeason>::PREFS_SEASON;
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";
    static inline const std::string PREFS_SEASON_STATS_HISTORY = "PREFS_SEASON_STATS_HISTORY_{0}";

    static BaseballDataContainer& Instance();

    // The saver of the season and the snapshots; the facade gives it the core container's saver.
    std::shared_ptr<IDataSaver> DataSaver;

    using SeasonLoad = VexoEngine20::SeasonLoad;

    // The cached season, else the stored one (cached); none when nothing readable is stored, and
    // the next call tries again. A stored season that cannot be read stays where it is and reads
    // as none (LastSeasonLoad() tells it from a missing one): the game stops rather than start
    // over, and no season save replaces that file while it is there.
    std::shared_ptr<BaseballSeason> GetSeason();
    SeasonLoad LastSeasonLoad() const { return season.LastLoad(); }
    // Where the saver keeps the season's file.
    static std::filesystem::path SeasonFile() { return SeasonStore<BaseballSeason>::File(); }
    void SaveSeason(bool saveGameDays);
    // Caches the season and saves it now; then, when asked, its game days (the season trims the
    // days it keeps in memory). The saver's failure reaches the caller; so does a stored season
    // that could not be read (std::runtime_error, nothing saved).
    void SaveSeason(const std::shared_ptr<BaseballSeason>& season, bool saveGameDays);
    // The same, serialised now on the caller's thread and written on the saver's worker: the
    // season may change as soon as this returns. The future carries the season's failure (also
    // none to save).
    std::shared_future<void> SaveSeasonAsync(bool saveGameDays);
    // Replaces the cached season without saving it.
    void LoadGameSave(std::shared_ptr<BaseballSeason> season);

    // The cached live game, else the stored one through the core container's saver.
    std::shared_ptr<BaseballGame> GetCurrentGame();
    // Fire and forget: the game is written on the saver's worker; a save still being written
    // skips a new one. No game forgets the cached one and deletes the stored key, always.
    void SaveCurrentGame(std::shared_ptr<BaseballGame> game);
    // Waits for the last live-game write (tests, shutdown).
    void WaitForCurrentGameSave();
    bool IsCurrentGameSaveLocked() const { return currentGame.IsSaveLocked(); }

    // Forgets the cached season and live game; storage is left as it is.
    void RestartGame();

    // A per-player snapshot of the season's teams for that year (the user's farm players under
    // his team), saved now.
    void SaveSeasonStatsHistory(const BaseballSeason& season, int currentYear, const std::string& coachTeamId);
    // The snapshot stored for that year; none when absent or unreadable. Not cached.
    std::shared_ptr<BaseballSeasonStatsHistory> GetSeasonStatsHistory(int year);
    // The same for a season played to its end: a stored history that cannot be read is kept aside
    // and reported, and one is made again from the season and saved, as when none is stored.
    std::shared_ptr<BaseballSeasonStatsHistory> GetSeasonStatsHistory(const BaseballSeason& ofSeason, int year,
                                                                      const std::string& coachTeamId);
    static std::string SeasonStatsHistoryKey(int year);

    // Back to the first-use state (tests): no saver, nothing cached.
    void ResetForTests();

private:
    BaseballDataContainer();
    static std::shared_ptr<BaseballSeasonStatsHistory> NewSeasonStatsHistory(const BaseballSeason& ofSeason, int year,
                                                                            const std::string& coachTeamId);
    IDataSaver& Saver() const;

    SeasonStore<BaseballSeason> season{"BaseballDataContainer"};
    LiveGameStore<BaseballGame> currentGame{PREFS_CURRENT_GAME};
};

} // namespace VexoEngine20
