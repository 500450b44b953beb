/*
 * Saves and loads the campaign records field by field and finds the entry that holds a given
 * quest.
 */
#include "guild/quests/QuestDungeons.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void QuestDungeons::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("ListDungeons", ListDungeons);
}

// A newly made entry gets its id here; the load constructor draws none and leaves Id to Visit.
QuestDungeon::QuestDungeon() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void QuestDungeon::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("BackgroundSprite", BackgroundSprite);
    a.Field("ForegroundSprite", ForegroundSprite);
    a.Field("MinMembersCount", MinMembersCount);
    a.Field("MinGuildPower", MinGuildPower);
    a.Field("RecommendedPowerLevel", RecommendedPowerLevel);
    a.Field("Quest", Quest);
}

QuestDungeons::QuestDungeons() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

std::shared_ptr<const QuestDungeon> QuestDungeons::FindByQuestId(const std::string& questId) const {
    // Entries without a quest are passed over, and if several share the quest id, the first in
    // list order wins.
    for (const auto& d : ListDungeons)
        if (d && d->Quest && d->Quest->Id == questId) return d;
    return nullptr;
}

} // namespace Guild
