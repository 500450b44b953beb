#include "engine/sports/football/text/FootballPersonaEngine.h"

#include <algorithm>

#include "engine/core/ConfigAsset.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/sports/football/game/FootballGameScore.h"
#include "engine/sports/football/roster/FootballTeam.h"

namespace VexoEngine20 {

void FootballPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

void FootballPersonaEngine::generateMessagesForGame(const IStringProvider& stringProvider, const FootballGameScore& gameScore,
                                                    const SportsTeam& homeTeam, const SportsTeam& awayTeam, bool isPlayoffs,
                                                    const std::string& playerTeamId) {
    const PersonaData& data = SportData();
    const bool userAtHome = homeTeam.Id == playerTeamId;
    const SportsTeam& playerTeam = userAtHome ? homeTeam : awayTeam;
    const SportsTeam& otherTeam = userAtHome ? awayTeam : homeTeam;
    const bool homeWon = gameScore.finalHomeTeamScore > gameScore.finalVisitorTeamScore;
    const SportsTeam& winner = homeWon ? homeTeam : awayTeam;
    const SportsTeam& loser = homeWon ? awayTeam : homeTeam;
    const bool isWin = winner.Id == playerTeam.Id;

    FanSampleList contextual;
    for (const auto& s : data.listMessagesFan)
        if (s && (isWin ? s->fromWinner : s->fromLoser)) contextual.push_back(s);
    PlayerList lineup;
    if (const auto* football = dynamic_cast<const FootballTeam*>(&playerTeam))
        for (const auto& p : football->GetListPlayersOnOffense(false)) lineup.push_back(p);

    for (int i = 0; i < FAN_AND_INTERVIEW_ROUNDS; ++i) {
        AddFanMessage(contextual, data, lineup, nullptr, playerTeam, otherTeam, gameScore.id);
        if (const auto journalist = ListExtensions::Sample(data.listJournalists))
            AddPersonaInterview(*journalist, data.listMessagesInterview, winner, loser, gameScore.id);
    }
    const int32_t high = std::max(gameScore.finalHomeTeamScore, gameScore.finalVisitorTeamScore);
    const int32_t low = std::min(gameScore.finalHomeTeamScore, gameScore.finalVisitorTeamScore);
    AddEndSummaryForGame(stringProvider, data, winner.getTeamCompleteName(true), loser.getTeamCompleteName(true), high, low, isPlayoffs,
                         gameScore.id);
    if (!isPlayoffs) AddTeamMessageForGame(data, playerTeam, homeTeam.Name, awayTeam.Name, gameScore, isWin);
    SaveMessages();
}

void FootballPersonaEngine::AddMvpMessage(const IStringProvider& stringProvider, const FootballPlayer& player, const FootballTeam& team,
                                          IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, SportData().listMvpMessages, stringProvider.GetString(MVP_SUBJECT_KEY),
                            postmanEngine, false);
}

} // namespace VexoEngine20
