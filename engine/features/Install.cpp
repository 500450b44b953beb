/*
 * Wires the career features into the layers beneath them, once per process. Three helpers do the
 * bulk of it: one lists record types with the type registry, one hands out reset and restart
 * callbacks, and one gives the league a way to read stadium money. InstallFeatures runs them after
 * the core, league and text installs, then sets the item bonus lookup and the random event
 * rewards. Lower layers thus reach the feature engines through stored callbacks and need not
 * include their headers. The callbacks capture nothing and look up their engine when they run, not
 * when they are installed.
 */
#include "engine/features/worldcup/WorldCupEngine.h"
#include "engine/features/Install.h"

#include <mutex>

#include "engine/core/Install.h"
#include "engine/core/DataContainer.h"
#include "engine/features/frontoffice/BaseballCoaches.h"
#include "engine/features/frontoffice/FrontOfficeEngine.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/MyPlayerFriend.h"
#include "engine/features/RandomCurvesInstance.h"
#include "engine/features/achievements/Achievement.h"
#include "engine/features/achievements/AchievementsEngine.h"
#include "engine/features/challenges/Challenge.h"
#include "engine/features/challenges/ChallengeModel.h"
#include "engine/features/challenges/ChallengeModels.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/economics/EconomicsEngine.h"
#include "engine/features/eventplayers/MpEventPlayers.h"
#include "engine/features/expeditions/Expedition.h"
#include "engine/features/expeditions/ExpeditionEngine.h"
#include "engine/features/goals/PlayerGoal.h"
#include "engine/features/goals/PlayerGoalData.h"
#include "engine/features/goals/PlayerGoalMetadata.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/features/prodigy/ProdigyAct.h"
#include "engine/features/prodigy/ProdigyCharacter.h"
#include "engine/features/prodigy/ProdigyEngine.h"
#include "engine/features/prodigy/ProdigyEquipment.h"
#include "engine/features/prodigy/ProdigyGameResult.h"
#include "engine/features/prodigy/ProdigyMetadata.h"
#include "engine/features/prodigy/ProdigyRandomEvent.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/features/sessionmap/SessionMapMetadata.h"
#include "engine/features/stadium/SouvenirEngine.h"
#include "engine/features/stadium/Stadium.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/features/world/WorldPlace.h"
#include "engine/league/Install.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/text/Install.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"

