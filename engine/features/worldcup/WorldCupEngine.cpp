/*
 * Keeps one world cup in memory and backs it with the data saver, so the first read loads it and
 * later reads share that object.
 */
#include "engine/features/worldcup/WorldCupEngine.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/persistence/SavedState.h"

namespace VexoEngine20 {

namespace {

// The saver is looked up on each use and must be set before any cup is loaded, saved or deleted.
IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("the world cup needs the data saver");
    return *saver;
}

} // namespace

WorldCupEngine& WorldCupEngine::GetInstance() {
    static WorldCupEngine instance;
    return instance;
}

std::shared_ptr<WorldCup> WorldCupEngine::GetCurrent() {
    // A load that finds nothing leaves the cache empty, so the next call asks the saver again.
    if (!currentWorldcup)
        currentWorldcup = LoadSavedState<std::shared_ptr<WorldCup>>(Saver(), PREFS_WORLD_CUP, true);
    return currentWorldcup;
}

void WorldCupEngine::SaveWorldCup() {
    if (currentWorldcup) Saver().Save(PREFS_WORLD_CUP, currentWorldcup, true);
}

// Both copies must go; with only the cache cleared, GetCurrent would load the cup again.
void WorldCupEngine::DeleteWorldCup() {
    currentWorldcup.reset();
    Saver().Delete(PREFS_WORLD_CUP, true);
}

} // namespace VexoEngine20
