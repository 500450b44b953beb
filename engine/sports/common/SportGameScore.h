#pragma once
// A sport's game score: the league's GameScore whose winner and loser follow from its two scores
// by the one tie rule of GameResult. A sport's score derives from it and keeps its own fields.
#include <string>

#include "engine/league/GameScore.h"
#include "engine/sports/common/GameResult.h"

namespace VexoEngine20 {

class SportGameScore : public GameScore {
public:
    // A tied score names the visitor as winner.
    std::string GetWinnerTeamId() const override {
        return GameResult::Winner(GetHomeTeamScore(), GetVisitorTeamScore(), homeTeamId, visitorTeamId);
    }
    std::string GetLoserTeamId() const override {
        return GameResult::Loser(GetHomeTeamScore(), GetVisitorTeamScore(), homeTeamId, visitorTeamId);
    }

protected:
    SportGameScore() = default;
};

} // namespace VexoEngine20
