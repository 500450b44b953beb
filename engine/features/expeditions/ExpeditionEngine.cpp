/*
 * Runs the museum feature on top of the expedition records: it offers expeditions and
 * archeologists, starts one expedition, plays its stories and settles its end. State is loaded
 * from the saver on first use, kept in memory and written back by the Save methods, so reach it
 * through the getters and not through the members. The usual path is GetAvailableListExpeditions,
 * StartExpedition, OnGameEnd until a story is due, then GetCurrentStory and PlayStoryChoice, and
 * at last FinishExpedition. Authored values come from GetExpeditionsData, and heroes and stories
 * are found there by id.
 */
#include "engine/features/expeditions/ExpeditionEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

// A missing saver throws here with a clear message, so the callers need no null check of their
// own.
IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("ExpeditionEngine: no saver in the data container");
    return *saver;
}

// Stands in while no asset is set. Its lists are empty and its counts 0, so the generators return
// nothing and lookups by id give null.
const ExpeditionsData& EmptyData() {
    static const ExpeditionsData empty;
    return empty;
}

} // namespace

ExpeditionEngine& ExpeditionEngine::GetInstance() {
    static ExpeditionEngine instance;
    return instance;
}

// Also drops the asset, the team data and the expedition offers, which RestartGame leaves in
// place.
void ExpeditionEngine::ResetForTests() {
    ExpeditionsData.reset();
    teamData.reset();
    listExpeditions.clear();
    expeditionsLoaded = false;
    RestartGame();
}

// The member has the same name as its type, so inside the class scope the type must be written
// with its namespace.
void ExpeditionEngine::SetExpeditionsData(std::shared_ptr<const VexoEngine20::ExpeditionsData> data) {
    ExpeditionsData = std::move(data);
}

const ExpeditionsData& ExpeditionEngine::GetExpeditionsData() const { return ExpeditionsData ? *ExpeditionsData : EmptyData(); }

void ExpeditionEngine::SetTeamData(std::shared_ptr<const TeamData> data) { teamData = std::move(data); }

// Clears copies in memory and does not touch the saver, so the next getter reads the saved state
// again. The loaded flag must fall together with its list, or the empty list would count as
// already read.
void ExpeditionEngine::RestartGame() {
    currentExpedition.reset();
    listAvailableArcheologists.clear();
    archeologistsLoaded = false;
    expeditionCrew.reset();
}

// --- The crew ---

ExpeditionCrew& ExpeditionEngine::GetExpeditionCrew() {
    // Three steps: the copy in memory, then the save, then a new crew led by the first hero of the
    // asset. Set the asset before the first call, or a new crew starts without a leader. The new
    // crew is not written until SaveExpeditionCrew runs.
    if (!expeditionCrew) expeditionCrew = LoadSavedState<std::shared_ptr<ExpeditionCrew>>(Saver(), PREFS_EXPEDITION_CREW, true);
    if (!expeditionCrew) {
        expeditionCrew = std::make_shared<ExpeditionCrew>();
        const auto& heroes = GetExpeditionsData().ListPredefinedArcheologists;
        if (!heroes.empty() && heroes.front()) expeditionCrew->HireMainArcheologist(heroes.front()->Id);
    }
    return *expeditionCrew;
}

// Writes the pointer as it stands, so call GetExpeditionCrew beforehand, as the methods here do.
void ExpeditionEngine::SaveExpeditionCrew() { Saver().Save(PREFS_EXPEDITION_CREW, expeditionCrew, true); }

// Only pieces on display count, each by rarity: one common and one epic piece give 1 + 4 = 5. An
// id that the asset does not know adds nothing.
int32_t ExpeditionEngine::GetMuseumAttractiveness() {
    int64_t sum = 0;
    const auto& data = GetExpeditionsData();
    for (const auto& id : GetExpeditionCrew().ListExposedArtefactIds)
        if (const auto artefact = data.GetArtefactById(id)) sum += artefact->GetMuseumValue();
    return Platform::SaturateToInt32(sum);
}

