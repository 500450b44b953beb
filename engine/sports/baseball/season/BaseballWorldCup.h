#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/features/worldcup/WorldCup.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballGameDay;
class BaseballPitcher;
class BaseballSeason;
class BaseballTeam;
class ColorRgba;
class ScoutingMetadata;

// The baseball world cup: the league's players split by continent into five continental teams and
// a home-nation team, played on copies of the players so the league is untouched; the champion's
// players receive the world-cup title.
class BaseballWorldCup : public WorldCup {
    VEXO_RECORD(BaseballWorldCup)
public:
    static inline const std::string HOME_TEAM_NAME = "Ballplayers";
    static inline const std::string HOME_TEAM_CITY = "US";
    static inline const std::string HOME_TEAM_COLOR = "#3b3b6d";
    static inline const std::string HOME_TEAM_COACH = "Ruvo";
    static inline const std::string HOME_TEAM_LOGO = "eagle";
    static constexpr size_t CUP_BATTERS = 12;
    static constexpr size_t CUP_ROTATION = 3;
    static constexpr size_t CUP_BULLPEN = 3;
    static constexpr int CONTINENTS_COUNT = 5;

    std::vector<std::shared_ptr<BaseballTeam>> ListTeams;
    std::vector<std::shared_ptr<BaseballGameDay>> listGameDays;

    BaseballWorldCup() = default;
    explicit BaseballWorldCup(Platform::LoadTag t) : WorldCup(t) {}
    void Visit(Platform::Archive& a) override;

    // The six teams. Refused (std::invalid_argument, nothing changed) when the cup already has
    // teams or the metadata names fewer than five continents.
    virtual void GenerateTeams(BaseballSeason& season, const ScoutingMetadata& scoutingMetadata);
    // The base's form: the scouting engine's metadata.
    void GenerateTeams(Season& season) override;
    std::vector<int32_t> GetListInterestedTeamsForCoach(Season& season, const SportsTeam& coachTeam) override;
    std::vector<std::string> GetListTeamIds() const override;
    std::vector<std::shared_ptr<SportsTeam>> GetListTeams() const override;
    void AddGamescoreToGameDay(GameDay& gameDay, std::shared_ptr<GameScore> gameScore) override;
    void GenerateCurrentDayGames() override;
    std::vector<std::shared_ptr<GameDay>> GetListGameDays() const override;
    void StartPlayoffs() override;
    void StartPlayoffsFinale() override;
    // Refused (std::logic_error, nothing changed) unless the cup holds its six teams.
    void PrepareTeamForCup() override;
    void FinishWorldCup(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine) override;

    std::shared_ptr<BaseballTeam> GetBaseballTeamById(const std::string& id) const;
    // 12 batters, three rotation and three bullpen pitchers in the lists' order, then the energy
    // bonus, fillers for the empty spots and the staff and positions organised.
    static void AddPlayersToTeam(BaseballTeam& team, const std::vector<std::shared_ptr<BaseballBatter>>& listAvailableBatters,
                                 const std::vector<std::shared_ptr<BaseballPitcher>>& listAvailablePitchers);

    // What the three baseball cups share.
    // "#" and the six upper-case hex digits of the colour's RGB (white when none).
    static std::string HexColor(const ColorRgba* color);
    // Batters by career OPS and pitchers by base career ERA, highest first (ties keep the order).
    static void OrderForCup(std::vector<std::shared_ptr<BaseballBatter>>& batters,
                            std::vector<std::shared_ptr<BaseballPitcher>>& pitchers);
    // Every game of the cup's current day, played on the cup's teams; the win and loss rows of the
    // cup only. A game naming a team the cup does not hold is refused before any game is played.
    static void PlayCurrentDay(WorldCup& cup);
    // Refuses a cup without six teams before it starts.
    static void RequireFullCup(const WorldCup& cup);

protected:
    std::shared_ptr<GameDay> NewGameDay() const override;
    std::shared_ptr<GameScore> NewGameScore() const override;
    void AddGameDay(std::shared_ptr<GameDay> gameDay) override;
    // The league copied whole: the cup plays on its own players.
    static std::shared_ptr<BaseballSeason> CopyOfLeague(const BaseballSeason& season);
};

} // namespace VexoEngine20
