#pragma once
// The football endless-season story: the shared story (engine/features/neverending) with
// football's antagonist, the coach Tobbin Vantrel, and his veteran star Halvorn Tamwick from the
// prepared players' free agents.
#include <cstdint>
#include <string>

#include "engine/features/neverending/NeverendingStoryEngine.h"

namespace VexoEngine20 {

class FootballNeverendingEngine : public NeverendingStoryEngine {
public:
    static inline const std::string VANTREL_NAME = "Tobbin Vantrel";
    static inline const std::string VANTREL_STAR_NAME = "Halvorn Tamwick";
    static inline const std::string FREE_AGENTS_KEY = "Free Agents";
    static constexpr int32_t VANTREL_STAR_AGE = 38;

protected:
    const std::string& AntagonistName() const override { return VANTREL_NAME; }
    // The prepared "Free Agents": the best rated as the star, or a random one; a copy joins.
    void GiveFreeAgentToRival(SportsTeam& rivalTeam, bool star, int contractYears) override;
};

} // namespace VexoEngine20
