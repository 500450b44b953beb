#include "engine/sports/soccer/text/SoccerTextGenerators.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/sports/soccer/text/SoccerPostmanEngine.h"
#include "engine/sports/soccer/text/SoccerTreskoEngine.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/PersonaData.h"

namespace VexoEngine20 {

void SoccerPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

void RegisterSoccerTextGenerators() {
    auto row = DataContainer::MakeTextGeneratorFactories<SoccerPostmanEngine, SoccerPersonaEngine>();
    row.CreateTresko = [] {
        auto engine = std::make_shared<SoccerTreskoEngine>();
        engine->Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        return std::shared_ptr<ITreskoEngine>(engine);
    };
    row.CreateNeverending = [] { return std::shared_ptr<INeverendingEngine>(std::make_shared<SoccerNeverendingEngine>()); };
    DataContainer::SetTextGeneratorFactories(DataContainer::GameType::Soccer, row);
}

} // namespace VexoEngine20
