#pragma once
#include <cstdint>
#include <string>

namespace Guild {

// "+3", "+0", "-2": how item and power labels show a bonus.
inline std::string FormatSignedBonus(int32_t bonus) {
    return bonus >= 0 ? "+" + std::to_string(bonus) : std::to_string(bonus);
}

} // namespace Guild
