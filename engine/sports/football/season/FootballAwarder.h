#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class FootballPersonaEngine;
class FootballSeason;
class IPersonaEngine;
class IPostmanEngine;
class ITreskoEngine;
class SportsTeam;

// The football league's elections during the regular season: titles onto players and teams, the
// MVP and the coach of the year into the season's history fields, and the news of each. Every
// election ranks with a stable sort, highest first: on equal measures the player listed first wins.
class FootballAwarder {
public:
    static constexpr int ALL_STAR_MIN_GAMES = 4;            // more games than this to be picked
    static constexpr size_t ALL_STARS_PER_SIDE = 10;        // offensive, then defensive, a conference
    static constexpr size_t MVP_BALLOT_SIZE = 4;
    static constexpr int COACH_WINS_OUTRIGHT = 13;
    static constexpr int HALF_SEASON_DAYS = 8;
    static constexpr int ALL_STAR_POST_PRIORITY = 10;
    static inline const std::string PLAYER_OF_THE_WEEK_LOG = "Player of the week GS: ";

    // The best week score gets the week's title; every positive week score is then folded.
    static void voteForPlayersOfWeek(FootballSeason& season, FootballPersonaEngine& personaEngine, const std::string& playerTeamId,
                                     IPostmanEngine& postmanEngine);
    static void voteForPlayerOfMonth(FootballSeason& season, FootballPersonaEngine& personaEngine, const std::string& playerTeamId,
                                     IPostmanEngine& postmanEngine);
    static void VoteForAllStarPlayers(FootballSeason& season, FootballPersonaEngine& personaEngine, ITreskoEngine& treskoEngine,
                                      IPostmanEngine& postmanEngine, const std::string& playerTeamId);
    static void VoteForPositionsOfTheYear(FootballSeason& season, const std::vector<std::string>& positionsAcronyms,
                                          const std::vector<std::string>& positions, IPersonaEngine& personaEngine,
                                          IPostmanEngine& postmanEngine, ITreskoEngine& treskoEngine);
    static void VoteForMvpPlayers(FootballSeason& season, FootballPersonaEngine& personaEngine, const std::string& playerTeamId,
                                  IPostmanEngine& postmanEngine);
    static void voteForRookieOfYear(FootballSeason& season, FootballPersonaEngine& personaEngine, const std::string& playerTeamId,
                                    IPostmanEngine& postmanEngine);
    static void VoteForCoachOfTheYear(FootballSeason& season, const SportsTeam& coachTeam, IPostmanEngine& postmanEngine);
    // 13 wins or more: the wins; 9 to 12: the win percentage less the points' projection; else 0.
    static double CoachScore(const FootballSeason& season, const std::string& teamId);
};

} // namespace VexoEngine20
