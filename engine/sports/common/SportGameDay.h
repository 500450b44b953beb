#pragma once
// One day of a sport's calendar: its games in scheduling order, saved under the day's own key.
// A sport's day derives from SportGameDay<its game score> and adds only its type name (and the
// spellings its own callers use). Score is a GameScore with a PrepareForSave() (or
// prepareForSave()) that drops what the saved day need not keep.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/league/GameDay.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

template <class Score>
class SportGameDay : public GameDay {
public:
    using GameScorePtr = std::shared_ptr<Score>;

    std::vector<GameScorePtr> listGameScores;

    void Visit(Platform::Archive& a) override {
        GameDay::Visit(a);
        a.Field("listGameScores", listGameScores);
    }

    void AddGameScore(GameScorePtr gameScore) { listGameScores.push_back(std::move(gameScore)); }
    std::vector<GameScorePtr>& GetListGameScores() { return listGameScores; }
    const std::vector<GameScorePtr>& GetListGameScores() const { return listGameScores; }

    // The first game the team plays that day, at home or away; none.
    GameScorePtr GetGameScoreByTeamId(const std::string& teamId) const {
        for (const auto& g : listGameScores)
            if (g && (g->homeTeamId == teamId || g->visitorTeamId == teamId)) return g;
        return nullptr;
    }
    GameScorePtr GetGameScoreById(const std::string& gameScoreId) const {
        for (const auto& g : listGameScores)
            if (g && g->id == gameScoreId) return g;
        return nullptr;
    }

    void PrepareForSave() override {
        for (const auto& g : listGameScores) {
            if (!g) continue;
            if constexpr (requires { g->PrepareForSave(); }) g->PrepareForSave();
            else g->prepareForSave();
        }
    }

protected:
    SportGameDay() = default;
    explicit SportGameDay(Platform::LoadTag t) : GameDay(t) {}
};

} // namespace VexoEngine20
