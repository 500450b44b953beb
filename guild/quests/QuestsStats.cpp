/*
 * Accumulates one avatar's hits, kills and damage over a quest run, split by power use, weapon tag
 * and monster. OnHit is the single writer of the counters besides the archive, and the getters
 * read the tag maps without changing them.
 */
#include "guild/quests/QuestsStats.h"

#include "guild/items/WeaponMetadata.h"
#include "guild/powers/GuildPower.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

void QuestsStats::Visit(Platform::Archive& a) {
    a.Field("Kills", Kills);
    a.Field("Hits", Hits);
    a.Field("Damages", Damages);
    a.Field("HitsWithPower", HitsWithPower);
    a.Field("KillsWithPower", KillsWithPower);
    a.Field("MapItemTagAndHits", MapItemTagAndHits);
    a.Field("MapItemTagAndKills", MapItemTagAndKills);
    a.Field("MapMonsterIdAndKills", MapMonsterIdAndKills);
}

void QuestsStats::OnHit(bool isKill, int32_t damage, const GuildPower* power, const WeaponMetadata* weapon,
                        const std::string& monsterId) {
    Hits += 1;
    // The sum is made in 64 bits and then capped: 2147483000 plus 1000 stays at 2147483647.
    Damages = Platform::SaturateToInt32(int64_t{Damages} + damage); // huge hits must not wrap the total
    if (isKill)
        Kills += 1;
    if (power) {
        HitsWithPower += 1;
        if (isKill)
            KillsWithPower += 1;
    }
    if (weapon) {
        ItemTags tag = weapon->MainTag;
        MapItemTagAndHits[tag] += 1;
        // Taking the reference creates the entry at 0 even without a kill, so both tag maps hold
        // the same tags.
        int32_t& kills = MapItemTagAndKills[tag];
        if (isKill)
            kills += 1;
    }
    MapMonsterIdAndKills[monsterId] += 1;
}

// A tag never hit has no entry; find gives null and the answer is 0, with nothing inserted.
int32_t QuestsStats::GetHitsWithItemTag(ItemTags tag) const {
    const int32_t* v = MapItemTagAndHits.find(tag);
    return v ? *v : 0;
}

int32_t QuestsStats::GetKillsWithItemTag(ItemTags tag) const {
    const int32_t* v = MapItemTagAndKills.find(tag);
    return v ? *v : 0;
}

} // namespace Guild
