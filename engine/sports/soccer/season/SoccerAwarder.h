#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class BasePersonaEngine;
class IPostmanEngine;
class IStringProvider;
class ITreskoEngine;
class PlayerProfile;
class SoccerPlayer;
class SoccerSeason;

// The soccer league's individual votes. Each picks its winner from the league teams' players
// (team by team, roster order; the earlier player wins a tie), records the title, keeps the
// winner on the season where it has a field for him and has the text engines announce it. The
// season decides the days; a vote without a candidate gives nothing. Stateless.
class SoccerAwarder {
public:
    using PlayerPtr = std::shared_ptr<SoccerPlayer>;
    static constexpr int ALL_STAR_SCORE_CAP = 4;
    static constexpr size_t WORLD_RANKING_SIZE = 10;

    static PlayerPtr VoteForPlayersOfWeek(SoccerSeason& season, BasePersonaEngine* persona, const std::string& playerTeamId,
                                          IPostmanEngine* postman);
    static PlayerPtr VoteForPlayerOfMonth(SoccerSeason& season, BasePersonaEngine* persona, const std::string& playerTeamId,
                                          IPostmanEngine* postman);
    static PlayerPtr VoteForMvpPlayer(SoccerSeason& season, BasePersonaEngine* persona, const std::string& playerTeamId,
                                      IPostmanEngine* postman);
    static PlayerPtr VoteForRookieOfYear(SoccerSeason& season, BasePersonaEngine* persona, const std::string& playerTeamId,
                                         IPostmanEngine* postman);
    static PlayerPtr VoteForGoalOfYear(SoccerSeason& season, BasePersonaEngine* persona, const std::string& playerTeamId,
                                       IPostmanEngine* postman);
    static PlayerPtr VoteForDefenderOfYear(SoccerSeason& season, BasePersonaEngine* persona, IPostmanEngine* postman,
                                           ITreskoEngine* tresko, const std::string& playerTeamId);
    // The scoring title: the most season goals, any position.
    static PlayerPtr VoteForTripleCrown(SoccerSeason& season);
    static std::vector<PlayerPtr> VoteForPositionPlayersOfTheYear(SoccerSeason& season, const std::vector<std::string>& positions,
                                                                  BasePersonaEngine* persona, IPostmanEngine* postman,
                                                                  ITreskoEngine* tresko, const std::string& playerTeamId);
    // The legends contest: both squads become all-stars; the young and veteran scores, capped at 4,
    // never equal (a tie gives the veterans one more).
    struct AllStarScore {
        int Young = 0, Veteran = 0;
    };
    static AllStarScore AllStarGameScore(double youngAverage, int youngDraw, double veteranAverage, int veteranDraw);
    static AllStarScore VoteForAllStarPlayers(IStringProvider* context, SoccerSeason& season, BasePersonaEngine* persona,
                                              ITreskoEngine* tresko, IPostmanEngine* postman, const std::string& playerTeamId);
    // Players with more than one season value, best world score first, at most 10.
    static std::vector<PlayerPtr> SendBestPlayersWorldRanking(SoccerSeason& season, IPostmanEngine* postman);
    // The team whose points beat their projection by the most; none when no value is above 0.
    static std::string VoteForCoachOfTheYear(SoccerSeason& season, const PlayerProfile* player, IPostmanEngine* postman);
};

} // namespace VexoEngine20
