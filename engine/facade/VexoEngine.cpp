/*
 * Starts the engine for one sport and routes the later steps to that sport's code. WithSport turns
 * the run-time game type into a compile-time description, SeasonOf casts the general season to
 * that sport's type, and the call goes on to FacadeSteps or to the sport's own season change. Init
 * has to run first, because it stores the game type in DataContainer, where the static steps read
 * it back. Init also hands the asset fields to the engine singletons, which the steps then use
 * without needing this object.
 */
#include "engine/facade/VexoEngine.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "engine/core/personality/WillData.h"
#include "engine/core/personality/WillEngine.h"
#include "engine/facade/FacadeSteps.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/achievements/Achievement.h"
#include "engine/features/achievements/AchievementsEngine.h"
#include "engine/features/challenges/ChallengeModels.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/expeditions/Expedition.h"
#include "engine/features/expeditions/ExpeditionEngine.h"
#include "engine/features/goals/PlayerGoalMetadata.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "engine/features/prodigy/ProdigyEngine.h"
#include "engine/features/prodigy/ProdigyMetadata.h"
#include "engine/features/sessionmap/SessionMapMetadata.h"
#include "engine/features/world/WorldPlace.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "engine/sports/basketball/BasketballSport.h"
#include "engine/sports/basketball/game/BasketballGameStrategy.h"
#include "engine/sports/basketball/roster/BasketPlayerGoalMetadata.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "engine/sports/football/FootballSport.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/hockey/HockeySport.h"
#include "engine/sports/soccer/SoccerSport.h"
#include "engine/sports/soccer/game/SoccerGameSettings.h"
#include "engine/sports/soccer/roster/SoccerBadges.h"
#include "engine/sports/soccer/roster/SoccerPlayerGoalMetadata.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/text/SoccerInGameMessages.h"
#include "engine/text/journal/ChroniclerEngine.h"

