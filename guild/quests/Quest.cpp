/*
 * Records what happens in one run of a quest and turns it into a score. InitListParticipants comes
 * first, because it empties the previous run's data and creates the statistics objects. Power use
 * is then noted by character id, a combat can write through the map from ShareStatsMap, and
 * GetScore finally sums the statistics and weighs them against the number of monsters in the
 * steps.
 */
#include "guild/quests/Quest.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "guild/characters/GuildNpc.h"
#include "guild/members/GuildHuman.h"
#include "guild/powers/GuildPower.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

Quest::Quest() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void Quest::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Type", Type);
    a.Field("RegionId", RegionId);
    a.Field("ListSteps", ListSteps);
    a.Field("ListRewards", ListRewards);
    a.Field("MapCharacterIdAndUsedPowers", MapCharacterIdAndUsedPowers);
    a.Field("ListCoachParticipantHumanIds", ListCoachParticipantHumanIds);
    a.Field("VictoryText", VictoryText);
    a.Field("LossText", LossText);
    a.Field("MapCharacterIdAndStats", MapCharacterIdAndStats);
}

void Quest::InitListParticipants(const std::vector<std::shared_ptr<GuildHuman>>& listHumans) {
    ListCoachParticipantHumanIds.clear();
    MapCharacterIdAndUsedPowers = {};
    MapCharacterIdAndStats = {};
    ListCoachParticipantHumanIds.reserve(listHumans.size());
    MapCharacterIdAndStats.reserve(listHumans.size());
    for (const auto& human : listHumans) {
        if (!human) continue;
        ListCoachParticipantHumanIds.push_back(human->Id);
        // A human without a character is still listed as a participant but has no statistics, so
        // GetStatsForCharacterId returns null for an id not entered here.
        if (human->Character) MapCharacterIdAndStats[human->Character->Id] = std::make_shared<QuestsStats>();
    }
}

void Quest::CharacterUsesPower(const std::string& characterId, const std::string& powerId) {
    MapCharacterIdAndUsedPowers[characterId].push_back(powerId);
}

bool Quest::HasCharacterUsedPower(const GuildNpc& npc, const GuildPower& power) const {
    const auto* used = MapCharacterIdAndUsedPowers.find(npc.Id);
    return used && std::find(used->begin(), used->end(), power.Id) != used->end();
}

std::shared_ptr<QuestsStats> Quest::GetStatsForCharacterId(const std::string& characterId) const {
    const auto* stats = MapCharacterIdAndStats.find(characterId);
    return stats ? *stats : nullptr;
}

int32_t Quest::CountMonsters() const {
    int64_t count = 0;
    for (const auto& step : ListSteps)
        if (step) count += static_cast<int64_t>(step->ListMonstersIds.size());
    return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}

int32_t Quest::GetScore(bool isWin) const {
    int64_t hits = 0, hitsWithPower = 0, killsWithPower = 0;
    for (const auto& [id, stats] : MapCharacterIdAndStats) {
        if (!stats) continue;
        hits += stats->Hits;
        hitsWithPower += stats->HitsWithPower;
        killsWithPower += stats->KillsWithPower;
    }
    const int32_t monsters = CountMonsters();
    // The average hits per monster are taken from 50, not below 0: 30 hits on 10 monsters give 47.
    // A quest without monsters gets 0, which also avoids dividing by zero.
    const double efficiency =
        monsters == 0 ? 0.0 : std::max(0.0, 50.0 - static_cast<double>(hits) / static_cast<double>(monsters));
    // With efficiency 47, 25 hits with powers and 5 kills with powers, the sum is 7 + 10 + 94 =
    // 111; a loss halves it to 55.
    int64_t raw = int64_t{Platform::TruncateToInt(0.3 * static_cast<double>(hitsWithPower))} + 2 * killsWithPower +
                  Platform::TruncateToInt(2.0 * efficiency);
    if (!isWin) raw /= 2;
    return static_cast<int32_t>(std::clamp<int64_t>(raw, 0, 250));
}

std::shared_ptr<CharacterStatsMap> Quest::ShareStatsMap(const std::shared_ptr<Quest>& quest) {
    if (!quest) return nullptr;
    // This shared_ptr points at the map but shares ownership of the whole quest, so the map cannot
    // outlive the object it is a member of.
    return std::shared_ptr<CharacterStatsMap>(quest, &quest->MapCharacterIdAndStats);
}

} // namespace Guild