// --- Offers ---

std::vector<std::shared_ptr<Expedition>> ExpeditionEngine::GenerateAvailableExpeditions() {
    using D = Expedition::ExpeditionDifficulty;
    const auto& data = GetExpeditionsData();
    std::vector<std::shared_ptr<Expedition>> list;
    for (int32_t i = 0; i < data.AvailableExpeditions; ++i) {
        const int32_t a = RandomExtension::RollD100();
        const int32_t p = data.ProbabilityToHaveEasyOrHardDifficulty;
        // One roll decides both sides, so Easy and Hard each get a band of p. With p = 30, rolls
        // below 30 are Easy, 30 to 59 Hard and the rest Regular; from p = 51 on, no Regular is
        // left.
        const D difficulty = a < p ? D::Easy : a < 2 * p ? D::Hard : D::Regular;
        const ExpeditionTheme theme = RandomExtension::RollD100() <= 9 ? ExpeditionTheme::Egypt : ExpeditionTheme::US;
        auto expedition = std::make_shared<Expedition>(Expedition::StoryType::Generic, difficulty, theme);
        // For an Egypt theme this replaces the difficulty rolled above with Hard, so Hard comes up
        // more often than p alone suggests.
        expedition->SetCity(data, teamData.get());
        list.push_back(std::move(expedition));
    }
    return list;
}

std::vector<std::shared_ptr<Expedition>>& ExpeditionEngine::GetAvailableListExpeditions(bool forceRefresh) {
    // The flag, not an empty list, tells whether the save was read, so a save without offers is
    // not read again on each call.
    if (!expeditionsLoaded) {
        listExpeditions = LoadSavedState<std::vector<std::shared_ptr<Expedition>>>(Saver(), PREFS_AVAILABLE_EXPEDITIONS, true);
        std::erase(listExpeditions, nullptr);
        expeditionsLoaded = true;
    }
    // An empty list counts as a need for new offers. The returned reference is the member itself,
    // and a refresh replaces its contents, so do not keep iterators across calls.
    if (listExpeditions.empty() || forceRefresh) {
        listExpeditions = GenerateAvailableExpeditions();
        SaveAvailableExpeditions();
    }
    return listExpeditions;
}

void ExpeditionEngine::SaveAvailableExpeditions() {
    // Without this test, a save requested before the first load would overwrite the stored offers
    // with an empty list.
    if (!expeditionsLoaded && listExpeditions.empty()) return;
    Saver().Save(PREFS_AVAILABLE_EXPEDITIONS, listExpeditions, true);
}

// --- The running expedition ---

int32_t ExpeditionEngine::GetMoraleForExpedition(const Expedition& expedition, Expedition::BudgetLevel budgetLevel) {
    using D = Expedition::ExpeditionDifficulty;
    const auto& data = GetExpeditionsData();
    // Harder expeditions start with less morale. A Hard one with a budget bonus of 10 and a member
    // whose skills add up to 150 starts at 25 + 10 + 1 = 36. A Low budget adds nothing.
    int64_t morale = expedition.Difficulty == D::Easy ? 50 : expedition.Difficulty == D::Regular ? 40 : 25;
    if (budgetLevel == Expedition::BudgetLevel::High) morale += data.ExpeditionHighBudgetMoraleBonus;
    else if (budgetLevel == Expedition::BudgetLevel::Medium) morale += data.ExpeditionMediumBudgetMoraleBonus;
    for (const auto& member : GetListCrewArcheologists())
        if (member) morale += member->GetMoraleBonus();
    return Platform::SaturateToInt32(morale);
}

void ExpeditionEngine::StartExpedition(const std::shared_ptr<Expedition>& selectedExpedition, Expedition::BudgetLevel budgetLevel) {
    if (!selectedExpedition) return;
    // The engine shares the object it is given, so an offer taken from the list is itself changed
    // by the start. Any expedition already running is replaced.
    currentExpedition = selectedExpedition;
    currentExpedition->StartExpedition(GetExpeditionsData(), GetMoraleForExpedition(*currentExpedition, budgetLevel),
                                       GetExpeditionCrew());
    SaveCurrentExpedition();
}

