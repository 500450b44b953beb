#pragma once
#include <string>

#include "engine/text/inbox/BasePostmanEngine.h"

namespace VexoEngine20 {

// The football inbox: the generic mails of the base engine plus the morale mails and the
// free-agency opening, which need football rosters.
class FootballPostmanEngine : public BasePostmanEngine {
public:
    static inline const std::string POSTMAN_RESOURCE = "Data/postman";
    static constexpr int MORALE_ANGRY_BELOW = 20;
    static constexpr int MORALE_HAPPY_ABOVE = 80;

    void Init() override;
    // Signed by the first player of the roster below 20 morale; none, no mail.
    void SendAngryPlayerMessage(const SportsTeam& team);
    // Signed by a random player above 80 morale; none, no mail.
    void SendHappyPlayerMessage(const SportsTeam& team);
    // The template's text, two line breaks, then one line per football player of the list; news.
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents);

private:
    void SendMoraleMessage(const SportsTeam& team, const SportsPlayer& player, const MessageList& templates);
};

} // namespace VexoEngine20
