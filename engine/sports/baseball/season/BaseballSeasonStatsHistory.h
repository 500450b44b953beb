#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;
class BaseballPlayer;
class BaseballSeason;

// One player's season counters frozen at the season's end, kept after they are folded into his
// career. A batter's line leaves the pitching fields at 0 and a pitcher's the batting ones.
class BaseballPlayerHistory : public Platform::Record {
    VEXO_RECORD(BaseballPlayerHistory)
public:
    std::string PlayerId;
    std::string TeamId;
    int32_t SeasonGames = 0;
    int32_t SeasonHits = 0;
    int32_t SeasonRuns = 0;
    int32_t SeasonHomeruns = 0;
    int32_t SeasonWalks = 0;
    int32_t SeasonStrikeouts = 0;
    int32_t SeasonErrors = 0;
    int32_t SeasonAtBat = 0;
    int32_t SeasonDoubles = 0;
    int32_t SeasonTriples = 0;
    int32_t SeasonStealAttempts = 0;
    int32_t SeasonStealMades = 0;
    int32_t SeasonRbis = 0;
    double SeasonInnings = 0;
    int32_t SeasonWins = 0;
    int32_t SeasonLoses = 0;
    int32_t SeasonSaves = 0;
    int32_t SeasonSaveAttempts = 0;
    int32_t SeasonNotEarnedRuns = 0;
    int32_t SeasonQualityStarts = 0;

    BaseballPlayerHistory() = default;
    explicit BaseballPlayerHistory(Platform::LoadTag) {}
    BaseballPlayerHistory(const BaseballPlayer& player, std::string teamId);

    void Visit(Platform::Archive& a) override;

    // Each 0 when its divisor is 0.
    double SeasonAverage() const;
    double SeasonObp() const;
    double SeasonSluggingAverage() const;
    double SeasonOps() const { return SeasonObp() + SeasonSluggingAverage(); }
    int SeasonStealsPercentage() const;
    double SeasonWhip() const;
    double SeasonEra() const;
    double SeasonK9() const;
    double SeasonBb9() const;

    std::string ToString() const;
};

// The season lines of one year, by player id: every league player under his club, and the
// user's minor-league players under the user's team. A player's first line wins.
class BaseballSeasonStatsHistory : public Platform::Record {
    VEXO_RECORD(BaseballSeasonStatsHistory)
public:
    int32_t Year = 0;
    Platform::OrderedMap<std::string, std::shared_ptr<BaseballPlayerHistory>> MapPlayerIdAndHistory;

    BaseballSeasonStatsHistory() = default;
    explicit BaseballSeasonStatsHistory(Platform::LoadTag) {}
    // The user's minor-league players are handed in by the store that keeps the minor team.
    BaseballSeasonStatsHistory(const BaseballSeason& season, int year, const std::string& userTeamId,
                               const std::vector<std::shared_ptr<BaseballBatter>>& userMinorBatters = {},
                               const std::vector<std::shared_ptr<BaseballPitcher>>& userMinorPitchers = {});

    void Visit(Platform::Archive& a) override;

private:
    void AddLine(const std::shared_ptr<BaseballPlayer>& player, const std::string& teamId);
};

} // namespace VexoEngine20
