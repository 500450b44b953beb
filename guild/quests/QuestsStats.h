#pragma once
#include <cstdint>
#include <string>

#include "guild/items/ItemTags.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace Guild {

class GuildPower;
class WeaponMetadata;

// One avatar's statistics in one quest run.
class QuestsStats : public Platform::Record {
    VEXO_RECORD(QuestsStats)
    int32_t Kills = 0;
    int32_t Hits = 0;
    int32_t Damages = 0;
    int32_t HitsWithPower = 0;
    int32_t KillsWithPower = 0;
    Platform::OrderedMap<ItemTags, int32_t> MapItemTagAndHits;
    Platform::OrderedMap<ItemTags, int32_t> MapItemTagAndKills;
    // Every hit landed on a monster kind, kill or not.
    Platform::OrderedMap<std::string, int32_t> MapMonsterIdAndKills;

    void Visit(Platform::Archive& a) override;

    void OnHit(bool isKill, int32_t damage, const GuildPower* power, const WeaponMetadata* weapon,
               const std::string& monsterId);
    int32_t GetHitsWithItemTag(ItemTags tag) const;
    int32_t GetKillsWithItemTag(ItemTags tag) const;
};

} // namespace Guild
