#pragma once
// Hand-built soccer clubs whose players all carry the same skills, so that a duel's totals are
// known in advance.
#include <memory>
#include <string>

#include "engine/sports/soccer/game/SoccerGame.h"

namespace SoccerFixtures {

using namespace VexoEngine20;
using Line = SoccerPlayer::PositionType;
using Wing = SoccerPlayer::WingPosition;

inline std::shared_ptr<SoccerPlayer> Player(Line line, int skill, const std::string& name) {
    auto p = std::make_shared<SoccerPlayer>();
    p->Name = name;
    p->Age = 27;
    p->Position = line;
    p->CurrentLineupPosition = line;
    p->ShootingRating = p->PassingRating = p->TechnicityRating = p->DefenseRating = p->GoalkeeperRating = skill;
    return p;
}

// Eleven players in a 4-4-2 (keeper, defenders, midfielders, forwards) with the default tactics.
inline std::shared_ptr<SoccerTeam> Club(const std::string& id, int skill = 60, int players = 11) {
    auto team = std::make_shared<SoccerTeam>(Platform::LoadTag{});
    team->Id = id;
    team->City = "City " + id;
    team->Name = "Club " + id;
    team->CurrentFormation = SoccerTeam::FormationPattern::Formation442;
    team->SetStrategies(std::make_shared<SoccerGameStrategies>());
    static constexpr Line shape[] = {Line::Goalkeeper, Line::Defense, Line::Defense, Line::Defense, Line::Defense,
                                     Line::Middle, Line::Middle, Line::Middle, Line::Middle, Line::Attack, Line::Attack};
    for (int i = 0; i < players; ++i)
        team->ListPlayers.push_back(Player(shape[i % 11], skill, id + std::to_string(i)));
    team->OrganizePositions();
    return team;
}

// A league match with known tuning: 100 actions, tackle 50, foul 7, yellow 15, free kick 10.
inline std::shared_ptr<SoccerGame> Match(std::shared_ptr<SoccerTeam> home, std::shared_ptr<SoccerTeam> visitor) {
    auto game = std::make_shared<SoccerGame>(std::move(home), std::move(visitor));
    game->GameConfig = std::make_shared<SoccerGameConfig>();
    auto& m = *game->GameMetadata;
    m = SoccerGameMetadata{};
    m.ActionsPerGame = 100;
    m.ProbabilityToDoAggressiveTackle = 50;
    m.AggressiveTackleRollBonus = 10;
    m.ProbabilityToFoul = 7;
    m.ProbabilityToFoulHardPressing = 12;
    m.ProbabilityToGetYellowCard = 15;
    m.FreeKickBonus = 10;
    m.ProbabilityToTryLongPass = 20;
    m.ProbabilityToMoveInsteadOfPass = 30;
    m.ProbabilityToDoLongGoaliePass = 50;
    m.MaxPassingPatienceProbability = 30;
    m.ProbabilityToShootLongRange = 10;
    return game;
}

} // namespace SoccerFixtures
