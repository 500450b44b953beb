/*
 * Gives hockey its text engines and plugs them into DataContainer. The inbox and article engines
 * narrow the shared roster engines to hockey classes by dynamic_cast, the feed engine picks the
 * user's lineup for the posts after a game, and RegisterHockeyTextGenerators stores the factories
 * that build them.
 */
#include "engine/sports/hockey/text/HockeyTextEngines.h"

#include <algorithm>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/sports/hockey/game/HockeyGameScore.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/PersonaData.h"

namespace VexoEngine20 {

void HockeyPostmanEngine::SendYearProjectionsMessage(const HockeySeason& season, const std::string& coachTeamId) {
    // Qualified so that the call goes straight to the base overload that takes a team list.
    RosterPostmanEngine::SendYearProjectionsMessage(season.ListTeams, coachTeamId);
}

bool HockeyPostmanEngine::IsOwnTeam(const SportsTeam& team) const { return dynamic_cast<const HockeyTeam*>(&team); }

bool HockeyPostmanEngine::IsOwnPlayer(const SportsPlayer& player) const { return dynamic_cast<const HockeyPlayer*>(&player); }

void HockeyPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

void HockeyPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider, const HockeyGameScore& gameScore,
                                                  const SportsTeam& homeTeam, const SportsTeam& awayTeam, bool isPlayoffs,
                                                  const std::string& playerTeamId) {
    PlayerList lineup;
    // Any id other than the home club's selects the away club. If the selected team is not a
    // HockeyTeam, the lineup stays empty and the posts are still requested.
    if (const auto* hockey = dynamic_cast<const HockeyTeam*>(homeTeam.Id == playerTeamId ? &homeTeam : &awayTeam))
        lineup.assign(hockey->ListPlayers.begin(), hockey->ListPlayers.end());
    AddPostsAfterGame(stringProvider, gameScore, gameScore.FinalHomeTeamScore, gameScore.FinalVisitorTeamScore, homeTeam, awayTeam, isPlayoffs,
                      playerTeamId, lineup);
}

int32_t HockeyTreskoEngine::PositionOf(const SportsPlayer& player) const {
    const auto* hockey = dynamic_cast<const HockeyPlayer*>(&player);
    // -1 stands for a player who is not a hockey player, so callers get a value instead of a
    // failed cast.
    return hockey ? hockey->PreferedPosition : -1;
}

void RegisterHockeyTextGenerators() {
    auto row = DataContainer::MakeTextGeneratorFactories<HockeyPostmanEngine, HockeyPersonaEngine>();
    // Runs per request: the engine is built and its TreskoData loaded when the factory is called,
    // not during registration.
    row.CreateTresko = [] {
        auto engine = std::make_shared<HockeyTreskoEngine>();
        engine->Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        return std::shared_ptr<ITreskoEngine>(engine);
    };
    row.CreateNeverending = [] { return std::shared_ptr<INeverendingEngine>(std::make_shared<HockeyNeverendingEngine>()); };
    DataContainer::SetTextGeneratorFactories(DataContainer::GameType::Hockey, row);
}

} // namespace VexoEngine20
