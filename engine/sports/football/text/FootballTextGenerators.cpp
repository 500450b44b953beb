/*
 * Builds the set of factories that create football's text engines and registers it under the
 * football game type. The inbox and feed come from the shared template helper, while the article
 * writer and the endless story get their own lambdas because each must be given its data before
 * use.
 */
#include "engine/sports/football/text/FootballTextGenerators.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/sports/football/season/FootballNeverendingEngine.h"
#include "engine/sports/football/text/FootballPersonaEngine.h"
#include "engine/sports/football/text/FootballPostmanEngine.h"
#include "engine/sports/football/text/FootballTreskoEngine.h"
#include "engine/text/articles/TreskoData.h"

namespace VexoEngine20 {

void RegisterFootballTextGenerators() {
    auto row = DataContainer::MakeTextGeneratorFactories<FootballPostmanEngine, FootballPersonaEngine>();
    row.CreateTresko = [] {
        // Held by its concrete type for the Init call and converted to the interface on return.
        // The article data is requested when the factory runs, not at registration.
        auto engine = std::make_shared<FootballTreskoEngine>();
        engine->Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        return std::shared_ptr<ITreskoEngine>(engine);
    };
    row.CreateNeverending = [] {
        auto story = std::make_shared<FootballNeverendingEngine>();
        story->Init(NeverendingData::Load());
        return std::shared_ptr<INeverendingEngine>(story);
    };
    DataContainer::SetTextGeneratorFactories(DataContainer::GameType::Football, row);
}

} // namespace VexoEngine20
