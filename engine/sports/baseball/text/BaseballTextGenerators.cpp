/*
 * Builds one set of text factories from the baseball inbox and feed engines, stores it under the
 * baseball game type, and then registers the display helper in the same call.
 */
#include "engine/sports/baseball/text/BaseballTextGenerators.h"

#include "engine/core/DataContainer.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/sports/baseball/text/BaseballPlayerUiHelper.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"

namespace VexoEngine20 {

void RegisterBaseballTextGenerators() {
    auto row = DataContainer::MakeTextGeneratorFactories<BaseballPostmanEngine, BaseballPersonaEngine>();
    DataContainer::SetTextGeneratorFactories(DataContainer::GameType::Baseball, row);
    BaseballPlayerUiHelper::Register();
}

} // namespace VexoEngine20
