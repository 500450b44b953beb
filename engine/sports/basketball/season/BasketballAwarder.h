#pragma once
#include <string>
#include <vector>

#include "engine/sports/basketball/season/BasketballLeague.h"

namespace VexoEngine20 {

class BasketballPersonaEngine;
class IPersonaEngine;
class IPostmanEngine;
class ITreskoEngine;
class SportsTeam;

// Elects the regular season's award winners, writes the titles on players (and the coach award
// on the user's team), announces them in the feed, the inbox and the articles, and moves the
// user's challenges on. Every election ranks the league's players in the league's order with a
// stable sort, so on equal measures the first one met wins. An election without a candidate
// gives no title and sends nothing. The feed and inbox texts come from the data container's
// string provider.
class BasketballAwarder {
public:
    static constexpr int32_t ALL_STARS_PER_CONFERENCE = 10;
    // More games than these to take part.
    static constexpr int32_t ALL_STAR_MIN_GAMES = 32;
    static constexpr int32_t SEASON_AWARD_MIN_GAMES = 50;
    static constexpr size_t MVP_BALLOT_SIZE = 4;
    static constexpr int32_t COACH_YEAR_MIN_WINS = 13;
    static constexpr int32_t ALL_STAR_POST_PRIORITY = 10;
    static inline const std::string PLAYER_OF_THE_WEEK_LOG = "Player of the week GS: ";

    // The highest MVP efficiency.
    static void voteForPlayerOfMonth(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                     const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    // The best game score since the last week; then every player's game score starts afresh.
    static void voteForPlayersOfWeek(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                     const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    // Ten all-stars a conference among the players with more than 32 games; the coaches of the
    // two best records lead them. Refused before any change without two standings rows.
    static void voteForAllStarPlayers(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                      ITreskoEngine& treskoEngine, IPostmanEngine& postmanEngine,
                                      const std::string& playerTeamId);
    // The best season efficiency at each of the five positions.
    static void VoteForPositionPlayersOfTheYear(const BasketballLeague& season,
                                                const std::vector<std::string>& positionsAcronyms,
                                                const std::vector<std::string>& positions,
                                                IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                                                ITreskoEngine& treskoEngine);
    // The MVP and three runners-up by MVP efficiency.
    static void voteForMvpPlayers(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                  const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    static void voteForRookieOfYear(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                    const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    // The best defensive score among the players with more than 50 games.
    static void VoteForDpoy(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                            IPostmanEngine& postmanEngine);
    // Points, rebounds and assists a game among the players with more than 50 games; no mail.
    static void VoteForTripleCrowns(const BasketballLeague& season);
    // The most wins, 13 at least; the team award only for the user's team, the mail for any.
    static void voteForCoachOfTheYear(const BasketballLeague& season, SportsTeam& coachTeam,
                                      IPostmanEngine& postmanEngine);

    // Blocks and steals a game, a thirtieth of the defence rating and a third of the rebounds a game.
    static double GetDefensiveScore(const BasketballPlayer& player);
};

} // namespace VexoEngine20
