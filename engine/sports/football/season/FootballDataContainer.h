#pragma once
#include <memory>
#include <string>

#include "engine/sports/common/LiveGameStore.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/game/FootballGameStrategy.h"

namespace VexoEngine20 {

class FootballFieldPersonaEngine;
class IFootballOnFieldPersonaEngine;

// The football mode's process-wide store: the live game ("PREFS_CURRENT_GAME"), the play
// catalogue and the one play-by-play engine every game shares.
class FootballDataContainer {
public:
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";

    static FootballDataContainer& Instance();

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

    // The engine, created and initialised on first use.
    IFootballOnFieldPersonaEngine* getOnFieldPersonaEngine();

    // Drops the cached season state and current game.
    void RestartGame() { currentGame.Reset(); }
    void ResetForTests();

private:
    FootballDataContainer() = default;

    std::shared_ptr<FootballGameStrategies> gameStrategies;
    std::shared_ptr<FootballFieldPersonaEngine> fieldPersonaEngine;
    LiveGameStore<FootballGame> currentGame{PREFS_CURRENT_GAME};
};

} // namespace VexoEngine20
