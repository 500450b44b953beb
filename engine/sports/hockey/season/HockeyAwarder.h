#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"

namespace VexoEngine20 {

class BasePersonaEngine;
class HockeySeason;
class IPostmanEngine;
class ITreskoEngine;
class PlayerProfile;

// The league's individual honours, elected from the season's numbers. Every ranking runs over the
// league's players in league order (clubs in season order, rosters in order): of equal values the
// earlier player wins. A vote without a candidate gives nothing. Without a feed engine, an inbox
// or the container's string provider the votes still give their titles and send nothing.
class HockeyAwarder {
public:
    using PlayerPtr = std::shared_ptr<HockeyPlayer>;

    static constexpr int ALL_STAR_TEAM_SIZE = 18;
    static constexpr int ALL_STAR_MIN_GAMES = 32;   // more than
    static constexpr int STATS_TITLE_MIN_GAMES = 50; // more than
    static constexpr int HALF_SEASON = 41;
    static constexpr int ALL_STAR_POST_PRIORITY = 10;

    // The best game since the last weekly vote; every player's best then starts again at 0.
    static PlayerPtr VoteForPlayersOfWeek(HockeySeason& season, BasePersonaEngine* personaEngine, const std::string& playerTeamId,
                                          IPostmanEngine* postmanEngine);
    // The best season value among the players with half the days in games.
    static PlayerPtr VoteForPlayerOfMonth(HockeySeason& season, BasePersonaEngine* personaEngine, const std::string& playerTeamId,
                                          IPostmanEngine* postmanEngine);
    // West then East: each conference's 18 best with more than 32 games, and its best goalie as
    // a 19th when none of them is one; every member becomes an all-star. Returns West, then East.
    static std::vector<std::vector<PlayerPtr>> VoteForAllStarPlayers(HockeySeason& season);
    // The same vote, then the game told: the article of the two sheets and the league's two best
    // coaches, its title in the feed and the legends-contest mail.
    static std::vector<std::vector<PlayerPtr>> VoteForAllStarPlayers(HockeySeason& season, BasePersonaEngine* personaEngine,
                                                                     ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                                                     const std::string& playerTeamId);
    // The winner and his three runners-up; the winner's club counts the MVP and the season names him.
    static std::vector<PlayerPtr> VoteForMvpPlayer(HockeySeason& season, BasePersonaEngine* personaEngine,
                                                   const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    static PlayerPtr VoteForRookieOfYear(HockeySeason& season, BasePersonaEngine* personaEngine, const std::string& playerTeamId,
                                         IPostmanEngine* postmanEngine);
    static PlayerPtr VoteForGoalOfYear(HockeySeason& season);
    // Goals, assists and points among the players with more than 50 games, and the best defenceman.
    static void VoteForStatsTitle(HockeySeason& season);
    // The coach of the year's club, none when no club scores above 0. `playerTeamId` is the user's team.
    static std::shared_ptr<HockeyTeam> VoteForCoachOfTheYear(HockeySeason& season, const std::string& playerTeamId,
                                                             IPostmanEngine* postmanEngine);
    // A club's coach-of-the-year score: its wins at 70 or 10 clear of the second-best record,
    // else its percentage over its projection past half the season, else 0.
    static double CoachOfTheYearScore(const HockeySeason& season, const HockeyTeam& team, int secondBestWins);
};

} // namespace VexoEngine20
