#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/text/inbox/BasePostmanEngine.h"

namespace VexoEngine20 {

class SoccerPlayer;
class SoccerSeason;
class SoccerTeam;

// The soccer inbox: the base's mails from "Data/postman", plus the free-agency opening and three
// award mails. Soccer mails no happy or angry player letters.
class SoccerPostmanEngine : public BasePostmanEngine {
public:
    static inline const std::string POSTMAN_RESOURCE = "Data/postman";
    static inline const std::string FREE_AGENCY_TAG = "Free agency";
    static constexpr size_t WORLD_RANKING_MIN_PLAYERS = 6;

    void Init() override;
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents);
    void SendGoalOfYearMessage(const SoccerPlayer& player, const SoccerTeam& team);
    void SendBestDefenderMessage(const SoccerPlayer& player, const SoccerTeam& team);
    // Nothing for 5 players or fewer.
    void SendBestPlayersWorldRankingMessage(const SoccerSeason& season, const std::vector<std::shared_ptr<SoccerPlayer>>& listEligibleBatters);
};

} // namespace VexoEngine20