namespace VexoEngine20 {
namespace {

// Each record type is named on its own line, since the type is a template argument and nothing
// here discovers types by itself. A new feature record therefore needs its own line, and so do the
// types nested inside it: Stadium is listed, and StadiumShop, StadiumFood and the others are
// listed beside it.
void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<MyFranchisePlayer>();
    types.Register<MyPlayerFriend>();
    types.Register<Challenge>();
    types.Register<ChallengeModel>();
    types.Register<ChallengeModels>();
    types.Register<PlayerGoal>();
    types.Register<PlayerGoalData>();
    types.Register<PlayerGoalGenericMetadatas>();
    types.Register<PlayerGoalMetadata>();
    types.Register<ProdigyCharacter>();
    types.Register<ProdigyGameResult>();
    types.Register<ProdigyEquipment>();
    types.Register<ProdigyMetadata>();
    types.Register<ProdigyEventsMetadatas>();
    types.Register<ProdigyRandomEvent>();
    types.Register<ProdigyRandomEventState>();
    types.Register<ProdigyRandomEventChoice>();
    types.Register<ProdigyRandomEventCondition>();
    types.Register<ProdigyEventReward>();
    types.Register<ProdigyAct>();
    types.Register<ProdigyEvent>();
    types.Register<ProdigyChapter>();
    types.Register<ProdigyEventBranch>();
    types.Register<ProdigyEventBranchChoice>();
    types.Register<Stadium>();
    types.Register<StadiumPopulationData>();
    types.Register<StadiumShop>();
    types.Register<StadiumFood>();
    types.Register<StadiumEvent>();
    types.Register<StadiumGuest>();
    types.Register<StadiumPopulationMetadata>();
    types.Register<StadiumData>();
    types.Register<StadiumChef>();
    types.Register<StadiumMeal>();
    types.Register<StadiumChefData>();
    types.Register<StadiumChefChallenge>();
    types.Register<Souvenir>();
    types.Register<StadiumSouvenir>();
    types.Register<SouvenirMetadata>();
    types.Register<SouvenirTextMetadata>();
    types.Register<Expedition>();
    types.Register<ExpeditionArcheologist>();
    types.Register<ExpeditionCrew>();
    types.Register<ExpeditionArtefact>();
    types.Register<ExpeditionStory>();
    types.Register<ExpeditionChoice>();
    types.Register<ExpeditionReward>();
    types.Register<ExpeditionsData>();
    types.Register<Achievement>();
    types.Register<Achievements>();
    types.Register<RandomEventCondition>();
    types.Register<RandomEventReward>();
    types.Register<RandomEventChoice>();
    types.Register<RandomEvent>();
    types.Register<RandomEvents>();
    types.Register<Currency>();
    types.Register<InventoryItemDefinition>();
    types.Register<InventoryItemDefinitions>();
    types.Register<Wallet>();
    types.Register<WorldPlaceAction>();
    types.Register<WorldPlace>();
    types.Register<WorldMetadatas>();
    types.Register<MpEventPlayer>();
    types.Register<MpEventPlayers>();
    types.Register<MpEventPlayersCollections>();
    types.Register<RandomCurvesInstance>();
    types.Register<NeverendingPlotMessage>();
    types.Register<NeverendingTauntMessage>();
    types.Register<NeverendingNpc>();
    types.Register<Sponsor>();
    types.Register<NeverendingData>();
    types.Register<SessionBiome>();
    types.Register<MyPlayerItem>();
    types.Register<MyPlayerItems>();
    types.Register<MyPlayerBadge>();
    types.Register<MyPlayerBadgesCategory>();
    types.Register<MyPlayerBadgesCategories>();
    types.Register<MyPlayerSponsorReward>();
    types.Register<MyPlayerSponsor>();
    types.Register<MyPlayerMetadata>();
    types.Register<SessionMapMetadata>();
    types.Register<SessionMapMetadatas>();
    types.Register<BaseballCoaches>();
}

// Fills two separate tables. The named resets go to the platform's reset registry and mostly call
// ResetForTests; the restart answers go to DataContainer's slots and call RestartGame. An engine
// may need an entry in both, because neither table is derived from the other.
void RegisterResets() {
    Platform::RegisterReset("WorldCupEngine", [] { WorldCupEngine::GetInstance().RestartGame(); });
    Platform::RegisterReset("ChallengesEngine", [] { ChallengesEngine::GetInstance().ResetForTests(); });
    Platform::RegisterReset("PlayerGoalsEngine", [] { PlayerGoalsEngine::GetInstance().ResetForTests(); });
    Platform::RegisterReset("StadiumEngine", [] { StadiumEngine::GetInstance().ResetForTests(); });
    // The front office, souvenir and world cup engines use RestartGame for both tables, so a
    // change to their RestartGame also changes what the named reset does.
    Platform::RegisterReset("FrontOfficeEngine", [] { FrontOfficeEngine::GetInstance().RestartGame(); });
    Platform::RegisterReset("SouvenirEngine", [] { SouvenirEngine::GetInstance().RestartGame(); });
    Platform::RegisterReset("ExpeditionEngine", [] { ExpeditionEngine::GetInstance().ResetForTests(); });
    Platform::RegisterReset("AchievementsEngine", [] { AchievementsEngine::GetInstance().ResetForTests(); });
    Platform::RegisterReset("EconomicsEngine", [] { EconomicsEngine::GetInstance().ResetForTests(); });
    Platform::RegisterReset("WorldEngine", [] { WorldEngine::GetInstance().ResetForTests(); });
    // The curves are reset through a static call, as their shared state belongs to the class and
    // not to an engine instance.
    Platform::RegisterReset("RandomCurvesInstance", [] { RandomCurvesInstance::ResetForTests(); });
    Platform::RegisterReset("MyPlayerEngine", [] { MyPlayerEngine::GetInstance().ResetForTests(); });
    Platform::RegisterReset("ProdigyEngine", [] { ProdigyEngine::GetInstance().ResetForTests(); });
    using Slot = DataContainer::RestartSlot;
    // Eight engines answer a restart. Challenges, achievements, economics, the world and the
    // random curves have a named reset above but no slot here, so a restart through these slots
    // does not call them.
    DataContainer::SetRestartAnswer(Slot::PlayerGoals, [] { PlayerGoalsEngine::GetInstance().RestartGame(); });
    // The restart goes to the stadium container, which drops its cached records, whereas the named
    // reset above goes to the engine itself.
    DataContainer::SetRestartAnswer(Slot::Stadiums, [] { StadiumEngine::GetInstance().GetStadiumContainer().RestartGame(); });
    DataContainer::SetRestartAnswer(Slot::WorldCup, [] { WorldCupEngine::GetInstance().RestartGame(); });
    DataContainer::SetRestartAnswer(Slot::Souvenirs, [] { SouvenirEngine::GetInstance().RestartGame(); });
    DataContainer::SetRestartAnswer(Slot::FrontOffice, [] { FrontOfficeEngine::GetInstance().RestartGame(); });
    DataContainer::SetRestartAnswer(Slot::MyPlayer, [] { MyPlayerEngine::GetInstance().RestartGame(); });
    DataContainer::SetRestartAnswer(Slot::Expeditions, [] { ExpeditionEngine::GetInstance().RestartGame(); });
    DataContainer::SetRestartAnswer(Slot::Prodigy, [] { ProdigyEngine::GetInstance().RestartGame(); });
}

// A scenario's stadium-money goal reads the user's stadium (the league cannot see the stadiums).
void FillLeagueSeams() {
    // The league calls this with a team id whenever it needs the figure, so it gets the stadium's
    // Money at that moment and not a copy taken at install time.
    VictoryCondition::SetStadiumMoneySource([](const std::string& teamId) -> std::optional<double> {
        auto stadium = StadiumEngine::GetInstance().GetStadiumContainer().GetStadiumByTeamId(teamId);
        // An empty optional says there is no stadium, which the league can tell apart from a
        // stadium whose Money is 0.
        if (!stadium) return std::nullopt;
        return stadium->Money;
    });
}

} // namespace