std::shared_ptr<Expedition> ExpeditionEngine::GetCurrentExpedition() {
    if (!currentExpedition) {
        currentExpedition = LoadSavedState<std::shared_ptr<Expedition>>(Saver(), PREFS_CURRENT_EXPEDITION, true);
        // Only a loaded record needs this, since values set during play go through the record's
        // own methods. It must come before the index is used to find a story.
        if (currentExpedition) currentExpedition->Sanitize();
    }
    return currentExpedition;
}

void ExpeditionEngine::SaveCurrentExpedition() {
    // No current expedition removes the stored one; otherwise a finished run would return at the
    // next load.
    if (currentExpedition) Saver().Save(PREFS_CURRENT_EXPEDITION, currentExpedition, true);
    else Saver().Delete(PREFS_CURRENT_EXPEDITION, true);
}

void ExpeditionEngine::OnGameEnd() {
    const auto expedition = GetCurrentExpedition();
    if (!expedition) return;
    expedition->OnGameEnd();
    SaveCurrentExpedition();
}

// Null has three causes: nothing is running, all stories are told, or the asset lacks the id. The
// countdown is not looked at, so callers ask HasChoiceToMake to learn whether the story is due.
std::shared_ptr<ExpeditionStory> ExpeditionEngine::GetCurrentStory() {
    const auto expedition = GetCurrentExpedition();
    if (!expedition || expedition->NextStepIndex < 0 ||
        static_cast<size_t>(expedition->NextStepIndex) >= expedition->ListStoriesId.size())
        return nullptr;
    return GetExpeditionsData().GetStoryById(expedition->ListStoriesId[static_cast<size_t>(expedition->NextStepIndex)]);
}

std::shared_ptr<ExpeditionArcheologist> ExpeditionEngine::GetBestArcheologistForChoice(ExpeditionChoice::ChoiceTestType choice) {
    std::vector<std::shared_ptr<ExpeditionArcheologist>> crew = GetListCrewArcheologists();
    std::erase(crew, nullptr); // a crew without a leader tests its members only
    // A Regular test uses no skill, so anyone in the crew may be picked at random. For the other
    // tests the strict comparison below keeps the first of equals, and the leader comes first in
    // the list.
    if (choice == ExpeditionChoice::ChoiceTestType::Regular) return ListExtensions::Sample(crew);
    std::shared_ptr<ExpeditionArcheologist> best;
    for (const auto& member : crew)
        if (!best || member->GetSkillForChoice(choice) > best->GetSkillForChoice(choice)) best = member;
    return best;
}

void ExpeditionEngine::ApplyStoryReward(const ExpeditionReward& reward) {
    const auto expedition = GetCurrentExpedition();
    if (!expedition) return;
    // The fraction is cut off, so a loss of 7.9 takes 7. AddMorale keeps the result within 0 and
    // 100.
    const int32_t value = Platform::TruncateToInt(reward.RewardNumberValue);
    expedition->AddMorale(reward.Type == ExpeditionReward::RewardType::HP_LOSS ? -value : value);
}

