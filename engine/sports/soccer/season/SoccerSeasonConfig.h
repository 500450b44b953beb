#pragma once
#include <cstdint>

#include "engine/league/SeasonConfig.h"

namespace VexoEngine20 {

// The soccer league's options: the country it was drawn from and whether random injuries happen
// (and last twice as long when hard).
class SoccerSeasonConfig : public SeasonConfig {
    VEXO_RECORD(SoccerSeasonConfig)
public:
    int32_t CountryId = 0;
    bool AreInjuriesEnabled = false;
    bool AreHardInjuriesEnabled = false;

    SoccerSeasonConfig() = default;
    explicit SoccerSeasonConfig(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
