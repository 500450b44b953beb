#include "engine/sports/basketball/text/BasketballTextGenerators.h"

#include <exception>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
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
        // The asset holds the story's settings; its texts come from their own resource. A broken
        // one is logged and the story says so when it first needs a text.
        auto data = NeverendingData::Load();
        try {
            if (data) data->ImportFromJson();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        story->Init(data);
        return std::shared_ptr<INeverendingEngine>(story);
    };
    DataContainer::SetTextGeneratorFactories(DataContainer::GameType::Basketball, row);
}

} // namespace VexoEngine20