// Works out the chance, rolls once, applies the matching rewards and moves the run on. It does not
// check that a story is due or that the choice belongs to it; that is up to the caller.
bool ExpeditionEngine::PlayStoryChoice(const ExpeditionStory& story, const ExpeditionChoice& choice) {
    (void)story;
    const auto expedition = GetCurrentExpedition();
    if (!expedition) return false;
    using D = Expedition::ExpeditionDifficulty;
    int64_t chance = choice.BaseProbabilityOfSuccess;
    if (choice.TestType != ExpeditionChoice::ChoiceTestType::Regular)
        if (const auto best = GetBestArcheologistForChoice(choice.TestType)) chance += best->GetBonusForChoice(choice.TestType);
    const auto& data = GetExpeditionsData();
    if (expedition->Difficulty == D::Hard) chance += data.HardDifficultySuccessModifier;
    else if (expedition->Difficulty == D::Easy) chance += data.EasyDifficultySuccessModifier;
    // A base of 50, a Wit skill of 60 for +12 and a Hard modifier of -15 give 47, so rolls up to
    // 47 succeed. The chance is not clamped: 100 or more always wins and a negative one always
    // fails.
    const bool success = chance >= RandomExtension::RollD100();
    // Rewards apply one by one and morale is clamped after each, so their order counts: from 5, a
    // loss of 10 and then a gain of 3 ends at 3, while the reverse order ends at 0.
    for (const auto& reward : success ? choice.ListSuccessRewards : choice.ListFailureRewards)
        if (reward) ApplyStoryReward(*reward);
    // At morale 0 the run stays on this story with no new countdown, and FinishExpedition can
    // close it as a failure.
    if (expedition->CurrentMorale > 0) expedition->OnStoryEnd();
    SaveCurrentExpedition();
    return success;
}

// The return value is true only for a success. False means that nothing is running, that the run
// is not over yet or that it failed; in the last case the run has still been closed and saved.
bool ExpeditionEngine::FinishExpedition() {
    const auto expedition = GetCurrentExpedition();
    if (!expedition) return false;
    const bool alive = expedition->CurrentMorale > 0;
    if (alive && !expedition->IsFinished()) return false;
    auto& crew = GetExpeditionCrew();
    if (alive && !expedition->ArtefactRewardId.empty()) crew.AddArtefact(expedition->ArtefactRewardId);
    crew.OnExpeditionFinished(*expedition, alive);
    // The local pointer keeps the record alive after this. The reset has to come before
    // SaveCurrentExpedition, which deletes the stored run only when the member is null.
    currentExpedition.reset();
    SaveCurrentExpedition();
    SaveExpeditionCrew();
    return alive;
}

// --- Archeologists ---

std::vector<std::shared_ptr<ExpeditionArcheologist>> ExpeditionEngine::GetListCrewArcheologists() {
    auto& crew = GetExpeditionCrew();
    std::vector<std::shared_ptr<ExpeditionArcheologist>> list;
    // The leader always takes the first place, as null if the asset has no hero with that id, so
    // callers must skip null entries.
    list.push_back(GetExpeditionsData().GetMainArcheologistById(crew.MainArcheologistId));
    for (const auto& member : crew.ListArcheologists) list.push_back(member);
    return list;
}

std::vector<std::shared_ptr<ExpeditionArcheologist>> ExpeditionEngine::GenerateArcheologists() {
    const auto& data = GetExpeditionsData();
    auto& container = DataContainer::Instance();
    std::shared_ptr<BaseProceduralTextEngine> text = container.ProceduralTextEngine;
    if (!text) text = std::make_shared<BaseProceduralTextEngine>();
    // Bios are dealt from a shuffled copy so that they repeat only when the list runs out. With 3
    // bios and 5 candidates, the first three get different ones, then a fresh copy is dealt from.
    std::vector<std::string> bios = data.ListBios;
    ListExtensions::Shuffle(bios);
    std::vector<std::shared_ptr<ExpeditionArcheologist>> list;
    for (int32_t i = 0; i < data.AvailableArcheologists; ++i) {
        auto archeologist = std::make_shared<ExpeditionArcheologist>();
        archeologist->Age = RandomExtension::NextInt(24, 60);
        if (text->ProceduralTextMetadata) archeologist->GenerateNames(*text->ProceduralTextMetadata);
        if (bios.empty() && !data.ListBios.empty()) {
            bios = data.ListBios;
            ListExtensions::Shuffle(bios);
        }
        std::string bio;
        if (!bios.empty()) {
            const auto at = static_cast<size_t>(RandomExtension::NextInt(0, static_cast<int32_t>(bios.size()) - 1));
            bio = bios[at];
            bios.erase(bios.begin() + static_cast<std::ptrdiff_t>(at));
        }
        bio = BaseProceduralTextEngine::ReplaceGenderTexts(bio, *archeologist);
        bio = text->ReplaceAllProceduralText(bio);
        // FNAME has to go before NAME, because it contains it: the other way round, "FNAME" would
        // turn into an F followed by the last name.
        bio = TextReplace::ReplaceAll(bio, "FNAME", archeologist->FirstName);
        archeologist->Bio = TextReplace::ReplaceAll(bio, "NAME", archeologist->Name);
        list.push_back(std::move(archeologist));
    }
    return list;
}

