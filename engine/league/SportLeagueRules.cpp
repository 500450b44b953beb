/*
 * Keeps one table of rules for the process, indexed by the numeric game type, and falls back to a
 * shared neutral object. Set and Of take the same mutex around the rows.
 */
#include "engine/league/SportLeagueRules.h"

#include <mutex>

namespace VexoEngine20 {
namespace {

constexpr int TYPE_COUNT = 7;

struct RulesTable {
    std::mutex mutex;
    std::shared_ptr<const ISportLeagueRules> rows[TYPE_COUNT];
};

// A function-local static is built on first use, so registration during static initialisation
// still finds a constructed table.
RulesTable& Table() {
    static RulesTable table;
    return table;
}

const ISportLeagueRules& Neutral() {
    static const ISportLeagueRules neutral;
    return neutral;
}

} // namespace

void SportLeagueRules::Set(DataContainer::GameType type, std::shared_ptr<const ISportLeagueRules> rules) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= TYPE_COUNT) return;
    std::lock_guard lock(Table().mutex);
    Table().rows[t] = std::move(rules);
}

const ISportLeagueRules& SportLeagueRules::Of(DataContainer::GameType type) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= TYPE_COUNT) return Neutral();
    std::lock_guard lock(Table().mutex);
    // Rows are set once at start-up and live for the process, so the reference stays valid.
    const auto& row = Table().rows[t];
    // An empty row, or one set to null, gives the neutral rules.
    return row ? *row : Neutral();
}

} // namespace VexoEngine20
