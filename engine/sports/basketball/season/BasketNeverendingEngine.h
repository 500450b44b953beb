#pragma once
// The basketball endless-season story: the shared story (engine/features/neverending) with
// basketball's antagonist, the coach Selvia Vantrel, and her veteran star Orwen Quillon from the
// prepared players' free agents.
#include <string>

#include "engine/features/neverending/NeverendingStoryEngine.h"

namespace VexoEngine20 {

class BasketNeverendingEngine : public NeverendingStoryEngine {
public:
    static inline const std::string VANTREL_NAME = "Selvia Vantrel";
    static inline const std::string VANTREL_STAR_FIRST_NAME = "Orwen";
    static inline const std::string VANTREL_STAR_FAMILY_NAME = "Quillon";
    static constexpr int32_t VANTREL_STAR_AGE = 38;

protected:
    const std::string& AntagonistName() const override { return VANTREL_NAME; }
    // The prepared "Free Agents": the best rated as the star, or a random one; a copy joins.
    void GiveFreeAgentToRival(SportsTeam& rivalTeam, bool star, int contractYears) override;
};

} // namespace VexoEngine20
