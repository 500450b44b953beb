#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/GameDay.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"

namespace VexoEngine20 {

// The games of one day of the baseball calendar, in scheduling order; saved under its own key.
class BaseballGameDay : public GameDay {
    VEXO_RECORD(BaseballGameDay)
public:
    using GameScorePtr = std::shared_ptr<BaseballGameScore>;

    std::vector<GameScorePtr> listGameScores;

    BaseballGameDay() = default;
    explicit BaseballGameDay(Platform::LoadTag t) : GameDay(t) {}

    void Visit(Platform::Archive& a) override;

    void AddGameScore(GameScorePtr gameScore) { listGameScores.push_back(std::move(gameScore)); }
    // The first game the team plays that day, at home or away; none.
    GameScorePtr getGameScoreByTeamId(const std::string& teamId) const;
    GameScorePtr getGameScoreById(const std::string& gamescoreId) const;
    void PrepareForSave() override;
};

} // namespace VexoEngine20
