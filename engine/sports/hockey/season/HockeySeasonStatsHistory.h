#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class HockeyPlayer;
class HockeyPlayerHistory;
class HockeySeason;

// Every player's season line of one year, by player id: the league's players under their club,
// then the coach's minor-team players under the coach's club. A player's first line wins.
class HockeySeasonStatsHistory : public Platform::Record {
    VEXO_RECORD(HockeySeasonStatsHistory)
public:
    int32_t Year = 0;
    Platform::OrderedMap<std::string, std::shared_ptr<HockeyPlayerHistory>> MapPlayerIdAndHistory;

    HockeySeasonStatsHistory() = default;
    explicit HockeySeasonStatsHistory(Platform::LoadTag) {}
    // The minor-team players are handed in by the store that keeps the minor team.
    HockeySeasonStatsHistory(const HockeySeason& season, int year, const std::string& coachTeamId,
                             const std::vector<std::shared_ptr<HockeyPlayer>>& coachMinorPlayers = {});

    void Visit(Platform::Archive& a) override;

private:
    void AddLine(const std::shared_ptr<HockeyPlayer>& player, const std::string& teamId);
};

} // namespace VexoEngine20
