#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/Season.h"
#include "guild/season/GuildTeam.h"

namespace Guild {

class GuildPostmanEngine;
class KnightPlayerProfile;

// The guild game's season: every guild, the day and week day, the season's reward. Saved whole
// under "PREFS_SEASON". A season plays days 0 to 35 in weeks of 7 days.
class GuildSeason : public VexoEngine20::Season {
    VEXO_RECORD(GuildSeason)
    static constexpr int32_t SEASON_REWARD_GOLD = 500;
    static constexpr int32_t DAYS_IN_SEASON = 35;
    static constexpr int32_t DAYS_IN_WEEK = 7;
    static constexpr int32_t NEW_WEEK_DAY = 0;
    static constexpr int32_t QUOV_DAY = 4;
    static constexpr int32_t GUILD_WAR_DAY = 5;
    static constexpr int32_t DUNGEON_DAY = 6;
    static constexpr int32_t FIRST_DUNGEON_TUTORIAL_DAY = 6;
    static constexpr int32_t TUESDAY_TUTORIAL_DAY = 1;
    static constexpr const char TUTORIAL_FIRST_DUNGEON[] = "intro_first_dungeon";
    static constexpr const char TUTORIAL_TUESDAY[] = "intro_tuesday";

    int32_t CurrentSeasonIndex = 0;
    int32_t CurrentWeekDay = 0;
    std::vector<std::shared_ptr<GuildTeam>> ListTeams;
    int32_t SeasonReward = SEASON_REWARD_GOLD;

    GuildSeason() = default;
    explicit GuildSeason(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // Ends the current day; the season too after its last day. The inbox may be none.
    void OnDayFinished(KnightPlayerProfile& playerProfile, GuildPostmanEngine* postmanEngine);
    void FinishSeason(KnightPlayerProfile& playerProfile, GuildPostmanEngine* postmanEngine);
    // By SeasonXp, highest first; ties keep the season's order.
    std::vector<std::shared_ptr<GuildTeam>> GetListTeamsSortedByPoints() const;

    bool IsNewWeekDay() const { return CurrentWeekDay == NEW_WEEK_DAY; }
    bool IsQuovDay() const { return CurrentWeekDay == QUOV_DAY; }
    bool IsDungeonAvailable() const { return CurrentWeekDay == DUNGEON_DAY; }
    bool IsGuildWarOpen() const;

    // The battle pass counts finished seasons; its engine registers here at start-up (this
    // record cannot see it). Unset: nothing is told.
    using SeasonFinishedHandler = std::function<void()>;
    static void SetSeasonFinishedHandler(SeasonFinishedHandler handler);
    // The finished season's ranking, told before the guilds start the next one (for drivers that
    // report it). Unset: nothing is told.
    struct Standing {
        std::string Name;
        int32_t SeasonXp = 0;
        int32_t Level = 0;
    };
    using SeasonEndObserver = std::function<void(int32_t seasonIndex, const std::vector<Standing>& ranked)>;
    static void SetSeasonEndObserver(SeasonEndObserver observer);

    // The league season's part.
    int DraftDay() const override { return 0; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return 0; }
    // Only guilds join a guild season (anything else is refused with std::invalid_argument).
    void AddNewTeam(const std::shared_ptr<VexoEngine20::SportsTeam>& newTeam) override;
    void GenerateGameDayForDay(int day) override;
    void SaveGamedays() override;
    bool IsSeasonComplete() const override { return false; }
    using Season::GetTeamById;
    using Season::GetTeamStatsById;
    std::shared_ptr<VexoEngine20::SportsTeam> GetTeamById(const std::string& teamId) const override;
    std::shared_ptr<VexoEngine20::SportsTeamStats> GetTeamStatsById(const std::string& teamId) const override;
    std::shared_ptr<VexoEngine20::SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    bool IsPlayerWorthyOfTheHall(const VexoEngine20::SportsPlayer& player) const override;
};

} // namespace Guild
