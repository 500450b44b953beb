#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/IGameDayCreator.h"
#include "engine/league/Season.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/season/SoccerGameDay.h"
#include "engine/sports/soccer/season/SoccerTeamStats.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

// The soccer league's season: its teams and table rows, the calendar of game days, and one match
// of a day played and applied to the teams, Elo ratings and the table.
class SoccerSeason : public Season, public IGameDayCreator<SoccerGameDay> {
    VEXO_RECORD(SoccerSeason)
public:
    enum class PlayoffsStep : int32_t { None = 0, Wildcard = 1, FirstRound = 2, SecondRound = 3, Finale = 4, Finished = 5 };
    using TeamPtr = std::shared_ptr<SoccerTeam>;
    using TeamMap = Platform::OrderedMap<std::string, TeamPtr>;
    // Game days the cache keeps between look-ups.
    static constexpr size_t CACHED_DAYS = 7;

    std::vector<TeamPtr> ListTeams;
    std::vector<std::shared_ptr<SoccerTeamStats>> ListTeamsStats;
    TeamPtr freeAgentsTeam;
    std::vector<std::string> ListPlayoffsWildcardTeamIds, ListPlayoffsFirstRoundTeamIds, ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    bool IsEasyMode = false;
    bool IsAcceptingTradeNotifications = true;
    std::string MvpPlayerId, RotyPlayerId, GoalYearPlayerId;

    SoccerSeason() = default;
    explicit SoccerSeason(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;

    int DraftDay() const override { return 1000; }
    int DaysInSeason() const override { return 40; }
    int DraftRoundsNumber() const override { return 2; }
    void AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) override;
    void GenerateGameDayForDay(int day) override;
    // Saves the days held in memory (each under "PREFS_GAMEDAY" + its id); the others are saved already.
    void SaveGamedays() override;
    bool IsSeasonComplete() const override;
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) const override { return getTeamById(teamId); }
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override { return player.GetPlayerRating() >= 85; }
    void AddNewGameDay(const std::shared_ptr<SoccerGameDay>& gameDay) override { AddGameDay(gameDay); }
    using Season::GetTeamById;
    using Season::GetTeamStatsById;

    const std::vector<std::string>& getListTeamIds() const;
    TeamPtr getTeamById(const std::string& teamId) const;
    std::shared_ptr<SoccerTeamStats> GetSoccerTeamStatsById(const std::string& teamId) const;
    std::vector<std::shared_ptr<SoccerTeamStats>> GetSortedListTeamStats() const;
    std::vector<std::shared_ptr<SoccerPlayer>> GetAllListPlayers() const;
    TeamPtr GetPlayerTeamById(const std::string& playerId) const;
    // The pool of unsigned players ("Free Agents"), created empty on first use.
    TeamPtr GetFreeAgentsTeam();

    // The calendar: days are stored one file each and loaded on demand; at most CACHED_DAYS stay
    // in memory between look-ups (all of them while no saver holds the others).
    std::shared_ptr<SoccerGameDay> GetGameDay(int day);
    std::shared_ptr<SoccerGameDay> GetGameDayById(const std::string& gamedayId);
    std::shared_ptr<SoccerGameDay> GetCurrentGameDay() { return GetGameDay(CurrentDay); }
    std::shared_ptr<SoccerGameDay> CurrentGameDay() { return GetCurrentGameDay(); }
    std::shared_ptr<SoccerGameDay> GetLastGameDay();
    std::shared_ptr<SoccerGameScore> GetTodayTeamGameScore(const std::string& teamId);
    // Caches the day, lists its id and saves it at once.
    void AddGameDay(const std::shared_ptr<SoccerGameDay>& gameDay);
    void GenerateDaysForSeason(int days);
    // Forgets the cache and deletes every stored day (a failed delete is logged, the rest go on).
    void DeleteAllGameDays();
    size_t CachedDaysCount() const { return listGamedays.size(); }
    // Today's match between the same two sides; a result played elsewhere (a match watched live)
    // is copied into it.
    std::shared_ptr<SoccerGameScore> GetGameScoreForTeamAndDay(const SoccerGameScore& gameScore);
    void UpdateGameScoreForTeamAndDay(const SoccerGameScore& gameScore);
    // The base restart, then a random club's city for the legends contest and no knockout rounds.
    void RestartSeason();

    // Plays the match and applies it; a team missing from the map leaves the score unplayed.
    void GenerateScoreForGameScore(SoccerGameScore& gameScore, const TeamMap& mapIdsAndTeams, const std::string& playerTeamId);
    void UpdateTeamsFromGame(const SoccerGame& game, const std::string& playerTeamId);
    void UpdateTeamFromGame(const SoccerGame& game, const std::string& playerTeamId, SoccerTeam& team);
    static void UpdateEloFromGame(SoccerTeam& homeTeam, SoccerTeam& visitorTeam, const std::string& winnerTeamId);
    void UpdateTeamStatsAfterGame(const SoccerGame& game, SoccerTeam& team, SoccerTeamStats& stats);
    // After a win an AI team earns 15..22 training points and trains its best trainable player
    // when they cover his next level.
    void DoAiTraining(SoccerTeam& team, bool hasWon);

private:
    // Not saved: team ids built from ListTeams on first use; the days held in memory.
    mutable std::vector<std::string> listTeamIds;
    Platform::OrderedMap<std::string, std::shared_ptr<SoccerGameDay>> listGamedays;
};

} // namespace VexoEngine20
