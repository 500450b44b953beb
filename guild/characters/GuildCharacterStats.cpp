/*
 * Adds the result of each finished quest to an avatar's running totals and hands those totals to
 * the archive. OnQuestFinished only ever adds, so it must be called once per quest.
 */
#include "guild/characters/GuildCharacterStats.h"

#include "guild/quests/QuestsStats.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildCharacterStats::Visit(Platform::Archive& a) {
    a.Field("QuestsPlayed", QuestsPlayed);
    a.Field("QuestsSuccess", QuestsSuccess);
    a.Field("DungeonsPlayed", DungeonsPlayed);
    a.Field("DungeonSuccess", DungeonSuccess);
    a.Field("QuestsWithFriendsPlayed", QuestsWithFriendsPlayed);
    a.Field("QuestsWithFriendsSuccess", QuestsWithFriendsSuccess);
    a.Field("MonstersKilled", MonstersKilled);
    a.Field("MonstersKilledWithPower", MonstersKilledWithPower);
    a.Field("MapRegionIdAndQuestsCount", MapRegionIdAndQuestsCount);
    a.Field("MapMonsterIdAndKilledCount", MapMonsterIdAndKilledCount);
}

void GuildCharacterStats::OnQuestFinished(const QuestsStats& stats, QuestType questType,
                                          const std::string& regionId, bool isWin) {
    QuestsPlayed += 1;
    if (isWin)
        QuestsSuccess += 1;
    MonstersKilled += stats.Kills;
    MonstersKilledWithPower += stats.KillsWithPower;
    // Coop and dungeon quests count here on top of the general totals; other types appear in the
    // general totals alone.
    if (questType == QuestType::Coop) {
        QuestsWithFriendsPlayed += 1;
        if (isWin)
            QuestsWithFriendsSuccess += 1;
    } else if (questType == QuestType::Dungeon) {
        DungeonsPlayed += 1;
        if (isWin)
            DungeonSuccess += 1;
    }
    // One per quest that met the kind, whatever the number of hits in it.
    for (const auto& [monsterId, hits] : stats.MapMonsterIdAndKills) {
        (void)hits;
        // Five kills of one kind in a quest add one here, while MonstersKilled takes the whole of
        // stats.Kills.
        MapMonsterIdAndKilledCount[monsterId] += 1;
    }
    // Regions count won quests, so a loss leaves this map untouched.
    if (isWin && !regionId.empty())
        MapRegionIdAndQuestsCount[regionId] += 1;
}

} // namespace Guild