std::vector<std::shared_ptr<ExpeditionArcheologist>>& ExpeditionEngine::GetListAvailableArcheologists(bool forceRefresh) {
    if (!archeologistsLoaded) {
        listAvailableArcheologists =
            LoadSavedState<std::vector<std::shared_ptr<ExpeditionArcheologist>>>(Saver(), PREFS_AVAILABLE_ARCHEOLOGISTS, true);
        // Null entries are removed once here, so HireArcheologist can read the id of each
        // candidate without a check.
        std::erase(listAvailableArcheologists, nullptr);
        archeologistsLoaded = true;
    }
    if (listAvailableArcheologists.empty() || forceRefresh) {
        listAvailableArcheologists = GenerateArcheologists();
        SaveAvailableArcheologists();
    }
    return listAvailableArcheologists;
}

void ExpeditionEngine::SaveAvailableArcheologists() {
    Saver().Save(PREFS_AVAILABLE_ARCHEOLOGISTS, listAvailableArcheologists, true);
}

// Every test comes before the first change, so a refused hire costs no points and leaves crew and
// candidates as they were.
bool ExpeditionEngine::HireArcheologist(SportsTeam& coachTeam, const std::shared_ptr<ExpeditionArcheologist>& archeologist) {
    if (!archeologist) return false;
    const int32_t price = archeologist->GetHirePrice();
    if (coachTeam.TrainingPoints < price) return false;
    auto& candidates = GetListAvailableArcheologists(false);
    const auto candidate = std::find_if(candidates.begin(), candidates.end(),
                                        [&](const auto& c) { return c == archeologist || c->Id == archeologist->Id; });
    // Heroes come from the asset and need not be among the candidates. Anyone else must still be
    // on offer, so a repeated call for the same person fails and does not charge twice.
    if (!archeologist->IsHeroArcheologist && candidate == candidates.end()) return false;
    auto& crew = GetExpeditionCrew();
    if (crew.IsListArcheologistsFull()) return false;
    coachTeam.AddTrainingPoints(-price);
    // The crew takes its share before the erase below, because the parameter may refer to the very
    // list element that is about to go.
    crew.HireNewArcheologist(archeologist);
    if (candidate != candidates.end()) candidates.erase(candidate);
    SaveExpeditionCrew();
    SaveAvailableArcheologists();
    return true;
}

// Changes the crew in memory only; SaveExpeditionCrew writes it.
void ExpeditionEngine::FireArcheologist(const std::string& archeologistId) { GetExpeditionCrew().FireArcheologist(archeologistId); }

std::vector<std::shared_ptr<ExpeditionArcheologist>> ExpeditionEngine::GetListAvailableHeroArcheologists() {
    const int32_t museum = GetMuseumAttractiveness();
    const std::string leader = GetExpeditionCrew().MainArcheologistId;
    std::vector<std::shared_ptr<ExpeditionArcheologist>> list;
    // The bound is inclusive: a hero who requires 5 appears as soon as the pieces on display add
    // up to 5. The current leader is left out.
    for (const auto& hero : GetExpeditionsData().ListPredefinedArcheologists)
        if (hero && hero->RequiredMuseumLevel <= museum && hero->Id != leader) list.push_back(hero);
    return list;
}

} // namespace VexoEngine20
