#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sports/soccer/roster/SoccerPlayer.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One player's line in one match. For a goalkeeper Goals are goals conceded and Stops every shot
// against him that was not a goal.
class SoccerGameStats : public Platform::Record {
    VEXO_RECORD(SoccerGameStats)
public:
    std::string PlayerId;
    SoccerPlayer::PositionType Position = SoccerPlayer::PositionType::Defense;
    int32_t Shots = 0, ShotsOnTarget = 0, Goals = 0, Assists = 0, Interceptions = 0;
    double XG = 0;
    int32_t PassesAttempted = 0, PassesCompleted = 0, Fouls = 0, YellowCards = 0, RedCards = 0, Stops = 0;
    bool IsReplacingOrIsReplaced = false;

    SoccerGameStats() = default;
    explicit SoccerGameStats(Platform::LoadTag) {}
    SoccerGameStats(std::string playerId, SoccerPlayer::PositionType position)
        : PlayerId(std::move(playerId)), Position(position) {}
    void Visit(Platform::Archive& a) override;

    void OnShot(bool isGoal, bool isOnTarget);
    void OnStopOrGoal(bool isGoal, bool isOnTarget);
    void AddXG(double xg) { XG += xg; }
    void OnAssist() { ++Assists; }
    void OnInterception() { ++Interceptions; }
    void OnPass(bool isCompleted);
    // A second yellow, and every later foul of a twice-booked player, adds a red card.
    void OnFoul(bool isYellowCard, bool isRedCard);
    bool HasPlayed() const;
    bool HasRedCard() const { return RedCards > 0; }
    double PassingSuccessPercentage() const;
    int GetGameScore() const;
    double GetGameScoreAsSoccerRating() const;
    int GetOffenseGameScore() const;
    int GetDefenseGameScore() const;
};

using SoccerStatsMap = Platform::OrderedMap<std::string, std::shared_ptr<SoccerGameStats>>;

// A match's team statistics, offered by the live match and by its stored score.
class ISoccerGameStatsCalculator {
public:
    virtual ~ISoccerGameStatsCalculator() = default;
    virtual const SoccerStatsMap& GetTeamStats(bool isHome) const = 0;
    virtual int GetHomeTeamScore() const = 0;
    virtual int GetVisitorTeamScore() const = 0;

    int GetShotsCount(bool isHome) const { return Sum(isHome, &SoccerGameStats::Shots); }
    int GetShotsOnGoal(bool isHome) const { return Sum(isHome, &SoccerGameStats::ShotsOnTarget); }
    int GetInterceptions(bool isHome) const { return Sum(isHome, &SoccerGameStats::Interceptions); }
    int GetStopsCount(bool isHome) const { return Sum(isHome, &SoccerGameStats::Stops); }
    double GetXg(bool isHome) const;
    int GetFouls(bool isHome) const { return Sum(isHome, &SoccerGameStats::Fouls); }
    int GetCards(bool isHome) const { return GetYellowCards(isHome) + GetRedCards(isHome); }
    int GetYellowCards(bool isHome) const { return Sum(isHome, &SoccerGameStats::YellowCards); }
    int GetRedCards(bool isHome) const { return Sum(isHome, &SoccerGameStats::RedCards); }
    int GetPassesAttempted(bool isHome) const { return Sum(isHome, &SoccerGameStats::PassesAttempted); }
    int GetPassesCompleted(bool isHome) const { return Sum(isHome, &SoccerGameStats::PassesCompleted); }
    // Unguarded quotients: a side without attempts gives a value that is not a number.
    float GetPassingPercentage(bool isHome) const;
    float GetShotPercentage(bool isHome) const;

private:
    int Sum(bool isHome, int32_t SoccerGameStats::*field) const;
};

} // namespace VexoEngine20
