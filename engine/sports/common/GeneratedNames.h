#pragma once
// The invented family names that the drivers, the benchmarks and the tests give the players of
// the teams they generate (a league's own generation draws from the authored name lists).
#include <string>
#include <vector>

namespace VexoEngine20 {

inline const std::vector<std::string>& GeneratedPlayerNames() {
    static const std::vector<std::string> names{"Corrin", "Dalby", "Essery", "Fawkner",
                                                "Gorst",  "Hallam", "Ibbot", "Jessop"};
    return names;
}

} // namespace VexoEngine20
