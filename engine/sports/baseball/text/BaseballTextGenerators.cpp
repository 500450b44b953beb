#include "engine/sports/baseball/text/BaseballTextGenerators.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/sports/baseball/season/BaseballNeverendingEngine.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/sports/baseball/text/BaseballPlayerUiHelper.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"
#include "engine/text/articles/TreskoData.h"

namespace VexoEngine20 {

void RegisterBaseballTextGenerators() {
    auto row = DataContainer::MakeTextGeneratorFactories<BaseballPostmanEngine, BaseballPersonaEngine>();
    row.CreateTresko = [] {
        auto writer = std::make_shared<BaseballTreskoEngine>();
        writer->Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        return std::shared_ptr<ITreskoEngine>(writer);
    };
    row.CreateNeverending = [] {
        auto story = std::make_shared<BaseballNeverendingEngine>();
        story->Init(NeverendingData::Load());
        return std::shared_ptr<INeverendingEngine>(story);
    };
    DataContainer::SetTextGeneratorFactories(DataContainer::GameType::Baseball, row);
    BaseballPlayerUiHelper::Register();
}

} // namespace VexoEngine20
