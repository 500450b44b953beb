#pragma once
#include "engine/league/SportLeagueRules.h"

namespace VexoEngine20 {

// What the league's shared mechanics ask of baseball players and teams: projected WAR and the
// two player kinds for free agency, the MVP and all-star candidates of scenario goals, draft
// grades and the university specialties, and the prospects of international scouting.
class BaseballLeagueRules : public ISportLeagueRules {
public:
    std::optional<double> GetProjectedWar(const SportsPlayer& player) const override;
    bool IsBatter(const SportsPlayer& player) const override;
    bool IsPitcher(const SportsPlayer& player) const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetMvpCandidates(const SportsTeam& team) const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetAllStarCandidates(const SportsTeam& team) const override;
    double GetDraftRating(const SportsPlayer& player) const override;
    void ApplySpecialtyOnPlayer(SportsPlayer& player, int strategy) const override;
    int SpecialtiesCount() const override { return 7; }
    std::shared_ptr<SportsPlayer> GenerateScoutingBatter(const std::string& familyName) const override;
    std::shared_ptr<SportsPlayer> GenerateScoutingPitcher(const std::string& familyName, bool isStarter) const override;
    ReportRatings GetReportRatings(const SportsPlayer& player) const override;
};

} // namespace VexoEngine20
