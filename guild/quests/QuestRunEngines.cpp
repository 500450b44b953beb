#include "guild/quests/QuestRunEngines.h"

#include <stdexcept>

#include "engine/core/personality/MornelEngine.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/engine/GuildEngine.h"
#include "guild/engine/GuildServices.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/season/GuildSeason.h"
#include "guild/text/GuildPersonaEngine.h"

namespace Guild {

void QuestRunEngines::OnDungeonFinished(GuildTeam& team, const QuestDungeon& dungeon, bool isWin) {
    auto& engine = GuildEngine::Instance();
    auto season = engine.GetSeason();
    if (!season) throw std::logic_error("a dungeon ended with no season loaded");
    VexoEngine20::MornelEngine::GetInstance().OnDungeonPlayed(team, dungeon.Id, isWin);
    auto persona = GuildServices::Persona();
    // A win is posted before the rivals run the dungeon, a loss after them.
    if (isWin && persona) persona->OnDungeonFinished(team, dungeon, true);
    engine.SimulateAiDungeonPlaying(dungeon, *season, team);
    if (!isWin && persona) persona->OnDungeonFinished(team, dungeon, false);
}

void QuestRunEngines::OnQuestCompleted(Quest& quest, GuildTeam& team, bool isWin, const GuildRegion* region) {
    auto profile = GuildEngine::Instance().GetPlayerProfile();
    BountyEngine::Instance().OnQuestCompleted(quest, team, profile ? profile->CoachHumanId : std::string(), isWin, region);
}

void QuestRunEngines::OnQuestWon(const Quest&, bool isDungeon) {
    if (GuildEngine::Instance().IsFeatureEnabled(FeatureType::BattlePass)) BattlePassEngine::Instance().OnQuestFinished(isDungeon);
}

void QuestRunEngines::OnSaveRequested(bool withProfile) {
    auto& engine = GuildEngine::Instance();
    if (withProfile) engine.SavePlayer();
    engine.SaveSeason();
    // A quest's end posts to the feed (a dungeon won or lost): kept with the season it tells of.
    engine.SaveFeed();
}

} // namespace Guild
