#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/combat/GuildCombat.h"
#include "guild/config/GuildReward.h"
#include "guild/quests/QuestStep.h"
#include "guild/quests/QuestType.h"
#include "guild/quests/QuestsStats.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace Guild {

class GuildHuman;
class GuildNpc;
class GuildPower;

// A quest: its steps and rewards, and the state of one run (participants, powers used, each
// avatar's statistics). An authored quest is reused by every run; each run starts with
// InitListParticipants, which resets the run fields.
class Quest : public Platform::Record {
    VEXO_RECORD(Quest)
    std::string Id;
    std::string Name;
    QuestType Type = QuestType::Secondary;
    std::string RegionId; // empty: played in no region
    std::vector<std::shared_ptr<QuestStep>> ListSteps;
    std::vector<std::shared_ptr<GuildReward>> ListRewards; // paid for the whole quest
    Platform::OrderedMap<std::string, std::vector<std::string>> MapCharacterIdAndUsedPowers;
    std::vector<std::string> ListCoachParticipantHumanIds; // in participation order
    std::string VictoryText;
    std::string LossText;
    CharacterStatsMap MapCharacterIdAndStats;

    Quest(); // fresh short id
    explicit Quest(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    void InitListParticipants(const std::vector<std::shared_ptr<GuildHuman>>& listHumans);
    void CharacterUsesPower(const std::string& characterId, const std::string& powerId);
    bool HasCharacterUsedPower(const GuildNpc& npc, const GuildPower& power) const;
    std::shared_ptr<QuestsStats> GetStatsForCharacterId(const std::string& characterId) const;
    // 0 to 250: power use and kills with powers, and few hits per monster; halved on a loss.
    int32_t GetScore(bool isWin) const;

    // The run's statistics map for a combat to write into; it keeps the quest alive, and stays
    // the quest's own map when a later run resets it.
    static std::shared_ptr<CharacterStatsMap> ShareStatsMap(const std::shared_ptr<Quest>& quest);
    int32_t CountMonsters() const;
};

} // namespace Guild
