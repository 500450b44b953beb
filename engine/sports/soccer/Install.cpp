/*
 * Wires the soccer module into the shared engine: record types, the soccer answers DataContainer
 * and other shared services ask for, a reset hook and the text generators. Everything runs inside
 * one call_once, with the common sports frame first. The shared code reaches soccer through the
 * callbacks stored here and so needs no knowledge of the soccer classes.
 */
#include "engine/sports/soccer/season/MyPlayerSoccerEngine.h"
#include "engine/sports/soccer/Install.h"

#include <mutex>

#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/sports/common/Install.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "engine/sports/soccer/roster/SoccerBadges.h"
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"
#include "engine/sports/soccer/roster/SoccerPlayerGoalMetadata.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"
#include "engine/sports/soccer/season/SoccerGameDay.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerDraftClass.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonConfig.h"
#include "engine/sports/soccer/season/SoccerSeasonHistory.h"
#include "engine/sports/soccer/season/SoccerSeasonStatsHistory.h"
#include "engine/sports/soccer/text/SoccerInGameMessages.h"
#include "engine/sports/soccer/text/SoccerTextGenerators.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"
#include "engine/core/DataContainer.h"
#include "engine/core/PlayerUiHelper.h"
#include "engine/sports/soccer/roster/SoccerPlayer.h"

namespace VexoEngine20 {

void InstallSoccer() {
    static std::once_flag once;
    // Concurrent callers wait here until the first one has finished, so none returns with the
    // module half installed. If a step throws, the flag stays unset and the next call runs the
    // whole list again from the top. Nothing in the list may call InstallSoccer, because
    // re-entering the same flag is undefined and can deadlock.
    std::call_once(once, [] {
        InstallSportsCommon();
        PlayerUiHelper::RegisterPositionNumberAnswer<SoccerPlayer>([](const SoccerPlayer& p) { return p.Position; });
        // The container is looked up when the restart happens, not now, so storing this callback
        // does not itself create SoccerDataContainer. The reset hook further down works the same
        // way.
        DataContainer::SetSportRestartAnswer(DataContainer::GameType::Soccer, [] { SoccerDataContainer::Instance().RestartGame(); });
        auto& types = Platform::TypeRegistry::Instance();
        types.Register<SoccerPlayer>();
        types.Register<SoccerTeam>();
        types.Register<SoccerGameStats>();
        types.Register<SoccerGameConfig>();
        types.Register<SoccerGameMetadata>();
        types.Register<SoccerGameStrategies>();
        types.Register<SoccerInGameMessage>();
        types.Register<SoccerInGameMessages>();
        types.Register<SoccerBadge>();
        types.Register<SoccerBadges>();
        types.Register<SoccerPlayerGoalMetadata>();
        types.Register<SoccerGoalMetadatas>();
        types.Register<SoccerGame>();
        types.Register<SoccerGameScore>();
        types.Register<SoccerGameDay>();
        types.Register<SoccerTeamStats>();
        types.Register<SoccerSeason>();
        types.Register<SoccerPlayerHistory>();
        types.Register<SoccerSeasonStatsHistory>();
        types.Register<SoccerDraftClass>();
        types.Register<SoccerMinorTeam>();
        types.Register<SoccerSeasonConfig>();
        types.Register<SoccerPlayerAndTeamIds>();
        types.Register<SoccerSeasonHistory>();
        types.Register<SoccerCountry>();
        types.Register<SoccerTeamData>();
        // In soccer mode the team catalogue carries the countries a league is drawn from.
        DataContainer::SetTeamDataReader(DataContainer::GameType::Soccer, [](std::string_view path) {
            // The loaded SoccerTeamData is handed out as a pointer to const TeamData, so readers
            // share it without being able to change it.
            return std::shared_ptr<const TeamData>(SoccerTeamData::Load(path));
        });
        // A favourite player's new goal level raises his skills.
        PlayerGoalsEngine::SetSoccerFavoriteLevelUpHandler([](SportsPlayer& player, int32_t newLevel) {
            // The handler receives the common player type; a player of another sport fails the
            // cast and is left unchanged.
            if (auto* soccer = dynamic_cast<SoccerPlayer*>(&player)) soccer->LevelUpFavoritePlayer(newLevel);
        });
        Platform::RegisterReset("SoccerDataContainer", [] { SoccerDataContainer::Instance().ResetForTests(); });
        MyPlayerSoccerEngine::Register();
        RegisterSoccerTextGenerators();
    });
}

} // namespace VexoEngine20
