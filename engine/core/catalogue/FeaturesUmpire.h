#pragma once

namespace VexoEngine20 {

// Features switched on or off in this configuration.
struct FeaturesUmpire {
    static constexpr bool INTERNATIONAL_SCOUTING = false;
};

} // namespace VexoEngine20
