#pragma once
// The baseball league's titles, running season and season end, with the news that goes with
// them. Stateless: results live in the players' titles and levels, the team counters, the season
// history, the journal, the keepsakes, the feed, the inbox and the articles.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pair.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPersonaEngine;
class BaseballPitcher;
class BaseballPostmanEngine;
class BaseballSeason;
class BaseballTeam;
class BaseballTreskoEngine;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
class ITreskoEngine;
class PlayerProfile;
class SportsPlayer;
class SportsTeam;

// One title given, as a driver or a log reports it: what, to whom, for which figure.
struct BaseballAwardNotice {
    std::string Award;
    std::shared_ptr<SportsPlayer> Player; // none for a team award
    std::shared_ptr<SportsTeam> Team;
    std::string Figure;
};

class BaseballAwarder {
public:
    // Names of the awards in notices.
    static inline const std::string AWARD_BATTER_WEEK = "Batter of the week";
    static inline const std::string AWARD_PITCHER_WEEK = "Pitcher of the week";
    static inline const std::string AWARD_BATTER_MONTH = "Batter of the month";
    static inline const std::string AWARD_PITCHER_MONTH = "Pitcher of the month";
    static inline const std::string AWARD_POWER_CONTEST = "Home-run contest";
    static inline const std::string AWARD_PITCHING_CONTEST = "Strikeout contest";
    static inline const std::string AWARD_ALL_STAR_GAME = "All-star game";
    static inline const std::string AWARD_JEUX_PARIS = "Paris games";
    static inline const std::string AWARD_DEFENDER = "Defender of the year";
    static inline const std::string AWARD_POSITION = "Position player of the year";
    static inline const std::string AWARD_INTERNATIONAL = "Best international player";
    static inline const std::string AWARD_MVP_BATTER = "MVP";
    static inline const std::string AWARD_MVP_PITCHER = "Best pitcher";
    static inline const std::string AWARD_MVP_CANDIDATE = "MVP finalist";
    static inline const std::string AWARD_CLOSER = "Closer of the year";
    static inline const std::string AWARD_SAVES = "Saves leader";
    static inline const std::string AWARD_ROOKIE_BATTER = "Rookie of the year (batter)";
    static inline const std::string AWARD_ROOKIE_PITCHER = "Rookie of the year (pitcher)";
    static inline const std::string AWARD_COACH = "Coach of the year";
    static inline const std::string AWARD_TRIPLE_CROWN = "Triple crown";
    static inline const std::string AWARD_BEST_ALL_TIME = "Best player of all time";

    // Contest eligibility: more games than the day divided by these.
    static constexpr int POWER_CONTEST_GAMES_DIVISOR = 2;
    static constexpr int PITCHING_CONTEST_GAMES_DIVISOR = 6;
    static constexpr size_t CONTEST_CANDIDATES = 5;
    static constexpr int ALL_STAR_DRAW_MAX = 5;
    static constexpr size_t WORLD_RANKING_SIZE = 10;
    static constexpr size_t JEUX_PARIS_POOL = 10;
    static constexpr int DEFENDER_MIN_GAMES = 60;     // more than this
    static constexpr double INTERNATIONAL_MIN_INNINGS = 82.0;
    static constexpr double INTERNATIONAL_MAX_ERA = 3.00; // below this
    static constexpr int INTERNATIONAL_MIN_AT_BATS = 200; // more than this
    static constexpr int COACH_YEAR_WINS = 70;
    static constexpr int COACH_YEAR_LEAD = 10;
    static constexpr int HALF_SEASON_DAYS = 41;

    using AwardListener = std::function<void(const BaseballAwardNotice&)>;
    // A driver's or a test's view of every title given; unset: nobody is told.
    static void SetAwardListener(AwardListener listener);

    // ---- Running season ----
    static void VoteForPlayersOfWeek(const IStringProvider& context, BaseballSeason& season, IPersonaEngine& personaEngine,
                                     const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    static void VoteForPlayersOfMonth(const IStringProvider& context, BaseballSeason& season, IPersonaEngine& personaEngine,
                                      const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    static void VoteForPowerContest(BaseballSeason& season, BaseballPersonaEngine& personaEngine,
                                    BaseballPostmanEngine& postmanEngine);
    static void VoteForPitchingContest(BaseballSeason& season, BaseballPersonaEngine& personaEngine,
                                       BaseballPostmanEngine& postmanEngine);
    // Without the baseball article writer the game is played and its titles given, but no
    // article is written and no mail points to one.
    static void VoteForAllStarPlayers(const IStringProvider& context, BaseballSeason& season, IPersonaEngine& personaEngine,
                                      ITreskoEngine* treskoEngine, IPostmanEngine& postmanEngine,
                                      const std::string& playerTeamId);
    static void SendMvpRacePreview(const IStringProvider& context, BaseballSeason& season, IPostmanEngine& postmanEngine);
    static void SendBestPitchersWorldRanking(BaseballSeason& season, IPostmanEngine& postmanEngine);
    static void SendBestBattersWorldRanking(BaseballSeason& season, IPostmanEngine& postmanEngine);

    // ---- Season end ----
    static void SendJeuxDeParisMessage(BaseballSeason& season, IPostmanEngine& postmanEngine);
    static void VoteForDefenderOfTheYear(BaseballSeason& season, const std::vector<std::string>& positionsAcronyms,
                                         IPersonaEngine& personaEngine, BaseballPostmanEngine& postmanEngine,
                                         BaseballTreskoEngine* treskoEngine, const std::string& playerTeamId);
    static void VoteForPositionPlayersOfTheYear(BaseballSeason& season, const std::vector<std::string>& positionsAcronyms,
                                                const std::vector<std::string>& positions, IPersonaEngine& personaEngine,
                                                IPostmanEngine& postmanEngine, ITreskoEngine* treskoEngine,
                                                const std::string& playerTeamId);
    static void VoteForInternationalBest(BaseballSeason& season, IPostmanEngine& postmanEngine, IPersonaEngine& personaEngine);
    static void VoteForMvpPlayers(const IStringProvider& context, BaseballSeason& season, IPersonaEngine& personaEngine,
                                  IPostmanEngine& postmanEngine, const std::string& playerTeamId);
    static void VoteForRookieOfYear(const IStringProvider& context, BaseballSeason& season, IPersonaEngine& personaEngine,
                                    IPostmanEngine& postmanEngine, const std::string& playerTeamId);
    // The profile may be absent (a league without a user): the award is still named.
    static void VoteForCoachOfTheYear(BaseballSeason& season, PlayerProfile* player, IPostmanEngine& postmanEngine);
    static void VoteForTripleCrowns(BaseballSeason& season);
    // Nobody is crowned (and nothing mailed) when no hall-of-fame batter qualifies.
    static void VoteForBestPlayerOfAllTime(BaseballSeason& season, IPostmanEngine& postmanEngine);

    // The coach-of-the-year score of one team (0 when it does not compete).
    static double GetCoachOfTheYearScore(const BaseballSeason& season, const BaseballTeam& team, int secondBestWins);
    // The defender-of-the-year score; the catcher's level counts twice.
    static int GetDefenderScore(const BaseballBatter& batter);

private:
    static void Notify(const std::string& award, const std::shared_ptr<SportsPlayer>& player,
                       const std::shared_ptr<SportsTeam>& team, const std::string& figure);
};

} // namespace VexoEngine20