// The once_flag makes concurrent callers wait until the first one has finished, so none returns to
// a half-installed library. If a step throws, the flag stays unset and the next call runs the
// whole sequence again from InstallCore. No step may call InstallFeatures itself, because
// re-entering the same flag can deadlock.
void InstallFeatures() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The layers below are installed before anything of the features is registered or hooked
        // into them. Keep new feature steps after these three calls.
        InstallCore();
        InstallLeague();
        InstallText();
        RegisterRecords();
        RegisterResets();
        FillLeagueSeams();
        // The equipped item's bonus comes from the career's catalogue.
        MyFranchisePlayer::SetItemBonusLookup([](const std::string& itemId, int statIndex) {
            // MyFranchisePlayer asks this each time a total rating is read with an item equipped.
            // An id without a catalogue entry yields 0, so the total falls back to the base
            // rating; a total of 40 + 3 would read 40.
            const auto item = MyPlayerEngine::GetInstance().GetItemMeta(itemId);
            return item ? item->GetStatBonus(statIndex) : 0;
        });
        // A random event's my-player rewards go to the career; a new friend is saved at once.
        RandomEventRewards::SetMyPlayerRewards({
            [](const Season& season, int32_t value) { MyPlayerEngine::GetInstance().AddTrainingPoints(season, value); },
            [](const std::string& friendId) {
                // The save depends on AddFriend's answer: when it returns false, nothing is
                // written. The training points reward above makes no save call here.
                auto& engine = MyPlayerEngine::GetInstance();
                if (engine.AddFriend(friendId)) engine.SaveFranchisePlayer();
            },
        });
    });
}

} // namespace VexoEngine20
