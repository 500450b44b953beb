#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/IGameDayCreator.h"
#include "engine/league/Season.h"
#include "engine/league/SeasonConfig.h"
#include "engine/sports/baseball/roster/BaseballPlayer.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;
class BaseballGameScore;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
class ITreskoEngine;

// The baseball league's mode settings: the retro flag the day loop copies into every game.
class BaseballSeasonConfig : public SeasonConfig {
    VEXO_RECORD(BaseballSeasonConfig)
public:
    bool IsRetroMode = false;

    BaseballSeasonConfig() = default;
    explicit BaseballSeasonConfig(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

// The baseball league of one year: teams and standings, the calendar of game days, the playoff
// state and the free-agent pool. Saved whole; its game days are saved one by one under their own
// keys and only a few stay in memory.
class BaseballSeason : public Season, public IGameDayCreator<BaseballGameDay> {
    VEXO_RECORD(BaseballSeason)
public:
    static constexpr int32_t MAX_DAYS_TO_SAVE = 3;
    static constexpr int32_t DRAFT_DAY = 60;
    static constexpr int32_t DAYS_IN_SEASON = 82;
    static constexpr int32_t DRAFT_ROUNDS_NUMBER = 3;

    enum class PlayoffsStep : int32_t { None = 0, Wildcard = 1, FirstRound = 2, SecondRound = 3, Finale = 4, Finished = 5 };

    using TeamPtr = std::shared_ptr<BaseballTeam>;
    using DayPtr = std::shared_ptr<BaseballGameDay>;
    using ScorePtr = std::shared_ptr<BaseballGameScore>;

    std::vector<TeamPtr> ListTeams;
    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamsStats;
    TeamPtr freeAgentsTeam;
    std::vector<std::string> ListPlayoffsWildcardTeamIds;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    int32_t ShouldBalancePitching = 0;
    bool HasPickedInternationalProspect = false;
    bool IsUsingAutoBalanceV3 = false;
    std::string MvpBatterId;
    std::string MvpPitcherId;

    BaseballSeason() = default;
    explicit BaseballSeason(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // Calendar constants.
    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }

    // Teams. A team of another sport is refused (std::invalid_argument).
    void AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) override;
    using Season::GetTeamById;
    using Season::GetTeamStatsById;
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) const override;
    std::shared_ptr<SportsTeam> getTeamById(const std::string& teamId) const { return GetTeamById(teamId); }
    TeamPtr GetBaseballTeamById(const std::string& teamId) const;
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) const override;
    // League teams first (batters before pitchers), then the free-agent pool (made when missing),
    // then the hall of fame; none when nothing matches.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    TeamPtr GetBatterTeamById(const std::string& playerId) const;
    TeamPtr GetPitcherTeamById(const std::string& playerId) const;
    TeamPtr GetPlayerTeamById(const std::string& playerId) const;
    // The free-agent pool, created empty on first use.
    TeamPtr GetFreeAgentsTeam() const;
    std::vector<std::shared_ptr<BaseballBatter>> AllListBatters() const;
    std::vector<std::shared_ptr<BaseballPitcher>> AllListPitchers() const;
    // Best percentage first; equal percentages keep the league order.
    std::vector<std::shared_ptr<SportsTeamStats>> SortedListTeamStats() const;
    // Built on first use and kept: a team added later plays in no newly generated day.
    const std::vector<std::string>& GetListTeamIds() const;

    bool IsSeasonComplete() const override;

    // The three teams offered to a coach changing team: worst first by win points, past as many
    // teams as his reputation (at most all but three), without his own team.
    std::vector<TeamPtr> GetListAvailableTeamsForCoachCareer(const PlayerProfile& profile) const;

    // Calendar. Days are 0-based positions in ListGamedaysIds.
    // Two days with the same shuffled pairings (the league plays two-game series).
    void GenerateGameDayForDay(int day) override;
    // Calls GenerateGameDayForDay for 1, 3, 5, ... below `days`.
    void GenerateDaysForSeason(int days);
    // Cached, listed and saved at once.
    void AddGameDay(const DayPtr& gameDay);
    void AddNewGameDay(const std::shared_ptr<BaseballGameDay>& gameDay) override { AddGameDay(gameDay); }
    // None outside the calendar.
    DayPtr GetGameDay(int day) const;
    DayPtr CurrentGameDay() const { return GetGameDay(CurrentDay); }
    // Cached, else loaded and cached; none (nothing cached) when its key is missing.
    DayPtr GetGameDayById(const std::string& gamedayId) const;
    // Cached, else loaded without caching.
    DayPtr GetNullableGameDayById(const std::string& gamedayId) const;
    void DeleteAllGameDays();
    // Saves every cached day, then drops the oldest from memory once more than three are kept.
    void SaveGamedays() override;
    size_t CachedGameDaysCount() const { return listGamedays.size(); }

    ScorePtr GetTodayTeamGameScore(const std::string& teamId) const;
    ScorePtr GetGameScoreForTeamAndDay(const BaseballGameScore& gameScore) const;
    void UpdateGameScoreForTeamAndDay(const BaseballGameScore& gameScore);

    // Playoffs. Opening: draft order, the playoff flags and the bracket's wildcard day.
    void StartPlayoffs();
    // Teams by wins, fewest first, get draft order 0, 1, 2, ...
    void SetDraftOrder();
    void StartNextPlayoffsStep();
    // Names the champion (the finalist with four playoff wins, else the other one) and closes the
    // playoffs; the profile and the coach team may be absent in a league without a user.
    void FinishPlayoffs(PlayerProfile* player, BaseballTeam* coachTeam);

    // Training: the user's player, then every other team's best trainable batter.
    void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) override;
    void TrainPlayer(BaseballPlayer& player, SportsTeam& team, BaseballPlayer::TrainingType type);
    static void TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team, BaseballPlayer::TrainingType type);

    // The awards of the day just finished (CurrentDay already raised); none in spring training or
    // the playoffs. Defined with the calendar of honours in BaseballSeasonAwards.cpp.
    void ManageAwardsForPlayers(const IStringProvider& context, IPersonaEngine& personaEngine, ITreskoEngine* treskoEngine,
                                IPostmanEngine& postmanEngine, const std::string& playerTeamId);
    void SetMvpPlayersForHistory(const SportsPlayer& mvpBatter, const SportsPlayer& mvpPitcher);
    static constexpr int32_t INTERVIEW_PROBABILITY = 3;
    static constexpr int32_t INTERNATIONAL_SCOUTING_START_DAY = 45;
    bool CanHaveInterview() const;
    bool ShouldHaveInterview() const;
    bool IsInternationalScoutingOpen() const;
    bool IsInternationalPickDay() const;
    void AdvanceInternationalScouting(IPostmanEngine&, ITreskoEngine*) {}

    // The hall's threshold belongs to the retirement rules; until they land no one is worthy.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;

private:
    // Among the team's batters that can still train, the best rated; none.
    static std::shared_ptr<BaseballBatter> BestTrainableBatter(const BaseballTeam& team);

    // Not saved with the season: rebuilt from the teams and from the days' own keys.
    mutable std::vector<std::string> listTeamIds;
    mutable bool hasListTeamIds = false;
    mutable Platform::OrderedMap<std::string, DayPtr> listGamedays;
};

} // namespace VexoEngine20
