#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sports/common/PlayerStatsGameScore.h"
#include "engine/sports/hockey/game/HockeyGameStats.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class HockeyGame;

extern template class PlayerStatsGameScore<HockeyTeam, HockeyStatsMap>;

// One scheduled hockey game and, once played, its result with both sides' player lines (the very
// maps the game produced, in the order the game created them).
class HockeyGameScore : public PlayerStatsGameScore<HockeyTeam, HockeyStatsMap> {
    VEXO_RECORD(HockeyGameScore)
public:
    using StatsMap = HockeyStatsMap;

    static constexpr int32_t GAME_TURN_HOME = 0;
    static constexpr int32_t GAME_TURN_AWAY = 1;

    // A new id.
    HockeyGameScore();
    explicit HockeyGameScore(Platform::LoadTag) {}

    int GetGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    // Empty when no line of the winning side has a value above 0.
    std::string GetBestAttacker() const;
    std::string GetBestDefender() const;
    int GetShotsMade(bool isHome) const;
    int GetSaves(bool isHome) const;
    int GetAssists(bool isHome) const;
    int GetBlocks(bool isHome) const;
    int GetFaceoffWins(bool isHome) const;
    int GetGoals(bool isHome) const;
};

} // namespace VexoEngine20
