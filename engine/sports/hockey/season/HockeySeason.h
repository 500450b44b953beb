#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/IGameDayCreator.h"
#include "engine/league/Season.h"
#include "engine/sports/common/GameDayCache.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeyGameDay.h"
#include "engine/sports/hockey/season/HockeyTeamStats.h"

namespace VexoEngine20 {

// The hockey league's season: its clubs (an even number; the league has 32) and their standings
// rows, the schedule of game days with its storage and look-ups, the playoff round lists and the
// free-agent pool. Regular days 0..81, preseason days 0..7; playoff days run on behind them.
class HockeySeason : public Season, public IGameDayCreator<HockeyGameDay> {
    VEXO_RECORD(HockeySeason)
public:
    enum class PlayoffsStep : int32_t { None = 0, Wildcard = 1, FirstRound = 2, SecondRound = 3, Finale = 4, Finished = 5 };

    static constexpr int32_t DAYS_IN_SEASON = 82;
    static constexpr int32_t PRESEASON_DAYS = 8;
    static constexpr int32_t DRAFT_DAY = 60;
    static constexpr int32_t DRAFT_ROUNDS = 2;
    static constexpr int32_t CLUBS_COUNT = 32;
    // Game days the cache keeps between look-ups.
    static constexpr size_t CACHED_DAYS = 7;

    std::vector<std::shared_ptr<HockeyTeam>> ListTeams;
    std::vector<std::shared_ptr<HockeyTeamStats>> ListTeamsStats;
    std::shared_ptr<HockeyTeam> freeAgentsTeam;
    std::vector<std::string> ListPlayoffsWildcardTeamIds;
    std::vector<std::string> ListPlayoffsFirstRoundTeamIds;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    bool IsEasyMode = false;
    bool IsAcceptingTradeNotifications = true;
    std::string MvpPlayerId;

    HockeySeason() = default;
    explicit HockeySeason(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS; }
    void AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) override;
    void GenerateGameDayForDay(int day) override;
    void SaveGamedays() override;
    bool IsSeasonComplete() const override;
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) const override;
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    // Comes with the offseason's hall of fame; until then no player is worthy.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer&) const override { return false; }
    using Season::GetTeamById;
    using Season::GetTeamStatsById;

    void AddNewGameDay(const std::shared_ptr<HockeyGameDay>& gameDay) override { AddGameDay(gameDay); }

    // Schedule and storage.
    std::shared_ptr<HockeyGameDay> GetGameDay(int day);
    std::shared_ptr<HockeyGameDay> GetCurrentGameDay() { return GetGameDay(CurrentDay); }
    std::shared_ptr<HockeyGameDay> CurrentGameDay() { return GetCurrentGameDay(); }
    std::shared_ptr<HockeyGameDay> GetLastGameDay();
    std::shared_ptr<HockeyGameDay> GetGameDayById(const std::string& id);
    void AddGameDay(const std::shared_ptr<HockeyGameDay>& gameDay);
    void GenerateDaysForSeason(int days);
    void DeleteAllGameDays();
    std::shared_ptr<HockeyGameScore> GetTodayTeamGameScore(const std::string& teamId);
    // The days held in memory (loaded or created since the season was built).
    size_t CachedDaysCount() const { return gameDays.Count(); }

    // Look-ups.
    std::shared_ptr<HockeyTeam> getTeamById(const std::string& teamId) const;
    std::shared_ptr<HockeyTeamStats> GetHockeyTeamStatsById(const std::string& teamId) const;
    const std::vector<std::string>& getListTeamIds();
    std::vector<std::shared_ptr<HockeyPlayer>> GetAllListPlayers() const;
    std::shared_ptr<HockeyTeam> GetPlayerTeamById(const std::string& playerId) const;
    // The pool of unsigned players, created empty on first use.
    std::shared_ptr<HockeyTeam> GetFreeAgentsTeam();

    void RestartSeason();

private:
    // Not saved: built on first use from ListTeams; the days held in memory.
    std::vector<std::string> listTeamIds;
    GameDayCache<HockeyGameDay> gameDays{CACHED_DAYS};
};

} // namespace VexoEngine20
