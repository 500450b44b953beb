#pragma once
#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "engine/sports/basketball/game/BasketballGameStrategy.h"

namespace VexoEngine20 {

class BasketballGame;
class IOnCourtPersonaEngine;
class PersonaCourtSamples;

// The basketball mode's process-wide store: the live game, the game strategies and the on-court
// commentary engine.
class BasketballDataContainer {
public:
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";

    static BasketballDataContainer& Instance();

    std::shared_ptr<BasketballGameStrategies> GameStrategies;

    // The cached live game, else the one stored through the engine's saver (none when nothing is).
    std::shared_ptr<BasketballGame> GetCurrentGame();
    // Saves the live game on a worker and returns at once; a save already running skips a new one.
    // No game forgets the cached one and deletes the stored key, even while a save runs.
    void SaveCurrentGame(std::shared_ptr<BasketballGame> game);
    // Waits for the last live-game save (tests and shutdown).
    void WaitForCurrentGameSave();
    bool IsCurrentGameSaveLocked() const { return isCurrentGameSaveLocked.load(); }
    void RestartGame() { currentGame.reset(); }

    void InitFieldPersonaEngine(const std::shared_ptr<PersonaCourtSamples>& samples);
    // The engine from the authored samples (the built-in lines when the file is missing or bad),
    // unless one exists already.
    void LoadFieldPersonaEngine();
    IOnCourtPersonaEngine* getOnFieldPersonaEngine() const { return fieldPersonaEngine.get(); }

private:
    BasketballDataContainer() = default;

    std::shared_ptr<IOnCourtPersonaEngine> fieldPersonaEngine;
    std::shared_ptr<BasketballGame> currentGame;
    std::atomic<bool> isCurrentGameSaveLocked{false};
    std::shared_future<void> saveTask;
    std::shared_future<void> deleteTask;
};

} // namespace VexoEngine20
