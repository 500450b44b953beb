#include "engine/league/scouting/ScoutingEngine.h"

#include <stdexcept>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/persistence/SavedState.h"

namespace VexoEngine20 {
namespace {

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("ScoutingEngine: no saver in the data container");
    return *saver;
}

} // namespace

ScoutingEngine& ScoutingEngine::GetInstance() {
    static ScoutingEngine instance;
    return instance;
}

DraftScouts& ScoutingEngine::GetDraftScouts() {
    if (!draftScouts) {
        draftScouts = LoadSavedState<std::shared_ptr<DraftScouts>>(Saver(), PREFS_SCOUTING_DRAFT, true);
        if (!draftScouts) draftScouts = std::make_shared<DraftScouts>();
    }
    return *draftScouts;
}

void ScoutingEngine::SaveDraftScouts() { Saver().Save(PREFS_SCOUTING_DRAFT, draftScouts, true); }

void ScoutingEngine::ImportDraftGameSave(std::shared_ptr<DraftScouts> imported) {
    if (!imported) return;
    draftScouts = std::move(imported);
    SaveDraftScouts();
}

} // namespace VexoEngine20
