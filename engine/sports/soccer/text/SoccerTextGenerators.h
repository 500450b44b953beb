#pragma once
#include <memory>

#include "engine/features/INeverendingEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"

namespace VexoEngine20 {

// The soccer feed: the base's posts from "Data/persona".
class SoccerPersonaEngine : public BasePersonaEngine {
public:
    static inline const std::string PERSONA_RESOURCE = "Data/persona";
    void Init() override;
};

// Soccer tells no endless-season story: every event is let pass.
class SoccerNeverendingEngine : public INeverendingEngine {
public:
    void Init(std::shared_ptr<NeverendingData>) override {}
    void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) override {}
    bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                           int32_t, bool, IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                        IPostmanEngine&) override {}
    void OnSeasonFinished(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&, bool,
                          IPostmanEngine&) override {}
    bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>&) override { return false; }
    void DisableRivalry(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&) override {}
};

// Fills the core container's soccer row of text generators.
void RegisterSoccerTextGenerators();

} // namespace VexoEngine20
