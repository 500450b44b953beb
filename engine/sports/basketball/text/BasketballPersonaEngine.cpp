#include "engine/sports/basketball/text/BasketballPersonaEngine.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/sports/basketball/game/BasketballGameScore.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"

namespace VexoEngine20 {

void BasketballPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

void BasketballPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider,
                                                      const BasketballGameScore& gameScore, const SportsTeam& homeTeam,
                                                      const SportsTeam& awayTeam, bool isPlayoffs,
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
    if (const auto* basketball = dynamic_cast<const BasketballTeam*>(&playerTeam))
        for (const auto& p : basketball->GetStarters()) lineup.push_back(p);

    for (int i = 0; i < FAN_AND_INTERVIEW_ROUNDS; ++i) {
        AddFanMessage(contextual, data, lineup, nullptr, playerTeam, otherTeam, gameScore.id);
        if (const auto journalist = ListExtensions::Sample(data.listJournalists))
            AddPersonaInterview(*journalist, data.listMessagesInterview, winner, loser, gameScore.id);
    }
    const int32_t high = std::max(gameScore.finalHomeTeamScore, gameScore.finalVisitorTeamScore);
    const int32_t low = std::min(gameScore.finalHomeTeamScore, gameScore.finalVisitorTeamScore);
    AddEndSummaryForGame(stringProvider, data, winner.getTeamCompleteName(true), loser.getTeamCompleteName(true), high,
                         low, isPlayoffs, gameScore.id);
    if (!isPlayoffs) AddTeamMessageForGame(data, playerTeam, homeTeam.Name, awayTeam.Name, gameScore, isWin);
    SaveMessages();
}

void BasketballPersonaEngine::AddMvpMessage(const IStringProvider& stringProvider, const BasketballPlayer& awardedPlayer,
                                            const BasketballTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, awardedPlayer, team, SportData().listMvpMessages,
                            stringProvider.GetString(MVP_SUBJECT_KEY), postmanEngine, false);
}

void BasketballPersonaEngine::AddDpoyMessage(const IStringProvider& stringProvider, const BasketballPlayer& player,
                                             const BasketballTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, SportData().listDpoyMessages,
                            stringProvider.GetString(DPOY_SUBJECT_KEY), postmanEngine, false);
}

} // namespace VexoEngine20
