#include "engine/sports/basketball/text/BasketballTextGenerators.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/sports/basketball/season/BasketNeverendingEngine.h"
#include "engine/sports/basketball/text/BasketballPersonaEngine.h"
#include "engine/sports/basketball/text/BasketballPostmanEngine.h"
#include "engine/sports/basketball/text/BasketballTreskoEngine.h"
#include "engine/text/articles/TreskoData.h"

namespace VexoEngine20 {

void RegisterBasketballTextGenerators() {
    auto row = DataContainer::MakeTextGeneratorFactories<BasketballPostmanEngine, BasketballPersonaEngine>();
    row.CreateTresko = [] {
        auto engine = std::make_shared<BasketballTreskoEngine>();
        engine->Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        return std::shared_ptr<ITreskoEngine>(engine);
    };
    row.CreateNeverending = [] {
        auto story = std::make_shared<BasketNeverendingEngine>();
        story->Init(NeverendingData::Load());
        return std::shared_ptr<INeverendingEngine>(story);
    };
    DataContainer::SetTextGeneratorFactories(DataContainer::GameType::Basketball, row);
}

} // namespace VexoEngine20
