/*
 * Wires the league library into the engine at start-up, once per process. It installs the core,
 * registers the record types, hooks the scouting and university engines into the reset and restart
 * mechanisms, and gives the draft class its report maker. The hooks are functions that fetch their
 * engine when they run, so installing does not itself call GetInstance on either engine.
 */
#include "engine/league/Install.h"

#include <mutex>

#include "engine/core/Install.h"
#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/league/minor/IdleGeneratorsData.h"
#include "engine/league/DraftClass.h"
#include "engine/league/HistoryRecord.h"
#include "engine/league/IdleGenerator.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/league/scouting/DraftScout.h"
#include "engine/league/scouting/DraftScouts.h"
#include "engine/league/scouting/Scout.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/scouting/ScoutingReport.h"
#include "engine/league/minor/AiMinorTeam.h"
#include "engine/league/minor/IdleGeneratorsData.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/universities/MyUniversityData.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"

namespace VexoEngine20 {
namespace {

// Lists the concrete record classes of the league layer. Abstract ones such as Season, DraftClass,
// GameDay and GameScore are not registered here, since they cannot be instantiated; their concrete
// classes belong to the sports.
void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<HistoryRecord>();
    types.Register<IdleGenerator>();
    types.Register<SeasonConfig>();
    types.Register<SportsContract>();
    types.Register<SportsTeamStats>();
    types.Register<Scout>();
    types.Register<DraftScout>();
    types.Register<DraftScouts>();
    types.Register<ScoutingReport>();
    types.Register<Continent>();
    types.Register<ScoutingMetadata>();
    types.Register<TradeOffer>();
    types.Register<AiMinorTeam>();
    types.Register<IdleGeneratorsData>();
    types.Register<MinorCoach>();
    types.Register<VictoryCondition>();
    types.Register<Scenario>();
    types.Register<ScenarioMetadatas>();
    types.Register<UniversityMetadata>();
    types.Register<UniversityMetadatas>();
    types.Register<UniversityData>();
    types.Register<MyUniversityPolicy>();
    types.Register<MyUniversityBuilding>();
    types.Register<MyUniversityData>();
}

// Connects the two engines to two separate events: the named resets call ResetForTests, while the
// restart answers call RestartGame. A new engine with state of its own needs its hooks added here.
void RegisterResets() {
    Platform::RegisterReset("ScoutingEngine", [] { ScoutingEngine::GetInstance().ResetForTests(); });
    Platform::RegisterReset("UniversityEngine", [] { UniversityEngine::GetInstance().ResetForTests(); });
    DataContainer::SetRestartAnswer(DataContainer::RestartSlot::Scouting, [] { ScoutingEngine::GetInstance().RestartGame(); });
    DataContainer::SetRestartAnswer(DataContainer::RestartSlot::Universities,
                                    [] { UniversityEngine::GetInstance().RestartGame(); });
    // The returned data is dropped; the getter is called only for what it does during the shared
    // start-up.
    DataContainer::SetSharedStartUpAnswer([] { DataContainer::Instance().GetIdleGeneratorsData(); });
}

// The draft class files the draft staff's report on each prospect it reveals.
void FillSeams() {
    // The lambda captures nothing because the slot is a plain function pointer. Through it
    // DraftClass reaches the scouting engine without naming it in its own header.
    DraftClass::SetProspectReportMaker([](SportsPlayer& player, SportsTeam* coachTeam, IPostmanEngine* postman) {
        return ScoutingEngine::GetInstance().OnDraftProspectScouted(player, coachTeam, postman);
    });
}

} // namespace

// Concurrent callers wait until the first one has finished. If a step throws, the flag stays unset
// and the next call runs every step again from InstallCore.
void InstallLeague() {
    static std::once_flag once;
    std::call_once(once, [] {
        InstallCore();
        RegisterRecords();
        RegisterResets();
        FillSeams();
    });
}

} // namespace VexoEngine20
