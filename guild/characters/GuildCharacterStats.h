#pragma once
#include <cstdint>
#include <string>

#include "guild/quests/QuestType.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace Guild {

class QuestsStats;

// An avatar's lifetime statistics, on which triumphs are measured.
class GuildCharacterStats : public Platform::Record {
    VEXO_RECORD(GuildCharacterStats)
    int32_t QuestsPlayed = 0;
    int32_t QuestsSuccess = 0;
    int32_t DungeonsPlayed = 0;
    int32_t DungeonSuccess = 0;
    int32_t QuestsWithFriendsPlayed = 0;
    int32_t QuestsWithFriendsSuccess = 0;
    int32_t MonstersKilled = 0;
    int32_t MonstersKilledWithPower = 0;
    Platform::OrderedMap<std::string, int32_t> MapRegionIdAndQuestsCount;
    Platform::OrderedMap<std::string, int32_t> MapMonsterIdAndKilledCount; // quests that met the kind

    void Visit(Platform::Archive& a) override;

    // regionId empty: the quest was played in no region.
    void OnQuestFinished(const QuestsStats& stats, QuestType questType, const std::string& regionId,
                         bool isWin);
};

} // namespace Guild
