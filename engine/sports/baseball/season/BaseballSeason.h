#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SeasonConfig.h"
#include "engine/sports/baseball/roster/BaseballPlayer.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/common/SportSeason.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;
class BaseballGameScore;
class BaseballGame;

// The baseball league's mode settings: the retro flag the day loop copies into every game.
class BaseballSeasonConfig : public SeasonConfig {
    VEXO_RECORD(BaseballSeasonConfig)
public:
    bool IsRetroMode = false;

    BaseballSeasonConfig() = default;
    explicit BaseballSeasonConfig(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

// The baseball league of one year: teams and standings, the calendar of game days (the season
// frame: saved whole, its game days one by one under their own keys, only a few in memory), the
// playoff state and the free-agent pool.
class BaseballSeason : public SportSeason<BaseballTeam, SportsTeamStats, BaseballGameDay> {
    VEXO_RECORD(BaseballSeason)
public:
    // Game days the cache keeps between look-ups.
    static constexpr int32_t MAX_DAYS_TO_SAVE = 3;
    static constexpr int32_t DRAFT_DAY = 60;
    static constexpr int32_t DAYS_IN_SEASON = 82;
    static constexpr int32_t DRAFT_ROUNDS_NUMBER = 3;

    std::vector<std::string> ListPlayoffsWildcardTeamIds;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    int32_t ShouldBalancePitching = 0;
    bool HasPickedInternationalProspect = false;
    bool IsUsingAutoBalanceV3 = false;
    std::string MvpBatterId;
    std::string MvpPitcherId;

    BaseballSeason() : SportSeason(MAX_DAYS_TO_SAVE) {}
    explicit BaseballSeason(Platform::LoadTag) : SportSeason(MAX_DAYS_TO_SAVE) {}

    void Visit(Platform::Archive& a) override;

    // Calendar constants.
    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }

    // Teams and players.
    TeamPtr GetBaseballTeamById(const std::string& teamId) const { return getTeamById(teamId); }
    TeamPtr GetBatterTeamById(const std::string& playerId) const;
    TeamPtr GetPitcherTeamById(const std::string& playerId) const;
    std::vector<std::shared_ptr<BaseballBatter>> AllListBatters() const;
    std::vector<std::shared_ptr<BaseballPitcher>> AllListPitchers() const;

    // The three teams offered to a coach changing team: worst first by win points, past as many
    // teams as his reputation (at most all but three), without his own team.
    std::vector<TeamPtr> GetListAvailableTeamsForCoachCareer(const PlayerProfile& profile) const;

    // Two days with the same shuffled pairings (the league plays two-game series).
    void GenerateGameDayForDay(int day) override;
    // A listed day not played yet whose key was lost: its games again, unplayed; none for a day
    // played or of the playoffs.
    DayPtr RebuildGameDay(const std::string& gamedayId) const override;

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

    // The hall's threshold belongs to the retirement rules; until they land no one is worthy.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;

    // Steps of the day loop, each callable on its own (BaseballSeasonDay.cpp).
    static constexpr int32_t RELAX_TEAM_ENERGY = 20;
    static constexpr int32_t RELAX_COMPLETE_TEAM_ENERGY = 100;
    // The pitching level of the league's mean career batting average: hitters' years make it
    // harder to hit, pitchers' years easier (3 down to -2).
    static int32_t PitchingBalanceLevel(double leagueBattingAverage);
    // ShouldBalancePitching from every team's career batting average; handed to the next day's games.
    void BalancePitching();
    // Elo moves by K (32, 24 from above 2100, 16 from 2400 on the home side) times the home
    // result less its expectation; the visitor loses what the home team gains.
    static void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const std::string& winnerTeamId);
    // The winner takes a twentieth of the loser's popularity (one more between rivals), and
    // sometimes one more when he played as the fans like.
    void UpdatePopularityAfterGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const BaseballGame& game) const;
    // Energy back for every batter and pitcher of the team (none: nothing).
    void RelaxTeam(const std::string& teamId);
    void RelaxCompleteTeam(const std::string& teamId);

protected:
    int DaysPerPairing() const override { return 2; }
    // A new team, as the pool has always been made.
    TeamPtr NewFreeAgentsTeam() const override { return std::make_shared<BaseballTeam>(); }
    void ClearPlayoffRounds() override;

private:
    // Among the team's batters that can still train, the best rated; none.
    static std::shared_ptr<BaseballBatter> BestTrainableBatter(const BaseballTeam& team);
};

} // namespace VexoEngine20
