#include "engine/sports/basketball/season/BasketballDataContainer.h"

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"

namespace VexoEngine20 {

BasketballDataContainer& BasketballDataContainer::Instance() {
    static BasketballDataContainer instance;
    return instance;
}

std::shared_ptr<BasketballGame> BasketballDataContainer::GetCurrentGame() {
    if (currentGame) return currentGame;
    auto saver = DataContainer::Instance().DataSaver;
    if (!saver) return nullptr;
    std::shared_ptr<BasketballGame> loaded;
    if (saver->TryLoad(PREFS_CURRENT_GAME, loaded, true)) currentGame = loaded;
    return currentGame;
}

void BasketballDataContainer::SaveCurrentGame(std::shared_ptr<BasketballGame> game) {
    if (isCurrentGameSaveLocked.load() && game) return;
    auto saver = DataContainer::Instance().DataSaver;
    if (!game) {
        currentGame.reset();
        if (saver) saver->Delete(PREFS_CURRENT_GAME, true);
        return;
    }
    currentGame = game;
    if (!saver) return;
    isCurrentGameSaveLocked = true;
    saveTask = std::async(std::launch::async, [this, saver, game] {
                   try {
                       saver->Save(PREFS_CURRENT_GAME, game, true);
                   } catch (const std::exception& e) {
                       Logger::LogWarning(std::string("Live game not saved: ") + e.what());
                   }
                   isCurrentGameSaveLocked = false;
               }).share();
}

void BasketballDataContainer::WaitForCurrentGameSave() {
    if (saveTask.valid()) saveTask.wait();
}

void BasketballDataContainer::InitFieldPersonaEngine(const std::shared_ptr<PersonaCourtSamples>& samples) {
    if (!samples || fieldPersonaEngine) return;
    fieldPersonaEngine = std::make_shared<OnCourtPersonaEngine>();
    fieldPersonaEngine->Init(samples);
}

void BasketballDataContainer::LoadFieldPersonaEngine() {
    if (!fieldPersonaEngine) InitFieldPersonaEngine(PersonaCourtSamples::LoadOrBuiltIn());
}

} // namespace VexoEngine20
