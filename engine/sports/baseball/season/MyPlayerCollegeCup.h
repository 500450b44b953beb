#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/features/worldcup/WorldCup.h"

namespace VexoEngine20 {

class BaseballGameDay;
class BaseballSeason;
class BaseballTeam;
class TeamData;
class UniversityMetadata;

// The college cup of a my-player career: the player's university and five drawn ones, each with a
// starting record over 11 games, one round-robin day, then the semifinals and the final. No titles.
class MyPlayerCollegeCup : public WorldCup {
    VEXO_RECORD(MyPlayerCollegeCup)
public:
    static constexpr int32_t RECORD_GAMES = 11;
    static constexpr int32_t PLAYER_TEAM_MIN_WINS = 8;
    static constexpr int32_t OTHER_TEAM_MAX_WINS = 9;
    // The career player's copy is a little better in the cup.
    static constexpr double PLAYER_BOOST = 0.1;

    std::vector<std::shared_ptr<BaseballTeam>> ListTeams;
    std::vector<std::shared_ptr<BaseballGameDay>> listGameDays;
    std::string playerTeamId;

    MyPlayerCollegeCup() = default;
    explicit MyPlayerCollegeCup(Platform::LoadTag t) : WorldCup(t) {}
    void Visit(Platform::Archive& a) override;

    // The career's player from the profile.
    void GenerateTeams(Season& season) override;
    // Refused (std::invalid_argument, nothing changed) when the cup has teams already, the player
    // is not in the league, his university is unknown or no other university exists.
    void GenerateTeams(BaseballSeason& season, const std::string& playerId);
    std::vector<int32_t> GetListInterestedTeamsForCoach(Season&, const SportsTeam&) override { return {}; }
    std::vector<std::string> GetListTeamIds() const override;
    std::vector<std::shared_ptr<SportsTeam>> GetListTeams() const override;
    void AddGamescoreToGameDay(GameDay& gameDay, std::shared_ptr<GameScore> gameScore) override;
    void GenerateCurrentDayGames() override;
    std::vector<std::shared_ptr<GameDay>> GetListGameDays() const override;
    void StartPlayoffs() override;
    void StartPlayoffsFinale() override;
    // Only the first round-robin day is kept.
    void GenerateGameDays() override;
    void PrepareTeamForCup() override;
    std::shared_ptr<SportsTeam> GetCoachTeam() const override;

    static std::shared_ptr<BaseballTeam> GenerateTeam(const TeamData* teamData, const UniversityMetadata& university);
    static void AddPlayersToTeam(BaseballTeam& team);

protected:
    std::shared_ptr<GameDay> NewGameDay() const override;
    std::shared_ptr<GameScore> NewGameScore() const override;
    void AddGameDay(std::shared_ptr<GameDay> gameDay) override;
};

} // namespace VexoEngine20
