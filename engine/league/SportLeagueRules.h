#pragma once
// What the sport-independent league mechanics must ask of a sport's own player and team classes
// (free agency, scenario goals, the college league, international scouting). This layer cannot
// see the sports: each sport's library registers its rules for its game type at start-up. A game
// type without rules gets the neutral answers, which are the Parts' "every other sport" cases.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"

namespace VexoEngine20 {

class SportsPlayer;
class SportsTeam;

class ISportLeagueRules {
public:
    virtual ~ISportLeagueRules() = default;

    // Free agency. Projected wins above replacement; none for a sport that has no such figure.
    virtual std::optional<double> GetProjectedWar(const SportsPlayer&) const { return std::nullopt; }
    // The two player kinds of a sport that has them (baseball batters and pitchers).
    virtual bool IsBatter(const SportsPlayer&) const { return false; }
    virtual bool IsPitcher(const SportsPlayer&) const { return false; }
    // Hockey's forwards and defencemen, whom the draft staff's batting and pitching scouts study.
    virtual bool IsOffensivePlayer(const SportsPlayer&) const { return false; }
    virtual bool IsDefensivePlayer(const SportsPlayer&) const { return false; }

    // Scenario goals: the players tested for the MVP and the all-star goals.
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetMvpCandidates(const SportsTeam&) const { return {}; }
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetAllStarCandidates(const SportsTeam&) const { return {}; }

    // The college league: a prospect's draft grade and what a coaching specialty does to him.
    virtual double GetDraftRating(const SportsPlayer&) const { return 0; }
    virtual void ApplySpecialtyOnPlayer(SportsPlayer&, int /*strategy*/) const {}
    // The number of coaching specialties a university draws from (0..count-1).
    virtual int SpecialtiesCount() const { return 4; }

    // International scouting. A rookie prospect of the sport's two kinds; none when the sport
    // scouts no one abroad.
    virtual std::shared_ptr<SportsPlayer> GenerateScoutingBatter(const std::string& /*familyName*/) const { return nullptr; }
    virtual std::shared_ptr<SportsPlayer> GenerateScoutingPitcher(const std::string& /*familyName*/, bool /*isStarter*/) const {
        return nullptr;
    }
    // The component grades a written report describes: hitting, power and speed of a batter, or
    // ERA, command and strikeouts of a pitcher; then the defence grade.
    struct ReportRatings {
        bool IsBatter = true;
        int First = 0;
        int Second = 0;
        int Third = 0;
        int Defense = 0;
    };
    virtual ReportRatings GetReportRatings(const SportsPlayer&) const { return {}; }
};

class SportLeagueRules {
public:
    // Replaces the rules of a game type (the sport's composition root calls it).
    static void Set(DataContainer::GameType type, std::shared_ptr<const ISportLeagueRules> rules);
    // The rules of a game type, or the neutral ones.
    static const ISportLeagueRules& Of(DataContainer::GameType type);
    // The rules of the data container's current game type.
    static const ISportLeagueRules& Current() { return Of(DataContainer::Instance().Type); }
};

} // namespace VexoEngine20
