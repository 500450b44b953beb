#pragma once
#include <memory>
#include <string>

#include "engine/sports/basketball/game/BasketballGameStrategy.h"
#include "engine/sports/basketball/text/IOnCourtPersonaEngine.h"
#include "engine/sports/common/LiveGameStore.h"

namespace VexoEngine20 {

class BasketballGame;

// The basketball mode's process-wide store: the live game, the game strategies and the on-court
// commentary engine.
class BasketballDataContainer {
public:
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";

    static BasketballDataContainer& Instance();

    std::shared_ptr<BasketballGameStrategies> GameStrategies;

    // The cached live game, else the one stored through the engine's saver (none when nothing is).
    std::shared_ptr<BasketballGame> GetCurrentGame();
    // Saves the live game: serialised now, on the caller's thread, and written on the saver's
    // worker; returns at once. A save still being written skips a new one. No game forgets the
    // cached one and deletes the stored key through the same worker, even while a save runs.
    void SaveCurrentGame(std::shared_ptr<BasketballGame> game);
    // Waits for the last live-game save (tests and shutdown).
    void WaitForCurrentGameSave();
    bool IsCurrentGameSaveLocked() const { return currentGame.IsSaveLocked(); }
    void RestartGame();

    void InitFieldPersonaEngine(const std::shared_ptr<PersonaCourtSamples>& samples);
    // The engine from the authored samples (the built-in lines when the file is missing or bad),
    // unless one exists already.
    void LoadFieldPersonaEngine();
    IOnCourtPersonaEngine* getOnFieldPersonaEngine() const { return fieldPersonaEngine.get(); }

    // Back to the first-use state (tests): no live game, strategies or commentary engine.
    void ResetForTests();

private:
    BasketballDataContainer() = default;

    std::shared_ptr<IOnCourtPersonaEngine> fieldPersonaEngine;
    LiveGameStore<BasketballGame> currentGame{PREFS_CURRENT_GAME};
};

} // namespace VexoEngine20
