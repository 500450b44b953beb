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
    RosterPostmanEngine::SendYearProjectionsMessage(season.ListTeams, coachTeamId);
}

bool HockeyPostmanEngine::IsOwnTeam(const SportsTeam& team) const { return dynamic_cast<const HockeyTeam*>(&team); }

bool HockeyPostmanEngine::IsOwnPlayer(const SportsPlayer& player) const { return dynamic_cast<const HockeyPlayer*>(&player); }

void HockeyPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

void HockeyPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider, const HockeyGameScore& gameScore,
                                                  const SportsTeam& homeTeam, const SportsTeam& awayTeam, bool isPlayoffs,
                                                  const std::string& playerTeamId) {
    const PersonaData& data = SportData();
    const bool userAtHome = homeTeam.Id == playerTeamId;
    const SportsTeam& playerTeam = userAtHome ? homeTeam : awayTeam;
    const SportsTeam& otherTeam = userAtHome ? awayTeam : homeTeam;
    const bool homeWon = gameScore.FinalHomeTeamScore > gameScore.FinalVisitorTeamScore;
    const SportsTeam& winner = homeWon ? homeTeam : awayTeam;
    const SportsTeam& loser = homeWon ? awayTeam : homeTeam;
    const bool isWin = winner.Id == playerTeamId;

    FanSampleList fanSamples;
    for (const auto& sample : data.listMessagesFan)
        if (sample && (isWin ? sample->fromWinner : sample->fromLoser)) fanSamples.push_back(sample);
    PlayerList lineup;
    if (const auto* hockey = dynamic_cast<const HockeyTeam*>(&playerTeam)) lineup.assign(hockey->ListPlayers.begin(), hockey->ListPlayers.end());

    for (int i = 0; i < FAN_AND_INTERVIEW_ROUNDS; ++i) {
        AddFanMessage(fanSamples, data, lineup, nullptr, playerTeam, otherTeam, gameScore.id);
        if (const auto journalist = ListExtensions::Sample(data.listJournalists))
            AddPersonaInterview(*journalist, data.listMessagesInterview, winner, loser, gameScore.id);
    }
    const int32_t high = std::max(gameScore.FinalHomeTeamScore, gameScore.FinalVisitorTeamScore);
    const int32_t low = std::min(gameScore.FinalHomeTeamScore, gameScore.FinalVisitorTeamScore);
    AddEndSummaryForGame(stringProvider, data, winner.getTeamCompleteName(true), loser.getTeamCompleteName(true), high, low, isPlayoffs,
                         gameScore.id);
    if (!isPlayoffs) AddTeamMessageForGame(data, playerTeam, homeTeam.Name, awayTeam.Name, gameScore, isWin);
    SaveMessages();
}

int32_t HockeyTreskoEngine::PositionOf(const SportsPlayer& player) const {
    const auto* hockey = dynamic_cast<const HockeyPlayer*>(&player);
    return hockey ? hockey->PreferedPosition : -1;
}

void RegisterHockeyTextGenerators() {
    auto row = DataContainer::MakeTextGeneratorFactories<HockeyPostmanEngine, HockeyPersonaEngine>();
    row.CreateTresko = [] {
        auto engine = std::make_shared<HockeyTreskoEngine>();
        engine->Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        return std::shared_ptr<ITreskoEngine>(engine);
    };
    row.CreateNeverending = [] { return std::shared_ptr<INeverendingEngine>(std::make_shared<HockeyNeverendingEngine>()); };
    DataContainer::SetTextGeneratorFactories(DataContainer::GameType::Hockey, row);
}

} // namespace VexoEngine20
