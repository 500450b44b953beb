#include "engine/sports/football/season/FootballDataContainer.h"

#include "engine/sports/football/text/FootballFieldPersonaEngine.h"

namespace VexoEngine20 {

FootballDataContainer& FootballDataContainer::Instance() {
    static FootballDataContainer instance;
    return instance;
}

const FootballGameStrategies& FootballDataContainer::GetGameStrategies() {
    if (!gameStrategies) gameStrategies = FootballGameStrategies::LoadOrBuiltIn();
    return *gameStrategies;
}

IFootballOnFieldPersonaEngine* FootballDataContainer::getOnFieldPersonaEngine() {
    if (!fieldPersonaEngine) {
        fieldPersonaEngine = std::make_shared<FootballFieldPersonaEngine>();
        fieldPersonaEngine->Init();
    }
    return fieldPersonaEngine.get();
}

void FootballDataContainer::ResetForTests() {
    currentGame.Reset();
    gameStrategies.reset();
    fieldPersonaEngine.reset();
}

} // namespace VexoEngine20
