#pragma once
#include <string>

#include "engine/text/feed/BasePersonaEngine.h"

namespace VexoEngine20 {

class BasketballGameScore;
class BasketballPlayer;
class BasketballTeam;
class IPostmanEngine;

// The basketball feed: the generic posts of the base engine, from the basketball templates, plus
// the posts after a game and the award posts that only basketball gives.
class BasketballPersonaEngine : public BasePersonaEngine {
public:
    static inline const std::string PERSONA_RESOURCE = "Data/BasketballPersona";
    static inline const std::string MVP_SUBJECT_KEY = "season_mvp_election";
    static inline const std::string DPOY_SUBJECT_KEY = "players_dpoy";

    void Init() override;

    // After a game of the user's team: two fan posts each followed by an interview, the end
    // summary and, outside the playoffs, the team's own post; then the feed is saved.
    void GenerateMessagesForGame(const IStringProvider& stringProvider, const BasketballGameScore& gameScore,
                                 const SportsTeam& homeTeam, const SportsTeam& awayTeam, bool isPlayoffs,
                                 const std::string& playerTeamId);
    // A journalist's post and the same text mailed, not as news.
    void AddMvpMessage(const IStringProvider& stringProvider, const BasketballPlayer& awardedPlayer,
                       const BasketballTeam& team, IPostmanEngine& postmanEngine);
    void AddDpoyMessage(const IStringProvider& stringProvider, const BasketballPlayer& player, const BasketballTeam& team,
                        IPostmanEngine& postmanEngine);
};

} // namespace VexoEngine20
