#pragma once
#include <string>

#include "engine/text/inbox/BasePostmanEngine.h"

namespace VexoEngine20 {

class BasketballTeam;

// The basketball inbox: the generic mails of the base engine plus the morale mails, the
// free-agency opening and the year's projections, which need basketball rosters.
class BasketballPostmanEngine : public BasePostmanEngine {
public:
    static inline const std::string POSTMAN_RESOURCE = "Data/postman";
    static constexpr int MORALE_ANGRY_BELOW = 20;
    static constexpr int MORALE_HAPPY_ABOVE = 80;

    void Init() override;
    // Signed by the first player of the roster below 20 morale; none, no mail.
    void SendAngryPlayerMessage(const SportsTeam& team);
    // Signed by a random player above 80 morale; none, no mail.
    void SendHappyPlayerMessage(const SportsTeam& team);
    // The template's text, then one line per basketball player of the list.
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents);
    // The teams by projected wins, highest first (equal values keep the league's order).
    void SendYearProjectionsMessage(const std::vector<std::shared_ptr<BasketballTeam>>& listTeams,
                                    const std::string& coachTeamId);
    using BasePostmanEngine::SendYearProjectionsMessage;

private:
    void SendMoraleMessage(const SportsTeam& team, const SportsPlayer& player, const MessageList& templates);
};

} // namespace VexoEngine20
