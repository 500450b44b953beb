#include "engine/sports/basketball/text/BasketballPersonaEngine.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/IStringProvider.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"

namespace VexoEngine20 {

void BasketballPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

void BasketballPersonaEngine::AddDpoyMessage(const IStringProvider& stringProvider, const BasketballPlayer& player,
                                             const BasketballTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, SportData().listDpoyMessages,
                            stringProvider.GetString(DPOY_SUBJECT_KEY), postmanEngine, false);
}

} // namespace VexoEngine20
