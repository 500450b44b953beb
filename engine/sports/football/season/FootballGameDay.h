#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/GameDay.h"
#include "engine/sports/football/game/FootballGameScore.h"

namespace VexoEngine20 {

// The games of one day of the football season, saved under the day's own key.
class FootballGameDay : public GameDay {
    VEXO_RECORD(FootballGameDay)
public:
    using GameScorePtr = std::shared_ptr<FootballGameScore>;

    std::vector<GameScorePtr> listGameScores;

    FootballGameDay() = default;
    explicit FootballGameDay(Platform::LoadTag t) : GameDay(t) {}

    void Visit(Platform::Archive& a) override;

    // Every score drops what is not stored.
    void PrepareForSave() override;
    std::vector<GameScorePtr>& GetListGameScores() { return listGameScores; }
    void addGameScore(GameScorePtr score) { listGameScores.push_back(std::move(score)); }
    // The first game the team plays in, at home or away; none.
    GameScorePtr getGameScoreByTeamId(const std::string& teamId) const;
    GameScorePtr getGameScoreById(const std::string& id) const;
};

} // namespace VexoEngine20
