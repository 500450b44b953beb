#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sports/baseball/season/BaseballWorldCup.h"

namespace VexoEngine20 {

class UniversityData;

// The world cup's machinery with the six best-ranked universities fielding their alumni. No
// champion post or mail at its end.
class BaseballAlumniCup : public BaseballWorldCup {
    VEXO_RECORD(BaseballAlumniCup)
public:
    static constexpr size_t COACH_OFFERS = 3;

    int32_t CoachUniversityId = -1;

    BaseballAlumniCup() = default;
    explicit BaseballAlumniCup(Platform::LoadTag t) : BaseballWorldCup(t) {}
    void Visit(Platform::Archive& a) override;

    // The first six of the ranked college league.
    std::vector<std::shared_ptr<UniversityData>> GetListPlayingUniversities() const;
    // One team per playing university. Refused (std::invalid_argument, nothing changed) when the
    // cup has teams already, fewer than six universities play or one has no metadata.
    void GenerateTeams(BaseballSeason& season, const ScoutingMetadata& scoutingMetadata) override;
    // The base's form: no scouting metadata is needed.
    void GenerateTeams(Season& season) override;
    // The three playing universities the user is best friends with, as team indices.
    std::vector<int32_t> GetListInterestedTeamsForCoach(Season& season, const SportsTeam& coachTeam) override;
    void AcceptToCoachTeam(int32_t index) override;
    void PrepareTeamForCup() override;
    void SendEndOfCupMessages(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine, const SportsTeam& championTeam) override;
};

} // namespace VexoEngine20
