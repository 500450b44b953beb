#pragma once
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class SportsTeam;

// One scheduled game and its result.
class GameScore : public Platform::Record {
    VEXO_ABSTRACT_RECORD(GameScore)
public:
    std::string id;
    std::string homeTeamId;
    std::string visitorTeamId;

    void Visit(Platform::Archive& a) override;

    // The game score of the given team's starting pitcher; 0 outside baseball.
    virtual int GetGameScoreForPitcher(const SportsTeam& pitcherTeam) const = 0;
    virtual std::string GetWinnerTeamId() const = 0;
    virtual std::string GetLoserTeamId() const = 0;
    virtual int GetHomeTeamScore() const = 0;
    virtual int GetVisitorTeamScore() const = 0;

protected:
    GameScore() = default;
};

} // namespace VexoEngine20