namespace VexoEngine20 {
namespace {

using GameType = DataContainer::GameType;

// Calls `f.template operator()<S>()` with the description of `type`.
template <class F>
decltype(auto) WithSport(GameType type, F&& f) {
    // The return type is deduced from all five calls together, so the callable must return the
    // same type for every sport.
    switch (type) {
    case GameType::Baseball: return f.template operator()<BaseballSport>();
    case GameType::Basketball: return f.template operator()<BasketballSport>();
    case GameType::Football: return f.template operator()<FootballSport>();
    case GameType::Hockey: return f.template operator()<HockeySport>();
    case GameType::Soccer: return f.template operator()<SoccerSport>();
    default: break;
    }
    // Reached by any value outside the five sports. The number is in the message because the type
    // has no name to print here.
    throw std::invalid_argument("VexoEngine: game type " + std::to_string(static_cast<int>(type)) + " is no sport mode");
}

// The season as the row's own season type; refused when the sport has none yet or it is another's.
template <class S>
std::shared_ptr<typename S::Season> SeasonOf(const std::shared_ptr<Season>& season, std::string_view what) {
    // A description may declare its season as void to say it has none yet; the cast below would
    // not compile for it.
    if constexpr (std::is_void_v<typename S::Season>) {
        throw std::logic_error(NotDrivenError<S>(what));
    } else {
        // Null passes through, leaving the refusal to the step, which names itself in its message.
        if (!season) return nullptr;
        auto typed = std::dynamic_pointer_cast<typename S::Season>(season);
        // A failed cast means the season belongs to another sport than the game type. Throwing
        // here keeps it from being mistaken for the missing season that null stands for.
        if (!typed)
            throw std::logic_error("VexoEngine: the " + std::string(what) + " of a " + std::string(S::NAME) +
                                   " game was given another sport's season");
        return typed;
    }
}

// What each sport's start-up adds to the shared hand-over: the player goals of its own list
// (football and hockey give the goals engine nothing), then its extras.
void HandOverPlayerGoals(const VexoEngine& e, std::type_identity<BaseballSport>) {
    // The overload is chosen at compile time by the type_identity tag, so a sport without one
    // fails to compile instead of being skipped. A missing goal list leaves the goals engine as it
    // was.
    if (e.BaseballGoalMetadatas)
        PlayerGoalsEngine::GetInstance().InitMetadata(e.PlayerGoalGenericMetadatas, GameType::Baseball, e.BaseballGoalMetadatas->ListGoalMetadatas);
}
void HandOverPlayerGoals(const VexoEngine& e, std::type_identity<BasketballSport>) {
    if (e.BasketGoalMetadatas)
        PlayerGoalsEngine::GetInstance().InitMetadata(e.PlayerGoalGenericMetadatas, GameType::Basketball, e.BasketGoalMetadatas->ListGoalMetadatas);
}
void HandOverPlayerGoals(const VexoEngine& e, std::type_identity<SoccerSport>) {
    if (e.SoccerGoalMetadatas)
        PlayerGoalsEngine::GetInstance().InitMetadata(e.PlayerGoalGenericMetadatas, GameType::Soccer, e.SoccerGoalMetadatas->ListGoalMetadatas);
}
void HandOverPlayerGoals(const VexoEngine&, std::type_identity<FootballSport>) {}
void HandOverPlayerGoals(const VexoEngine&, std::type_identity<HockeySport>) {}

void HandOverExtras(const VexoEngine&, std::type_identity<BaseballSport>) {}
void HandOverExtras(const VexoEngine& e, std::type_identity<BasketballSport>) {
    auto& store = BasketballDataContainer::Instance();
    // Assigned as it is, so a caller that set no strategies puts null in the store.
    store.GameStrategies = e.GameStrategies;
    store.InitFieldPersonaEngine(e.PersonaCourtSamples); // none given: no on-court commentary engine
}
void HandOverExtras(const VexoEngine&, std::type_identity<FootballSport>) {
    FootballDataContainer::Instance().GetGameStrategies(); // its own resource, read into its cache
}
void HandOverExtras(const VexoEngine&, std::type_identity<HockeySport>) {}
void HandOverExtras(const VexoEngine& e, std::type_identity<SoccerSport>) {
    // Each soccer asset is handed over only when set; a missing one leaves the store's own in
    // place.
    if (e.SoccerInGameMessages) SoccerDataContainer::Instance().SetInGameMessages(e.SoccerInGameMessages);
    if (e.SoccerBadges) SoccerDataContainer::Instance().SetBadges(e.SoccerBadges);
}

} // namespace

void VexoEngine::Init(DataContainer::GameType type) {
    // Choosing the sport comes first, so an unsupported type is refused before the saver or any
    // engine is touched.
    WithSport(type, [&]<class S>() {
        // The saver is the one field that must be set, as it is used at once and shared with the
        // stores below.
        if (!DataSaver) throw std::logic_error("VexoEngine::Init: no saver is set");
        DataSaver->Init();
        auto& dc = DataContainer::Instance();
        // The static steps pick their sport from this field. It and the saver are set before
        // dc.Init and before any engine is fetched from the container.
        dc.Type = type;
        dc.DataSaver = DataSaver;
        // The baseball store receives the saver whichever sport is started.
        BaseballDataContainer::Instance().DataSaver = DataSaver;
        // Two questions are asked at compile time: whether the sport has a store at all, and
        // whether that store has a DataSaver that can be assigned. A sport failing either one is
        // passed over.
        if constexpr (!std::is_void_v<typename S::DataContainer>) {
            if constexpr (requires { S::DataContainer::Instance().DataSaver = DataSaver; })
                S::DataContainer::Instance().DataSaver = DataSaver;
        }
        dc.Init(ScenarioMetadatas, SessionMapMetadatas);
        // The generators load their own templates when they are made: an asset the caller did not
        // hand over leaves those in place instead of emptying every article and story text.
        if (const auto tresko = dc.GetTreskoEngine(); tresko && TreskoData) tresko->Init(TreskoData);
        if (const auto neverending = dc.GetNeverendingEngine(); neverending && NeverendingData)
            neverending->Init(NeverendingData);
        // Unlike the two generators above, the engines from here to the world engine get their
        // asset without a check, so an unset field reaches them as null.
        StadiumEngine::GetInstance().InitStadiumData(StadiumData);
        UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas);
        AchievementsEngine::GetInstance().Init(Achievements);
        ScoutingEngine::GetInstance().InitMetadata(ScoutingMetadata);
        ProdigyEngine::GetInstance().InitMetadata(ProdigyMetadata, ProceduralTextMetadata);
        WillEngine::GetInstance().InitMetadata(WillData);
        ChroniclerEngine::GetInstance().GetChronicles();
        MornelEngine::GetInstance().Init(MornelMetadata);
        ExpeditionEngine::GetInstance().SetExpeditionsData(ExpeditionsData);
        MyPlayerEngine::GetInstance().MyPlayerMetadata = MyPlayerMetadata;
        WorldEngine::GetInstance().Init(WorldMetadatas);
        // The empty tag object carries only the type S, which selects the sport's overload.
        HandOverPlayerGoals(*this, std::type_identity<S>{});
        if (dc.ProceduralTextEngine) dc.ProceduralTextEngine->InitMetadata(ProceduralTextMetadata);
        if (const auto persona = dc.GetPersonaEngine()) persona->InitMetadata(ProceduralTextMetadata);
        HandOverExtras(*this, std::type_identity<S>{});
        // Being last, this line is logged only when no earlier step threw.
        Logger::Log(INIT_LOG_LINE);
    });
}

