#pragma once
#include <future>
#include <memory>
#include <string>

#include "engine/core/IDataSaver.h"
#include "engine/sports/common/LiveGameStore.h"
#include "engine/sports/common/SeasonStore.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/roster/FootballTeam.h"

namespace VexoEngine20 {

class FootballFieldPersonaEngine;
class FootballSeason;
class IFootballOnFieldPersonaEngine;

// The football mode's process-wide store: the current season ("PREFS_SEASON"), the live game
// ("PREFS_CURRENT_GAME"), the play catalogue and the one play-by-play engine every game shares.
class FootballDataContainer {
public:
    static constexpr const char* PREFS_SEASON = SeasonStore<FootballSeason>::PREFS_SEASON;
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";
    static constexpr int32_t LOGOS_LENGTH = 40;
    using SeasonLoad = VexoEngine20::SeasonLoad;

    static FootballDataContainer& Instance();

    // The saver of the season; the facade gives it the core container's saver.
    std::shared_ptr<IDataSaver> DataSaver;

    // The cached season, else the stored one (cached); none when nothing readable is stored.
    // LastSeasonLoad() tells a missing season from an unreadable one, which is never saved over.
    std::shared_ptr<FootballSeason> GetSeason();
    SeasonLoad LastSeasonLoad() const { return season.LastLoad(); }
    static std::filesystem::path SeasonFile() { return SeasonStore<FootballSeason>::File(); }
    void SaveSeason(bool saveGameDays);
    // Caches the season and saves it now, then, when asked, its game days. Failures reach the caller.
    void SaveSeason(const std::shared_ptr<FootballSeason>& season, bool saveGameDays);
    // Serialised now and written on the saver's worker; the future carries the failure.
    std::shared_future<void> SaveSeasonAsync(bool saveGameDays);
    // Replaces the cached season without saving it.
    void LoadGameSave(std::shared_ptr<FootballSeason> newSeason) { season.Set(std::move(newSeason)); }

    // The catalogue read from "Data/strategies" on first use; the built-in playbook (with a
    // logged reason) when the file is missing or bad.
    const FootballGameStrategies& GetGameStrategies();
    void SetGameStrategies(std::shared_ptr<FootballGameStrategies> strategies) { gameStrategies = std::move(strategies); }

    // The cached live game, else the one stored (none when nothing usable is).
    std::shared_ptr<FootballGame> GetCurrentGame() { return currentGame.Get(); }
    // Saves the live game on the saver's worker; skipped while the last save is written. No game
    // deletes the stored one.
    void SaveCurrentGame(std::shared_ptr<FootballGame> game) { currentGame.Save(std::move(game)); }
    void WaitForCurrentGameSave() { currentGame.Wait(); }
    bool IsCurrentGameSaveLocked() const { return currentGame.IsSaveLocked(); }

    // The prepared players by team ("Free Agents" among them), read from its resource on first use;
    // a missing or malformed resource reads as none, with the reason logged.
    using ExistingPlayers = FootballTeam::ExistingPlayers;
    static constexpr const char EXISTING_PLAYERS_PATH[] = "Data/FootballPlayers";
    const ExistingPlayers& getExistingPlayers();
    // The resource read and checked: an unsound catalogue fails naming the file and the member.
    static std::shared_ptr<ExistingPlayers> LoadExistingPlayers(std::string_view resourcePath);
    void ResetExistingPlayers() { existingPlayers.reset(); }

    // The engine, created and initialised on first use.
    IFootballOnFieldPersonaEngine* getOnFieldPersonaEngine();

    // Forgets the cached season and current game; the read-only caches stay.
    void RestartGame() {
        currentGame.Reset();
        season.Forget();
    }
    void ResetForTests();

private:
    FootballDataContainer() = default;
    IDataSaver& Saver() const;

    SeasonStore<FootballSeason> season{"FootballDataContainer"};

    std::shared_ptr<FootballGameStrategies> gameStrategies;
    std::shared_ptr<ExistingPlayers> existingPlayers;
    std::shared_ptr<FootballFieldPersonaEngine> fieldPersonaEngine;
    LiveGameStore<FootballGame> currentGame{PREFS_CURRENT_GAME};
};

} // namespace VexoEngine20
