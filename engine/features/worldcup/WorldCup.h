#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class GameDay;
class GameScore;
class IPersonaEngine;
class IPostmanEngine;
class Season;
class SportsTeam;
class SportsTeamStats;

// The short international tournament between seasons: six teams, one per continent, a single round
// robin of five days, semifinals of the best four and a final. Each sport's cup holds the teams and
// the game days and plays them.
class WorldCup : public Platform::Record {
    VEXO_ABSTRACT_RECORD(WorldCup)
public:
    static constexpr int32_t US_CONTINENT_ID = 5;
    static constexpr int32_t TEAMS_COUNT = 6;
    enum class WorldCupStep : int32_t { CHAMPIONSHIP = 0, FIRST_ROUND = 1, FINALE = 2, FINISHED = 3 };

    WorldCupStep CurrentStep = WorldCupStep::CHAMPIONSHIP;
    int32_t CurrentChampionshipDay = 0;
    // Index (0..5) of the team the user coaches; -1 for none.
    int32_t CoachedContinentIdByPlayer = -1;
    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamStats;
    std::vector<std::string> ListFirstRoundPlayoffs;
    std::vector<std::string> ListFinalePlayoffs;
    std::string ChampionTeamId;
    bool HasStarted = false;

    void Visit(Platform::Archive& a) override;

    // The sport's part.
    virtual void GenerateTeams(Season& season) = 0;
    virtual std::vector<int32_t> GetListInterestedTeamsForCoach(Season& season, const SportsTeam& coachTeam) = 0;
    virtual std::vector<std::string> GetListTeamIds() const = 0;
    virtual std::vector<std::shared_ptr<SportsTeam>> GetListTeams() const = 0;
    virtual void AddGamescoreToGameDay(GameDay& gameDay, std::shared_ptr<GameScore> gameScore) = 0;
    virtual void GenerateCurrentDayGames() = 0;
    virtual std::vector<std::shared_ptr<GameDay>> GetListGameDays() const = 0;
    // The sport adds the semifinal day (GenerateFirstPlayoffsRound), then the final day.
    virtual void StartPlayoffs() = 0;
    virtual void StartPlayoffsFinale() = 0;

    // The five round-robin days, handed to the sport to keep.
    virtual void GenerateGameDays();
    virtual void PrepareTeamForCup();
    virtual void FinishWorldCup(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine);
    virtual void SendEndOfCupMessages(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                                      const SportsTeam& championTeam);
    virtual void AcceptToCoachTeam(int32_t index);
    virtual std::shared_ptr<SportsTeam> GetCoachTeam() const;

    void StartCup();
    // Called once after each played day.
    void StartNextStep(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine);
    std::shared_ptr<GameDay> GetCurrentGameDay() const;
    std::shared_ptr<GameDay> GenerateFirstPlayoffsRound();
    std::shared_ptr<GameDay> GenerateFinalePlayoffsRound();
    void AddGameScore(GameDay& gameDay, const std::vector<std::string>& listTeamIds, size_t homeIndex,
                      size_t visitorIndex);
    std::shared_ptr<GameDay> GetGameDayById(const std::string& id) const;
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& id) const;
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& id) const;

protected:
    WorldCup() = default;
    explicit WorldCup(Platform::LoadTag) {}
    // New records of the sport's game-day and game-score classes.
    virtual std::shared_ptr<GameDay> NewGameDay() const = 0;
    virtual std::shared_ptr<GameScore> NewGameScore() const = 0;
    // The sport keeps a round-robin day.
    virtual void AddGameDay(std::shared_ptr<GameDay> gameDay) = 0;
};

} // namespace VexoEngine20
