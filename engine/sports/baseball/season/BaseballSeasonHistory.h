#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/HistoryRecord.h"
#include "engine/league/SportsSeasonHistory.h"
#include "engine/league/SportsTeamStats.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class BaseballSeason;
class SportsPlayer;

// A season champion's id with the id of his team at the season's end.
class BaseballPlayerAndTeamIds : public Platform::Record {
    VEXO_RECORD(BaseballPlayerAndTeamIds)
public:
    std::string Item1; // player id
    std::string Item2; // team id

    BaseballPlayerAndTeamIds() = default;
    explicit BaseballPlayerAndTeamIds(Platform::LoadTag) {}
    BaseballPlayerAndTeamIds(std::string playerId, std::string teamId) : Item1(std::move(playerId)), Item2(std::move(teamId)) {}

    void Visit(Platform::Archive& a) override;
};

// The end-of-season record of one baseball year: the statistical champions with their values,
// the two MVPs, the league averages, the standings and the season's notable records.
class BaseballSeasonHistory : public SportsSeasonHistory {
    VEXO_RECORD(BaseballSeasonHistory)
public:
    using Ids = std::shared_ptr<BaseballPlayerAndTeamIds>;

    Ids HomerunsChampionAndTeamId;
    std::string HomerunsChampionName;
    Ids StealsChampionAndTeamId;
    std::string StealsChampionName;
    Ids OpsChampionAndTeamId;
    std::string OpsChampionName;
    Ids AvgChampionAndTeamId;
    std::string AvgChampionName;
    Ids BatterMvpAndTeamId;
    std::string BatterMvpName;
    Ids EraChampionAndTeamId;
    std::string EraChampionName;
    Ids StrikeoutsChampionAndTeamId;
    std::string StrikeoutsChampionName;
    Ids WhipChampionAndTeamId;
    std::string WhipChampionName;
    Ids Bb9ChampionAndTeamId;
    std::string Bb9ChampionName;
    Ids PitcherMvpAndTeamId;
    std::string PitcherMvpName;
    int32_t MostHomeruns = 0;
    int32_t MostSteals = 0;
    double BestOps = 0;
    double BestAvg = 0;
    double BestEra = 0;
    int32_t MostStrikeouts = 0;
    double BestWhip = 0;
    double BestBb9 = 0;
    double AverageOps = 0;
    double AverageEra = 0;
    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamStats;
    std::vector<std::shared_ptr<HistoryRecord>> ListHistoryRecords;

    BaseballSeasonHistory() = default;
    explicit BaseballSeasonHistory(Platform::LoadTag) {}
    BaseballSeasonHistory(int32_t year, std::string championId, bool didCoachMadePlayoffs, int32_t coachWins,
                          int32_t coachLoses)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, coachWins, coachLoses) {}

    void Visit(Platform::Archive& a) override;

    // Fills the record from the finished season: standings, then the batters' champions and
    // records, then the pitchers', then the coach of the year. The leader searches run on workers,
    // awaited one after another; the season must not change meanwhile. A failure ends the fill
    // with what was set so far kept.
    void SetSeasonStats(const BaseballSeason& season);

    // The first record of that type; none.
    std::shared_ptr<HistoryRecord> GetRecordByType(HistoryType type) const;

private:
    void AddRecord(const SportsPlayer& player, const BaseballSeason& season, double value, HistoryType type);
    void SetBatterStats(const BaseballSeason& season);
    void SetPitcherStats(const BaseballSeason& season);
};

} // namespace VexoEngine20
