#pragma once
#include <memory>
#include <string>

#include "engine/sports/common/SportGameDay.h"
#include "engine/sports/football/game/FootballGameScore.h"

namespace VexoEngine20 {

// The games of one day of the football season, saved under the day's own key.
class FootballGameDay : public SportGameDay<FootballGameScore> {
    VEXO_RECORD(FootballGameDay)
public:
    FootballGameDay() = default;
    explicit FootballGameDay(Platform::LoadTag t) : SportGameDay(t) {}

    // The spellings the football callers use.
    void addGameScore(GameScorePtr score) { AddGameScore(std::move(score)); }
    GameScorePtr getGameScoreByTeamId(const std::string& teamId) const { return GetGameScoreByTeamId(teamId); }
    GameScorePtr getGameScoreById(const std::string& id) const { return GetGameScoreById(id); }
};

} // namespace VexoEngine20
