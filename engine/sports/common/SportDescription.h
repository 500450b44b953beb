#pragma once
// What the facade and the drivers know of a sport, written once per sport as a description type
// (engine/sports/<sport>/<Sport>Sport.h) and dispatched on at compile time, so that a new season
// or a new step of the facade adds a row, not a copy. A description holds:
//     using Game, Team, Score, Day;      // the game, its team, its game score, its calendar day
//     using TeamStats;                   // a team's standings row in the season
//     using Season;                      // the season record (void until the sport has one)
//     using DataContainer;               // the sport's store (void until the sport has one)
//     static constexpr DataContainer::GameType TYPE;  static constexpr std::string_view NAME;
//     static constexpr FacadeCells CELLS;  // its cells of the facade's per-sport tables
// and, once it has a season, how it plays a day:
//     static int PlayDay(const std::shared_ptr<Season>&);  // today's games, then the next day
// and, once the facade drives its days, the season's day routine on the facade's services:
//     static void FinishCurrentGameDay(const std::shared_ptr<Season>&, const GameDayServices&);
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/DataContainer.h"

namespace VexoEngine20 {

class IStringProvider;
class IAnalyticsSender;
class BasePersonaEngine;
class ITreskoEngine;
class IPostmanEngine;
class INeverendingEngine;
class PlayerProfile;

// What the facade hands a season's day routine: the core's services of the current game.
struct GameDayServices {
    IStringProvider* StringProvider = nullptr;
    std::string PlayerTeamId;
    std::shared_ptr<BasePersonaEngine> PersonaEngine;
    std::shared_ptr<ITreskoEngine> TreskoEngine;
    std::shared_ptr<IPostmanEngine> PostmanEngine;
    std::shared_ptr<INeverendingEngine> NeverendingEngine;
    IAnalyticsSender* AnalyticsSender = nullptr;
    std::shared_ptr<PlayerProfile> Player; // only for a row whose cells ask for it
};

// The facade's per-sport table cells: a day, a season change and the stadium steps.
struct FacadeCells {
    enum class Feed { Nothing, OffseasonPost, ClearedThenOffseasonPost };

    // The game day.
    bool DayOnWorker = true;                 // the day body runs on a worker task
    bool DayRoutineTakesProfile = false;     // the day routine is also given the user's profile
    bool RateAppMessageOnDayTen = false;     // the first season's day 10 asks for a rating
    // The season change.
    bool ForwardedToSportDriver = false;     // the sport's own driver runs it (synchronously)
    bool TeamTitlesAtSeasonEnd = true;
    bool EndlessSeasonFinished = false;      // the endless-season engine's season end
    bool HistoryStatistics = true;           // the history record's season statistics
    bool YearlyStatsHistory = false;         // the yearly statistics history is saved
    bool TeamUpgradeTakesUserTeam = false;   // UpgradeTeamsAfterSeason with the user's team id
    bool SaverDeletesAllGameDays = false;    // the saver's sweep after the season's own delete
    Feed SeasonChangeFeed = Feed::Nothing;
    bool ScoutsRefilled = false;
    bool FrontOfficeSeasonEnd = false;
    bool ChroniclesCleared = false;
    bool MyPlayerSeasonEnd = true;           // in the franchise-player mode
    // The stadium steps: the days of the stadium awards and of the legends contest.
    int StadiumAwardsDay = 72;
    int LegendsContestDay = 22;
    bool PlayoffsCountAsRivalry = false;
    bool StreakIgnoresSlash = false;         // the stadium reads "/" in a streak as nothing
    bool ChefChallengeStep = false;
};

template <class S>
concept SportDescription = requires {
    typename S::Game;
    typename S::Team;
    typename S::Score;
    typename S::Day;
    typename S::TeamStats;
    typename S::Season;
    typename S::DataContainer;
    { S::TYPE } -> std::convertible_to<DataContainer::GameType>;
    { S::NAME } -> std::convertible_to<std::string_view>;
    { S::CELLS } -> std::convertible_to<FacadeCells>;
};

// A sport whose season exists: its record, on the frame with the row's own types, and how a day
// of it is played.
template <class S>
concept SeasonSport = SportDescription<S> && !std::is_void_v<typename S::Season> &&
                      std::same_as<typename S::Season::Team, typename S::Team> &&
                      std::same_as<typename S::Season::TeamStats, typename S::TeamStats> &&
                      std::same_as<typename S::Season::Day, typename S::Day> &&
                      std::same_as<typename S::Season::Score, typename S::Score> &&
                      requires(const std::shared_ptr<typename S::Season>& season) {
                          { S::PlayDay(season) } -> std::same_as<int>;
                      };

// A sport whose game days the facade drives: its season's day routine takes the facade's services.
template <class S>
concept FacadeDaySport = SeasonSport<S> && requires(const std::shared_ptr<typename S::Season>& season,
                                                    const GameDayServices& services) {
    { S::FinishCurrentGameDay(season, services) } -> std::same_as<void>;
};

// A sport whose season change the facade runs: its history record and farm team types, and its
// season's year-end steps (the titles, the team upgrade, the restart and the offseason).
template <class S>
concept FacadeSeasonChangeSport =
    FacadeDaySport<S> && requires(typename S::Season& season, typename S::Team* coachTeam, const std::string& coachTeamId,
                                  IPostmanEngine* postmanEngine) {
        typename S::History;
        typename S::MinorTeam;
        S::AddTeamTitlesAtSeasonEnd(season, coachTeam, postmanEngine);
        S::UpgradeTeamsAfterSeason(season, coachTeamId);
        S::RestartSeason(season);
        S::StartOffseason(season, coachTeamId, postmanEngine);
    };

} // namespace VexoEngine20
