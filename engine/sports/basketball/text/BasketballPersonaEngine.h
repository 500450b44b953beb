#pragma once
#include <string>

#include "engine/text/feed/BasePersonaEngine.h"

namespace VexoEngine20 {

class BasketballPlayer;
class BasketballTeam;
class IPostmanEngine;

// The basketball feed: the generic posts of the base engine plus the award posts that only
// basketball gives.
class BasketballPersonaEngine : public BasePersonaEngine {
public:
    static inline const std::string PERSONA_RESOURCE = "Data/persona";
    static inline const std::string DPOY_SUBJECT_KEY = "players_dpoy";

    void Init() override;

    // A journalist's post and the same text mailed, as news is not.
    void AddDpoyMessage(const IStringProvider& stringProvider, const BasketballPlayer& player, const BasketballTeam& team,
                        IPostmanEngine& postmanEngine);
};

} // namespace VexoEngine20
