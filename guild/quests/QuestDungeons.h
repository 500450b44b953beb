#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/quests/Quest.h"
#include "platform/serialization/Record.h"

namespace Guild {

// One authored quest of a campaign. Its quest is shared configuration: a run plays a copy.
class QuestDungeon : public Platform::Record {
    VEXO_RECORD(QuestDungeon)
    std::string Id;
    std::string Name;
    std::string Description;
    std::string BackgroundSprite;
    std::string ForegroundSprite;
    int32_t MinMembersCount = 0; // authored, read by no rule
    int32_t MinGuildPower = 0;   // authored, read by no rule
    int32_t RecommendedPowerLevel = 0; // sets the prize of the rival dungeon ranking
    std::shared_ptr<Guild::Quest> Quest;

    QuestDungeon(); // fresh short id
    explicit QuestDungeon(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

// A campaign: the main quest line or the weekly dungeons.
class QuestDungeons : public Platform::Record {
    VEXO_RECORD(QuestDungeons)
    std::string Id;
    std::string Name;
    std::vector<std::shared_ptr<QuestDungeon>> ListDungeons;

    QuestDungeons(); // fresh short id
    explicit QuestDungeons(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // The entry whose quest has this id, or none.
    std::shared_ptr<const QuestDungeon> FindByQuestId(const std::string& questId) const;
};

} // namespace Guild
