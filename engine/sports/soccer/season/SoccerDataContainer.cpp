#include "engine/sports/soccer/season/SoccerDataContainer.h"

#include <exception>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"

namespace VexoEngine20 {

SoccerDataContainer& SoccerDataContainer::Instance() {
    static SoccerDataContainer instance;
    return instance;
}

const SoccerGameMetadata& SoccerDataContainer::GetGameMetadata() {
    if (!gameMetadata) gameMetadata = SoccerGameMetadata::LoadOrBuiltIn();
    return *gameMetadata;
}

const SoccerInGameMessages& SoccerDataContainer::GetInGameMessages() {
    if (!inGameMessages) inGameMessages = SoccerInGameMessages::LoadOrBuiltIn();
    return *inGameMessages;
}

const SoccerGoalMetadatas& SoccerDataContainer::GetGoalMetadatas() {
    if (!goalMetadatas) {
        try {
            goalMetadatas = SoccerGoalMetadatas::Load();
        } catch (const std::exception& e) {
            Logger::LogWarning(std::string("Soccer goals: no favourite-player goal templates: ") + e.what());
            goalMetadatas = std::make_shared<SoccerGoalMetadatas>();
        }
    }
    return *goalMetadatas;
}

std::shared_ptr<const SoccerTeamData> SoccerDataContainer::GetSoccerTeamData() const {
    return std::dynamic_pointer_cast<const SoccerTeamData>(DataContainer::Instance().GetTeamData());
}

void SoccerDataContainer::ResetForTests() {
    currentGame.Reset();
    gameMetadata.reset();
    inGameMessages.reset();
    goalMetadatas.reset();
}

} // namespace VexoEngine20
