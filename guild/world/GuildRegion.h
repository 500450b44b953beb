/*
 * Extends a place with a combat background and adventures. The tag is forwarded to the base so
 * that loading draws no fresh id.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "guild/quests/QuestAdventure.h"
#include "guild/world/GuildPlace.h"

namespace Guild {

class GuildRegion : public GuildPlace {
    VEXO_RECORD(GuildRegion)
    std::string CombatBackgroundSprite;
    std::vector<std::shared_ptr<QuestAdventure>> ListAdventures;

    GuildRegion() = default;
    explicit GuildRegion(Platform::LoadTag t) : GuildPlace(t) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
