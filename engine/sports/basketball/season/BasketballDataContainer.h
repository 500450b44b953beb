#pragma once
// The basketball mode's process-wide store: the current season ("PREFS_SEASON") and the live game
// ("PREFS_CURRENT_GAME") in memory, loaded on first use; the prepared players of "Data/players";
// and the two assets the facade hands over, the game strategies and the on-court commentary
// engine. Every key belongs to the current save slot.
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/IDataSaver.h"
#include "engine/sports/basketball/game/BasketballGameStrategy.h"
#include "engine/sports/basketball/text/IOnCourtPersonaEngine.h"
#include "engine/sports/common/LiveGameStore.h"
#include "engine/sports/common/SeasonStore.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class BasketballGame;
class BasketballPlayer;
class BasketballSeason;

class BasketballDataContainer {
public:
    static inline const std::string PREFS_SEASON = SeasonStore<BasketballSeason>::PREFS_SEASON;
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";
    static constexpr const char PLAYERS_RESOURCE[] = "Data/players";
    // The prepared players' key of the unsigned ones.
    static constexpr const char FREE_AGENTS_KEY[] = "Free Agents";

    using ExistingPlayers = Platform::OrderedMap<std::string, std::vector<std::shared_ptr<BasketballPlayer>>>;

    static BasketballDataContainer& Instance();

    // The saver of the season; the facade gives it the core container's saver.
    std::shared_ptr<IDataSaver> DataSaver;
    std::shared_ptr<BasketballGameStrategies> GameStrategies;

    using SeasonLoad = VexoEngine20::SeasonLoad;
    // The cached season, else the stored one (cached); none when nothing readable is stored, and
    // the next call tries again. A stored season that cannot be read stays where it is and reads
    // as none (LastSeasonLoad() tells it from a missing one), and no season save replaces it.
    std::shared_ptr<BasketballSeason> GetSeason();
    SeasonLoad LastSeasonLoad() const { return season.LastLoad(); }
    static std::filesystem::path SeasonFile() { return SeasonStore<BasketballSeason>::File(); }
    void SaveSeason(bool saveGameDays);
    // Caches the season and saves it now; then, when asked, its cached game days. The saver's
    // failure reaches the caller; so does a stored season that could not be read (nothing saved).
    void SaveSeason(const std::shared_ptr<BasketballSeason>& season, bool saveGameDays);
    // The same, serialised now on the caller's thread and written on the saver's worker; the
    // future carries the failure (also no season to save).
    std::shared_future<void> SaveSeasonAsync(bool saveGameDays);
    // Replaces the cached season without saving it.
    void LoadGameSave(std::shared_ptr<BasketballSeason> season);

    // The cached live game, else the one stored through the engine's saver (none when nothing is).
    std::shared_ptr<BasketballGame> GetCurrentGame();
    // Saves the live game: serialised now, on the caller's thread, and written on the saver's
    // worker; returns at once. A save still being written skips a new one. No game forgets the
    // cached one and deletes the stored key through the same worker, even while a save runs.
    void SaveCurrentGame(std::shared_ptr<BasketballGame> game);
    // Waits for the last live-game save (tests and shutdown).
    void WaitForCurrentGameSave();
    bool IsCurrentGameSaveLocked() const { return currentGame.IsSaveLocked(); }
    // Forgets the cached season and live game; the prepared players, strategies and commentary
    // engine stay.
    void RestartGame();

    // The prepared players by team city ("Free Agents" for the unsigned), read once and kept.
    // Callers copy a player before giving him to a team. A missing or damaged resource throws,
    // naming the file and the member at fault.
    std::shared_ptr<const ExistingPlayers> getExistingPlayers();
    // The next use reads the resource again.
    void ResetExistingPlayers();
    // Read and checked from a resource path, not cached.
    static std::shared_ptr<ExistingPlayers> LoadExistingPlayers(std::string_view resourcePath);

    void InitFieldPersonaEngine(const std::shared_ptr<PersonaCourtSamples>& samples);
    // The engine from the authored samples (the built-in lines when the file is missing or bad),
    // unless one exists already.
    void LoadFieldPersonaEngine();
    IOnCourtPersonaEngine* getOnFieldPersonaEngine() const { return fieldPersonaEngine.get(); }

    // Back to the first-use state (tests): no saver, season, live game, players, strategies or
    // commentary engine.
    void ResetForTests();

private:
    BasketballDataContainer() = default;
    IDataSaver& Saver() const;

    SeasonStore<BasketballSeason> season{"BasketballDataContainer"};
    std::shared_ptr<const ExistingPlayers> listExistingPlayers;
    std::shared_ptr<IOnCourtPersonaEngine> fieldPersonaEngine;
    LiveGameStore<BasketballGame> currentGame{PREFS_CURRENT_GAME};
};

} // namespace VexoEngine20
