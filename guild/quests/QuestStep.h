#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/characters/GuildNpc.h"
#include "guild/config/GuildReward.h"
#include "guild/monsters/QuestMonsterModifier.h"
#include "guild/powers/PowerTag.h"
#include "platform/serialization/Record.h"

namespace Guild {

enum class QuestStepType : int32_t { Dialogue = 0, Combat = 1, PlotIntroduction = 2, PlotConclusion = 3, Rest = 4, Trap = 5 };

// One answer to a trap: a check of one statistic against a difficulty, and what follows.
class QuestTrapChoice : public Platform::Record {
    VEXO_RECORD(QuestTrapChoice)
    std::string Label;
    GuildNpc::CheckType CheckType = GuildNpc::CheckType::Attack;
    int32_t DifficultyCheck = 0;
    std::string SuccessText;
    std::vector<std::shared_ptr<GuildReward>> ListSuccessRewards;
    std::string FailureText;
    std::vector<std::shared_ptr<GuildReward>> ListFailureRewards;
    // Authored but read by no rule.
    bool HasConditions = false;
    std::vector<PowerTag> ListConditionPowerTags;

    void Visit(Platform::Archive& a) override;
};

class QuestTrap : public Platform::Record {
    VEXO_RECORD(QuestTrap)
    std::vector<std::shared_ptr<QuestTrapChoice>> ListChoices;

    void Visit(Platform::Archive& a) override;
};

// One step of a quest. Generated quests hold only dialogue and combat steps; rests and traps
// come from authored quests.
class QuestStep : public Platform::Record {
    VEXO_RECORD(QuestStep)
    using QuestStepType = Guild::QuestStepType;

    QuestStepType Type = QuestStepType::Dialogue;
    std::string DialogText;
    std::vector<std::string> ListMonstersIds; // minions first
    std::vector<std::shared_ptr<QuestMonsterModifier>> ListMonsterModifiers; // by monster position
    int32_t MinHeal = 1;
    int32_t MaxHeal = 1;
    std::shared_ptr<QuestTrap> Trap;
    std::vector<std::shared_ptr<GuildReward>> ListRewards; // paid when the step is finished

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
