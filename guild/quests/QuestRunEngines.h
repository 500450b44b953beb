#pragma once
#include "guild/quests/QuestRunner.h"

namespace Guild {

// What a run of one of the player's quests tells the engines the runner does not own, as the
// quest screen does: the personality engine, the guild feed and the rival guilds at a dungeon's
// end, the bounties, the battle pass (behind its feature), and the saves of the season and the
// profile. The season and the profile are the guild engine's loaded ones. The quest screen and
// the headless player derive from it for their own extras (analytics, counters).
class QuestRunEngines : public QuestRunListener {
public:
    void OnDungeonFinished(GuildTeam& team, const QuestDungeon& dungeon, bool isWin) override;
    void OnQuestCompleted(Quest& quest, GuildTeam& team, bool isWin, const GuildRegion* region) override;
    void OnQuestWon(const Quest& quest, bool isDungeon) override;
    void OnSaveRequested(bool withProfile) override;
};

} // namespace Guild
