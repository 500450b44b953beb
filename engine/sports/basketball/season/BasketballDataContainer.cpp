#include "engine/sports/basketball/season/BasketballDataContainer.h"

#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"

namespace VexoEngine20 {

BasketballDataContainer& BasketballDataContainer::Instance() {
    static BasketballDataContainer instance;
    return instance;
}

std::shared_ptr<BasketballGame> BasketballDataContainer::GetCurrentGame() { return currentGame.Get(); }

void BasketballDataContainer::SaveCurrentGame(std::shared_ptr<BasketballGame> game) { currentGame.Save(std::move(game)); }

void BasketballDataContainer::WaitForCurrentGameSave() { currentGame.Wait(); }

void BasketballDataContainer::RestartGame() { currentGame.Reset(); }

void BasketballDataContainer::InitFieldPersonaEngine(const std::shared_ptr<PersonaCourtSamples>& samples) {
    if (!samples || fieldPersonaEngine) return;
    fieldPersonaEngine = std::make_shared<OnCourtPersonaEngine>();
    fieldPersonaEngine->Init(samples);
}

void BasketballDataContainer::LoadFieldPersonaEngine() {
    if (!fieldPersonaEngine) InitFieldPersonaEngine(PersonaCourtSamples::LoadOrBuiltIn());
}

void BasketballDataContainer::ResetForTests() {
    currentGame.Reset();
    GameStrategies.reset();
    fieldPersonaEngine.reset();
}

} // namespace VexoEngine20
