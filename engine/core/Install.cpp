/*
 * Wires the engine core together once per process. InstallCore sets up the platform layers, then
 * fills the shared type registry with the core's record types, and last registers the reset
 * callbacks and the data container's restart answer. The order matters, because both registration
 * steps use platform services. The engines themselves are looked up only when a callback runs, not
 * while it is being registered.
 */
#include "engine/core/Install.h"

#include <mutex>

#include "engine/core/DataContainer.h"
#include "engine/core/catalogue/ColorRgba.h"
#include "engine/core/catalogue/Curve.h"
#include "engine/core/catalogue/CustomColor.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/catalogue/RetiredPlayer.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/catalogue/Translation.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "engine/core/personality/NpcRelationship.h"
#include "engine/core/personality/WillData.h"
#include "engine/core/personality/WillEngine.h"
#include "engine/core/persistence/SaveNotices.h"
#include "engine/core/personality/WillTrait.h"
#include "engine/core/personality/WillTraitMetadata.h"
#include "engine/core/persons/GenericNpc.h"
#include "engine/core/persons/Npc.h"
#include "engine/core/persons/NpcDeed.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/persons/NpcMemory.h"
#include "engine/core/persons/NpcMessage.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "engine/core/proceduraltext/ProceduralTextSynonym.h"
#include "engine/core/proceduraltext/TeamTextProducer.h"
#include "engine/core/profiles/BattlePassProgression.h"
#include "engine/core/profiles/GameSaveMetadata.h"
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/core/profiles/RandomEventSavedData.h"
#include "engine/core/profiles/SagaProgression.h"
#include "engine/core/profiles/SessionMapState.h"
#include "platform/serialization/Install.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/Install.h"
#include "platform/system/ResetRegistry.h"

namespace VexoEngine20 {
namespace {

// Each Register call names its type at compile time, so the type's header must be included above.
// CurveKey, City, TeamName and TeamColor have no include of their own and come in through the
// other headers.
void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<ColorRgba>();
    types.Register<Curve>();
    types.Register<CurveKey>();
    types.Register<CustomColor>();
    types.Register<ImportData>();
    // Nested records are registered separately from the ImportData that encloses them.
    types.Register<ImportData::ImportPlayer>();
    types.Register<ImportData::ImportTeam>();
    types.Register<RetiredPlayer>();
    types.Register<City>();
    types.Register<TeamName>();
    types.Register<TeamColor>();
    types.Register<TeamData>();
    types.Register<Translation>();
    types.Register<MornelMetadata>();
    types.Register<NpcPersonnality>();
    types.Register<NpcRelationship>();
    types.Register<WillData>();
    types.Register<WillTrait>();
    types.Register<WillTraitMetadata>();
    types.Register<GenericNpc>();
    types.Register<Npc>();
    types.Register<NpcDeed>();
    types.Register<NpcJob>();
    types.Register<NpcMemory>();
    types.Register<NpcMessage>();
    types.Register<ProceduralTextMetadata>();
    types.Register<ProceduralTextSample>();
    types.Register<ProceduralTextSynonym>();
    types.Register<TeamTextProducer>();
    types.Register<BattlePassProgression>();
    types.Register<GameSaveMetadata>();
    types.Register<GlobalPlayerProfile>();
    types.Register<PlayerProfile>();
    types.Register<SagaProgression>();
    types.Register<RandomEventSavedData>();
    types.Register<SessionMapState>();
}

// Resets run in the reverse of the order here: MornelEngine, WillEngine, DataContainer, then
// SaveNotices. Inserting or moving a line therefore changes what is still intact when a given
// reset runs.
void RegisterResets() {
    // First registered, so it runs last: after the container has waited for the saves in flight.
    Platform::RegisterReset("SaveNotices", [] { SaveNotices::ResetForTests(); });
    // Waits for saves in flight, and these may still report a notice; that is why the notices have
    // to be cleared after it.
    Platform::RegisterReset("DataContainer", [] { DataContainer::Instance().ResetForTests(); });
    Platform::RegisterReset("WillEngine", [] { WillEngine::GetInstance().ResetForTests(); });
    Platform::RegisterReset("MornelEngine", [] { MornelEngine::GetInstance().RestartGame(); });
    // Gives the container a callback for its Personalities slot, so it can restart the personality
    // engine without this code calling the engine directly. It does the same as the MornelEngine
    // reset above.
    DataContainer::SetRestartAnswer(DataContainer::RestartSlot::Personalities,
                                    [] { MornelEngine::GetInstance().RestartGame(); });
}

} // namespace

void InstallCore() {
    // Threads that arrive during the first call wait until it has finished, so none returns to a
    // half-installed core. If a step throws, the flag stays unset and the next call starts again
    // from the first step.
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::InstallSystem();
        Platform::InstallSerialization();
        RegisterRecords();
        RegisterResets();
    });
}

} // namespace VexoEngine20