// Reads the two challenge fields at the time of the call, so they must still be set on this object
// after Init.
void VexoEngine::OnGameSaveLoaded() { ChallengesEngine::GetInstance().InitData(ChallengeModels, StarterChallengeModels); }

bool VexoEngine::FinishGameDay(const std::shared_ptr<Season>& season, IAnalyticsSender* analyticsSender, bool shouldSave) {
    // The bool is spelled out because a branch that only throws would be deduced as void, and
    // WithSport needs one return type for all sports.
    return WithSport(DataContainer::Instance().Type, [&]<class S>() -> bool {
        if constexpr (std::is_void_v<typename S::Season>) {
            throw std::logic_error(NotDrivenError<S>("game day"));
        } else {
            return FacadeSteps<S>::FinishGameDay(SeasonOf<S>(season, "game day"), analyticsSender, shouldSave);
        }
    });
}

void VexoEngine::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) {
    WithSport(DataContainer::Instance().Type, [&]<class S>() {
        // Decided at compile time, so FacadeSteps is never instantiated with a void season, which
        // it could not dereference.
        if constexpr (std::is_void_v<typename S::Season>) {
            throw std::logic_error(NotDrivenError<S>("season save"));
        } else {
            FacadeSteps<S>::SaveSeasonAndPlayer(SeasonOf<S>(season, "season save"), saveGameDays);
        }
    });
}

void VexoEngine::StartNextSeason(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsTeam>& coachTeam) {
    WithSport(DataContainer::Instance().Type, [&]<class S>() {
        // A sport without a season type is already refused inside this call, and so is another
        // sport's season; a null one comes back as null.
        const auto typed = SeasonOf<S>(season, "season change");
        // A sport whose description writes its season change runs it, with the stadiums' step;
        // the others take the facade's frame over their cells (refused until their row is there).
        if constexpr (requires(const std::function<void(const PlayerProfile&)>& stadiums) {
                          S::StartNextSeason(typed, coachTeam, stadiums);
                      }) {
            // This path does not pass through FacadeSteps, so the same two preconditions are
            // checked here before the sport's code changes anything.
            if (!typed) throw std::invalid_argument(std::string(S::NAME) + " season change: no season");
            if (!coachTeam) throw std::invalid_argument(std::string(S::NAME) + " season change: no coach's team");
            // The stadium step is handed over as a callback: the sport decides when in its season
            // change it runs, without having to know the facade.
            S::StartNextSeason(typed, coachTeam, [](const PlayerProfile& player) { StartStadiumNewSeason(player); });
        } else if constexpr (std::is_void_v<typename S::Season>) {
            // Needed for compilation, since the branch after it would instantiate FacadeSteps with
            // a void season; SeasonOf has thrown before control could arrive here.
            throw std::logic_error(NotDrivenError<S>("season change"));
        } else {
            FacadeSteps<S>::StartNextSeason(typed, coachTeam);
        }
    });
}

// Gives callers outside the facade the same step that FacadeSteps uses inside its season change,
// without including that header.
void VexoEngine::StartStadiumNewSeason(const PlayerProfile& player) { StadiumsNewSeason(player); }

} // namespace VexoEngine20
