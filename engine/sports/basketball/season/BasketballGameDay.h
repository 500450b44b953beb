#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/GameDay.h"
#include "engine/sports/basketball/game/BasketballGameScore.h"

namespace VexoEngine20 {

// The games of one day of the basketball season, saved under the day's own key.
class BasketballGameDay : public GameDay {
    VEXO_RECORD(BasketballGameDay)
public:
    using GameScorePtr = std::shared_ptr<BasketballGameScore>;

    std::vector<GameScorePtr> listGameScores;

    BasketballGameDay() = default;
    explicit BasketballGameDay(Platform::LoadTag t) : GameDay(t) {}

    void Visit(Platform::Archive& a) override;

    void AddGameScore(GameScorePtr gameScore) { listGameScores.push_back(std::move(gameScore)); }
    std::vector<GameScorePtr>& GetListGameScores() { return listGameScores; }
    // The first game the team plays in, at home or away; none.
    GameScorePtr GetGameScoreByTeamId(const std::string& teamId) const;
    GameScorePtr GetGameScoreById(const std::string& gamescoreId) const;
    // The saved day keeps ids and box scores only.
    void PrepareForSave() override;
};

} // namespace VexoEngine20
