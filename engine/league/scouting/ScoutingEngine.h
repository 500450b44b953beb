#pragma once
#include <memory>

#include "engine/league/scouting/DraftScouts.h"

namespace VexoEngine20 {

// The club's scouting department. So far its draft side's store: the user's draft staff, kept
// whole per save slot under PREFS_SCOUTING_DRAFT and loaded on first use. International scouting
// and the grading of prospects are not built yet.
//
// One thread at a time (the main thread, or the day's task while it waits).
class ScoutingEngine {
public:
    static constexpr const char PREFS_SCOUTING_DRAFT[] = "PREFS_SCOUTING_DRAFT";

    static ScoutingEngine& GetInstance();
    void ResetForTests() { draftScouts.reset(); }

    ScoutingEngine(const ScoutingEngine&) = delete;
    ScoutingEngine& operator=(const ScoutingEngine&) = delete;

    // The cached staff, else the saved one, else a new empty staff (a file that cannot be read
    // is kept aside and gives the empty staff too).
    DraftScouts& GetDraftScouts();
    // Writes the cached staff; with none cached the saved record is removed.
    void SaveDraftScouts();
    // An imported staff replaces the cache and is saved; none changes nothing.
    void ImportDraftGameSave(std::shared_ptr<DraftScouts> imported);
    // Forgets the staff: the next use loads it again.
    void RestartGame() { draftScouts.reset(); }

private:
    ScoutingEngine() = default;

    std::shared_ptr<DraftScouts> draftScouts;
};

} // namespace VexoEngine20
