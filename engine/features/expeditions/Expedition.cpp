/*
 * Holds the rules of museum expeditions: how skills turn into prices, titles and bonuses, how an
 * expedition draws its city, stories and reward, and how it counts down to its end.
 * ExpeditionsData is the authored asset the draws read from; a started Expedition keeps only the
 * ids it drew, which are looked up in the asset again later. Order matters: SetCity may change the
 * difficulty, StartExpedition depends on it, then OnGameEnd and OnStoryEnd take turns moving the
 * run forward. ExpeditionCrew records the outcome, and its list of owned artefacts steers the next
 * reward draw.
 */
#include "engine/features/expeditions/Expedition.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// The quoted names are the keys of the stored data, here and in the other Visit methods. Renaming
// a member is harmless as long as its string stays; changing the string cuts the link to data
// already written.
void ExpeditionReward::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("RewardNumberValue", RewardNumberValue);
}

void ExpeditionChoice::Visit(Platform::Archive& a) {
    a.Field("Label", Label);
    a.Field("BaseProbabilityOfSuccess", BaseProbabilityOfSuccess);
    a.Field("TestType", TestType);
    a.Field("SuccessText", SuccessText);
    a.Field("ListSuccessRewards", ListSuccessRewards);
    a.Field("FailureText", FailureText);
    a.Field("ListFailureRewards", ListFailureRewards);
}

// Only a newly made story rolls an id. The LoadTag constructor leaves it empty for the archive to
// fill.
ExpeditionStory::ExpeditionStory() : Id(RandomExtension::GenerateShortId()) {}

void ExpeditionStory::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Title", Title);
    a.Field("Type", Type);
    a.Field("Theme", Theme);
    a.Field("Text", Text);
    a.Field("ListChoices", ListChoices);
}

ExpeditionArtefact::ExpeditionArtefact() : Id(RandomExtension::GenerateShortId()) {}

void ExpeditionArtefact::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Rarity", Rarity);
    a.Field("Description", Description);
    a.Field("InfoLink", InfoLink);
}

// --- Archeologists ---

ExpeditionArcheologist::ExpeditionArcheologist() {
    // Skills are rolled here and not in the LoadTag constructor, so a loaded person starts from
    // zeros until Visit fills them in.
    HistorySkill = RandomExtension::RollGaussianD100();
    WitSkill = RandomExtension::RollGaussianD100();
    CharismaSkill = RandomExtension::RollGaussianD100();
}

// With a nickname the result reads like Ann "Digger" Lee; without one the base class decides the
// format.
std::string ExpeditionArcheologist::GetCompleteName() const {
    if (Nickname.empty()) return Npc::GetCompleteName();
    return FirstName + " \"" + Nickname + "\" " + Name;
}

// Only lowers: a skill of 92 becomes 80, a skill of 45 stays. At the cap GetBonusForChoice gives
// at most 16, or 24 for a hero.
void ExpeditionArcheologist::InitSkills() {
    HistorySkill = std::min(HistorySkill, 80);
    WitSkill = std::min(WitSkill, 80);
    CharismaSkill = std::min(CharismaSkill, 80);
}

// A quadratic curve, so high skills cost far more than low ones. A skill of 50 gives 77.505 + 155
// + 8.724 = 241.229, so 241; a skill of 80 gives 529. Even a skill of 0 costs 8.
int32_t ExpeditionArcheologist::GetSkillPriceFactor(int32_t skill) {
    const double s = skill;
    return Platform::TruncateToInt(s * 1.5501 + s * s * 0.062 + 8.724);
}

// Three skills of 50 cost 3 * 241 = 723, and 1446 for a hero. The sum and the doubling run in 64
// bits and are narrowed only at the end, so large skills cannot wrap into a negative price.
int32_t ExpeditionArcheologist::GetHirePrice() const {
    const int64_t sum = int64_t{GetSkillPriceFactor(HistorySkill)} + GetSkillPriceFactor(WitSkill) + GetSkillPriceFactor(CharismaSkill);
    return Platform::SaturateToInt32(IsHeroArcheologist ? 2 * sum : sum);
}

std::string ExpeditionArcheologist::GetSubtitleTag(int32_t skill) { return skill >= 50 ? "1" : "0"; }

// A fixed subtitle wins. Otherwise each skill gives one binary digit, 1 from 50 upwards, with
// history as the highest: skills 60, 30 and 50 make "101", so entry 5 of ListSubtitles. The order
// of that list is therefore part of its meaning. The fixed text covers a list too short for the
// index.
std::string ExpeditionArcheologist::GetSubtitle(const ExpeditionsData& data) const {
    if (!ActualSubtitle.empty()) return ActualSubtitle;
    const std::string key = GetSubtitleTag(HistorySkill) + GetSubtitleTag(WitSkill) + GetSubtitleTag(CharismaSkill);
    const size_t position = std::stoul(key, nullptr, 2); // "000" .. "111" read as 0 .. 7
    if (position < data.ListSubtitles.size()) return data.ListSubtitles[position];
    return "SPORTS Expert";
}

// A Regular test belongs to no skill and falls to the default of 0, so it earns no bonus either.
int32_t ExpeditionArcheologist::GetSkillForChoice(ExpeditionChoice::ChoiceTestType choice) const {
    using C = ExpeditionChoice::ChoiceTestType;
    switch (choice) {
    case C::History: return HistorySkill;
    case C::Wit: return WitSkill;
    case C::Charisma: return CharismaSkill;
    default: return 0;
    }
}

// The integer division comes first and the hero factor after it, so both steps round down: a skill
// of 47 gives 9, and a hero gets 13.5 cut to 13.
int32_t ExpeditionArcheologist::GetBonusForChoice(ExpeditionChoice::ChoiceTestType choice) const {
    const int32_t bonus = GetSkillForChoice(choice) / 5;
    return IsHeroArcheologist ? Platform::TruncateToInt(bonus * 1.5) : bonus;
}

// Integer division makes this a coarse step: a skill sum of 98 gives 0, 99 gives 1 and 240 gives
// 2. MoraleBonus counts for heroes only, whatever value another record holds.
int32_t ExpeditionArcheologist::GetMoraleBonus() const {
    const int32_t bonus = (HistorySkill + WitSkill + CharismaSkill) / 99;
    return IsHeroArcheologist ? bonus + MoraleBonus : bonus;
}

// The difficulty is the enum's number, so Easy earns 1 point, Regular 2 and Hard 3. The sum is
// made in 64 bits and stops at the 32-bit limit.
void ExpeditionArcheologist::OnExpeditionFinished(int32_t difficulty) {
    ++ExpeditionsFinished;
    Xp = Platform::SaturateToInt32(int64_t{Xp} + difficulty + 1);
}

// The fields of the base class go first through Npc::Visit; without that call the id, names and
// age of a person would not be stored.
void ExpeditionArcheologist::Visit(Platform::Archive& a) {
    Npc::Visit(a);
    a.Field("IsHeroArcheologist", IsHeroArcheologist);
    a.Field("ActualSubtitle", ActualSubtitle);
    a.Field("HistorySkill", HistorySkill);
    a.Field("WitSkill", WitSkill);
    a.Field("CharismaSkill", CharismaSkill);
    a.Field("MoraleBonus", MoraleBonus);
    a.Field("RequiredMuseumLevel", RequiredMuseumLevel);
    a.Field("Xp", Xp);
    a.Field("Level", Level);
    a.Field("ExpeditionsFinished", ExpeditionsFinished);
}

// --- Expedition ---

Expedition::Expedition() : Id(RandomExtension::GenerateShortId()) {}

// Delegates to the default constructor so that the expedition gets its id; the three values then
// replace the defaults.
Expedition::Expedition(StoryType type, ExpeditionDifficulty difficulty, ExpeditionTheme theme) : Expedition() {
    Type = type;
    Difficulty = difficulty;
    Theme = theme;
}

// Call this before the morale is worked out and before StartExpedition, since both read
// Difficulty, which an Egypt theme changes here.
void Expedition::SetCity(const ExpeditionsData& expeditionsData, const TeamData* teamData) {
    if (Theme == ExpeditionTheme::Egypt) {
        // An empty list yields an empty string, in which case the city the record already has is
        // kept.
        const std::string city = ListExtensions::Sample(expeditionsData.ExpeditionEgyptListCities);
        if (!city.empty()) City = city;
        Difficulty = ExpeditionDifficulty::Hard;
    } else if (teamData) {
        if (const auto city = ListExtensions::Sample(teamData->listCities)) City = city->name;
    }
    // The name is built last because it contains the city chosen above: "Ruins of {0}" with New
    // York becomes "Ruins of New York". Without a format the old name stays.
    const std::string format = ListExtensions::Sample(expeditionsData.ListExpeditionNames);
    if (!format.empty()) Name = TextReplace::ReplaceAll(format, "{0}", City);
}

// Anything other than Easy or Hard counts as Regular, so a number outside the enum still gets a
// usable count.
int32_t Expedition::GetStoriesCountForDifficulty(const ExpeditionsData& data, ExpeditionDifficulty difficulty) {
    switch (difficulty) {
    case ExpeditionDifficulty::Easy: return data.EasyDifficultyStoriesCount;
    case ExpeditionDifficulty::Hard: return data.HardDifficultyStoriesCount;
    default: return data.RegularDifficultyStoriesCount;
    }
}

// Sets up the whole run at once: countdown, stories and reward. The artefact is fixed here and not
// at the end, so what the crew owns at the start decides which pieces can come up.
void Expedition::StartExpedition(const ExpeditionsData& data, int32_t morale, const ExpeditionCrew& crew) {
    using R = ExpeditionArtefact::ArtefactRarity;
    CurrentMorale = morale;
    NextStepIndex = 0;
    DaysUntilNextStep = RandomExtension::NextInt(MIN_STORY_LENGTH, MAX_STORY_LENGTH);
    // Clearing first matters twice: a record started again loses its old stories, and the search
    // below treats ids in this list as already drawn.
    ListStoriesId.clear();
    const int32_t count = GetStoriesCountForDifficulty(data, Difficulty);
    for (int32_t i = 0; i < count; ++i) {
        // The candidates are rebuilt for each draw, so a story already picked drops out and none
        // comes twice. Generic type and US theme act as wildcards: a Generic Egypt expedition can
        // meet Generic stories with theme US or Egypt, but no CharacterStory.
        std::vector<std::shared_ptr<ExpeditionStory>> candidates;
        for (const auto& story : data.ListStories)
            if (story && (story->Type == StoryType::Generic || story->Type == Type) &&
                (story->Theme == ExpeditionTheme::US || story->Theme == Theme) &&
                std::find(ListStoriesId.begin(), ListStoriesId.end(), story->Id) == ListStoriesId.end())
                candidates.push_back(story);
        const auto story = ListExtensions::Sample(candidates);
        if (!story) break; // the asset ran out of fitting stories: a shorter expedition
        ListStoriesId.push_back(story->Id);
    }

    // Running totals turn the weights into bands on one scale. Weights 50, 30, 15, 4 and 1 give
    // limits 50, 80, 95, 99 and a total of 100, so a roll of 85 is Rare. The weights need not add
    // up to 100, and 64-bit sums keep large ones from overflowing.
    const int64_t c = data.ProbabilityDropCommon;
    const int64_t u = c + data.ProbabilityDropUncommon;
    const int64_t r = u + data.ProbabilityDropRare;
    const int64_t e = r + data.ProbabilityDropEpic;
    const int64_t total = e + data.ProbabilityDropOrvalent;
    const int64_t roll = RandomExtension::NextInt(0, Platform::SaturateToInt32(total));
    // Difficulty caps the top bands without a new roll. With the limits 50, 80, 95 and 99, a roll
    // of 97 is Epic on Regular or Hard but Rare on Easy, and a roll of 99 is Orvalent on Hard only
    // and Epic on Regular. The order of the tests matters, as each relies on the earlier limits
    // having failed.
    R rarity;
    if (roll < c) rarity = R::Common;
    else if (roll < u) rarity = R::Uncommon;
    else if (roll < r) rarity = R::Rare;
    else if (Difficulty == ExpeditionDifficulty::Easy) rarity = R::Rare;
    else if (Difficulty == ExpeditionDifficulty::Regular) rarity = R::Epic;
    else rarity = roll < e ? R::Epic : R::Orvalent;

    // Collects the artefacts that pass the given test and picks one of them; the result is null
    // when none fits, which leads to the next, wider attempt.
    auto draw = [&](auto fits) {
        std::vector<std::shared_ptr<ExpeditionArtefact>> candidates;
        for (const auto& artefact : data.ListArtefacts)
            if (artefact && fits(*artefact)) candidates.push_back(artefact);
        return ListExtensions::Sample(candidates);
    };
    auto reward = draw([&](const ExpeditionArtefact& a) { return a.Rarity == rarity && !crew.OwnsArtefact(a.Id); });
    if (!reward) {
        // When the crew owns every piece of the rolled rarity, any unowned piece up to the
        // difficulty's cap will do, even a rarer one than rolled. The comparison relies on the
        // enum values rising with rarity.
        const R highest = Difficulty == ExpeditionDifficulty::Easy      ? R::Rare
                          : Difficulty == ExpeditionDifficulty::Regular ? R::Epic
                                                                        : R::Orvalent;
        reward = draw([&](const ExpeditionArtefact& a) { return a.Rarity <= highest && !crew.OwnsArtefact(a.Id); });
    }
    // The last attempt ignores ownership, so a crew that has everything within the cap gets a
    // common piece again and ListArtefactIds can hold an id more than once.
    if (!reward) reward = draw([](const ExpeditionArtefact& a) { return a.Rarity == R::Common; });
    // An empty id means there is no reward; ExpeditionEngine::FinishExpedition tests for it before
    // adding an artefact.
    ArtefactRewardId = reward ? reward->Id : std::string();
}

// Stops at 0, and further games change nothing: the expedition waits there until its story is
// played or it is finished.
void Expedition::OnGameEnd() { DaysUntilNextStep = std::max(0, DaysUntilNextStep - 1); }

// The test runs before the index moves on, so the last story also starts a countdown, and
// IsFinished becomes true only once that has run out. Three stories thus mean four waits of 15 to
// 25 games, between 60 and 100 in all.
void Expedition::OnStoryEnd() {
    if (!IsFinished() && CurrentMorale > 0) DaysUntilNextStep = RandomExtension::NextInt(MIN_STORY_LENGTH, MAX_STORY_LENGTH);
    ++NextStepIndex;
}

// Adds in 64 bits before clamping, so an extreme value cannot wrap: 95 + 10 gives 100, and 8 - 10
// gives 0, which means the expedition is lost.
void Expedition::AddMorale(int32_t morale) {
    CurrentMorale = static_cast<int32_t>(std::clamp<int64_t>(int64_t{CurrentMorale} + morale, 0, 100));
}

void Expedition::Sanitize() {
    DaysUntilNextStep = std::clamp(DaysUntilNextStep, 0, MAX_STORY_LENGTH);
    // The upper bound is the size and not the last index, because an index equal to the size is
    // the valid state after the last story. ListStoriesId must be loaded before this runs.
    NextStepIndex = std::clamp(NextStepIndex, 0, static_cast<int32_t>(ListStoriesId.size()));
    CurrentMorale = std::max(0, CurrentMorale);
}

void Expedition::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("City", City);
    a.Field("Type", Type);
    a.Field("Difficulty", Difficulty);
    a.Field("Theme", Theme);
    a.Field("CurrentMorale", CurrentMorale);
    a.Field("ListStoriesId", ListStoriesId);
    a.Field("NextStepIndex", NextStepIndex);
    a.Field("DaysUntilNextStep", DaysUntilNextStep);
    a.Field("ArtefactRewardId", ArtefactRewardId);
}

// --- Crew ---

void ExpeditionCrew::HireNewArcheologist(const std::shared_ptr<ExpeditionArcheologist>& archeologist) {
    if (!archeologist) return;
    // A hero is kept by id only and replaces the current leader, while other archeologists are
    // stored as objects. The member limit is not applied here, so callers ask
    // IsListArcheologistsFull first.
    if (archeologist->IsHeroArcheologist) MainArcheologistId = archeologist->Id;
    else ListArcheologists.push_back(archeologist);
}

void ExpeditionCrew::FireArcheologist(const std::string& archeologistId) {
    // The leader lives outside the member list, so firing one clears the id and leaves the members
    // alone. An unknown id changes nothing.
    if (archeologistId == MainArcheologistId) {
        MainArcheologistId.clear();
        return;
    }
    std::erase_if(ListArcheologists, [&](const auto& a) { return a && a->Id == archeologistId; });
}

// A toggle: a first call with an id shows the piece at the end of the list, a second call takes it
// off again. Since it adds only what it did not find, it never creates a duplicate.
void ExpeditionCrew::DisplayOrHideArtefact(const std::string& id) {
    auto found = std::find(ListExposedArtefactIds.begin(), ListExposedArtefactIds.end(), id);
    if (found == ListExposedArtefactIds.end()) ListExposedArtefactIds.push_back(id);
    else ListExposedArtefactIds.erase(found);
}

bool ExpeditionCrew::OwnsArtefact(const std::string& id) const {
    return std::find(ListArtefactIds.begin(), ListArtefactIds.end(), id) != ListArtefactIds.end();
}

// Success and failure each have their own counter, and a failed run gives no experience. On
// success only the members in the list gain any, as the leader is known here just by id.
void ExpeditionCrew::OnExpeditionFinished(const Expedition& expedition, bool success) {
    if (!success) {
        ++ExpeditionsFailed;
        return;
    }
    ++ExpeditionsFinished;
    for (const auto& member : ListArcheologists)
        if (member) member->OnExpeditionFinished(static_cast<int32_t>(expedition.Difficulty));
}

void ExpeditionCrew::Visit(Platform::Archive& a) {
    a.Field("MainArcheologistId", MainArcheologistId);
    a.Field("ListArcheologists", ListArcheologists);
    a.Field("ListArtefactIds", ListArtefactIds);
    a.Field("ListExposedArtefactIds", ListExposedArtefactIds);
    a.Field("ExpeditionsFinished", ExpeditionsFinished);
    a.Field("ExpeditionsFailed", ExpeditionsFailed);
}

// --- The asset ---

std::shared_ptr<ExpeditionStory> ExpeditionsData::GetStoryById(const std::string& id) const {
    // The first match wins, null entries are skipped, and an unknown id gives null. Callers need
    // that check, as a saved expedition may name a story that the asset does not have.
    for (const auto& s : ListStories)
        if (s && s->Id == id) return s;
    return nullptr;
}

std::shared_ptr<ExpeditionArcheologist> ExpeditionsData::GetMainArcheologistById(const std::string& id) const {
    // The result is the asset's own object and not a copy, so a change made through it shows
    // everywhere that hero is used.
    for (const auto& a : ListPredefinedArcheologists)
        if (a && a->Id == id) return a;
    return nullptr;
}

std::shared_ptr<ExpeditionArtefact> ExpeditionsData::GetArtefactById(const std::string& id) const {
    for (const auto& a : ListArtefacts)
        if (a && a->Id == id) return a;
    return nullptr;
}

std::shared_ptr<ExpeditionsData> ExpeditionsData::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<ExpeditionsData>(resourcePath);
}

void ExpeditionsData::Validate(ValidationReport& report, std::string_view asset) const {
    // Findings go into the report through this helper, and checking goes on after a failed one, so
    // a single run can list several problems of the asset.
    AssetCheck c(report, asset);
    c.NonEmpty(ListExpeditionNames, "ListExpeditionNames");
    c.NonEmpty(ExpeditionEgyptListCities, "ExpeditionEgyptListCities");
    c.NonEmpty(ListBios, "ListBios");
    c.NotNegative(AvailableExpeditions, "AvailableExpeditions");
    c.NotNegative(AvailableArcheologists, "AvailableArcheologists");
    c.Percent(ProbabilityToHaveEasyOrHardDifficulty, "ProbabilityToHaveEasyOrHardDifficulty");
    // Weights below zero would make the running totals in Expedition::StartExpedition go down, and
    // its chain of comparisons would then skip a band.
    for (const auto& [value, name] : {std::pair{ProbabilityDropCommon, "ProbabilityDropCommon"},
                                      {ProbabilityDropUncommon, "ProbabilityDropUncommon"},
                                      {ProbabilityDropRare, "ProbabilityDropRare"},
                                      {ProbabilityDropEpic, "ProbabilityDropEpic"},
                                      {ProbabilityDropOrvalent, "ProbabilityDropOrvalent"}})
        c.NotNegative(value, name);
    // Passed to each id check so that a repeated id shows up. GetStoryById returns the first
    // match, so a second story with the same id could never be reached.
    std::unordered_set<std::string> storyIds;
    for (size_t i = 0; i < ListStories.size(); ++i) {
        const std::string at = AssetCheck::At("ListStories", i);
        const auto& s = ListStories[i];
        // A null entry ends the checks for this index only, because the lines below read through
        // the pointer.
        if (!c.NotNull(s, at)) continue;
        c.Id(s->Id, storyIds, at + ".Id", "story id");
        c.InRange(s->Type, ExpeditionStory::STORY_TYPE_COUNT, at + ".Type", "story type");
        c.InRange(s->Theme, EXPEDITION_THEME_COUNT, at + ".Theme", "theme");
        if (!c.NonEmpty(s->ListChoices, at + ".ListChoices")) continue;
        for (size_t k = 0; k < s->ListChoices.size(); ++k) {
            const std::string cat = AssetCheck::At(at + ".ListChoices", k);
            const auto& choice = s->ListChoices[k];
            if (!c.NotNull(choice, cat)) continue;
            c.InRange(choice->TestType, ExpeditionChoice::TEST_TYPE_COUNT, cat + ".TestType", "test");
            for (const auto* rewards : {&choice->ListSuccessRewards, &choice->ListFailureRewards})
                for (const auto& reward : *rewards)
                    if (c.NotNull(reward, cat + ".rewards"))
                        c.InRange(reward->Type, ExpeditionReward::REWARD_TYPE_COUNT, cat + ".rewards.Type", "reward");
        }
    }
    // The generic US stories fit every expedition; a start draws its count among those and its theme's.
    const int32_t most = std::max({EasyDifficultyStoriesCount, RegularDifficultyStoriesCount, HardDifficultyStoriesCount});
    // Counts the guaranteed supply per theme. With 6 generic US stories, 2 generic Canada ones and
    // a highest count of 8, Canada has 8 and passes, while US has only its 6 and is reported.
    // Other story types are left out because they do not fit every expedition.
    for (int32_t theme = 0; theme < EXPEDITION_THEME_COUNT; ++theme) {
        int32_t fitting = 0;
        for (const auto& s : ListStories)
            if (s && s->Type == ExpeditionStory::StoryType::Generic &&
                (s->Theme == ExpeditionTheme::US || static_cast<int32_t>(s->Theme) == theme))
                ++fitting;
        c.Require(fitting >= most, "ListStories",
                  "theme " + std::to_string(theme) + " has " + std::to_string(fitting) + " generic stories, fewer than " +
                      std::to_string(most));
    }
    std::unordered_set<std::string> artefactIds;
    // Set by any common piece in the list, since the final draw in StartExpedition takes any of
    // them.
    bool common = false;
    for (size_t i = 0; i < ListArtefacts.size(); ++i) {
        const std::string at = AssetCheck::At("ListArtefacts", i);
        const auto& a = ListArtefacts[i];
        if (!c.NotNull(a, at)) continue;
        c.Id(a->Id, artefactIds, at + ".Id", "artefact id");
        c.InRange(a->Rarity, ExpeditionArtefact::RARITY_COUNT, at + ".Rarity", "rarity");
        if (a->Rarity == ExpeditionArtefact::ArtefactRarity::Common) common = true;
    }
    c.Require(common, "ListArtefacts", "no common artefact (the last resort of every reward)");
    // Hero ids have their own set, so they may match a story or artefact id; the lookups are
    // separate too.
    std::unordered_set<std::string> heroIds;
    for (size_t i = 0; i < ListPredefinedArcheologists.size(); ++i)
        if (c.NotNull(ListPredefinedArcheologists[i], AssetCheck::At("ListPredefinedArcheologists", i)))
            c.Id(ListPredefinedArcheologists[i]->Id, heroIds, AssetCheck::At("ListPredefinedArcheologists", i) + ".Id",
                 "archeologist id");
    c.NonEmpty(ListPredefinedArcheologists, "ListPredefinedArcheologists");
}

// A new tuning value needs a line here as well as a member, or it keeps the default from the
// class.
void ExpeditionsData::Visit(Platform::Archive& a) {
    a.Field("CuratorName", CuratorName);
    a.Field("AvailableExpeditions", AvailableExpeditions);
    a.Field("ProbabilityToHaveEasyOrHardDifficulty", ProbabilityToHaveEasyOrHardDifficulty);
    a.Field("ListExpeditionNames", ListExpeditionNames);
    a.Field("ExpeditionMediumBudgetMoraleBonus", ExpeditionMediumBudgetMoraleBonus);
    a.Field("ExpeditionMediumBudgetPrice", ExpeditionMediumBudgetPrice);
    a.Field("ExpeditionHighBudgetMoraleBonus", ExpeditionHighBudgetMoraleBonus);
    a.Field("ExpeditionHighBudgetPrice", ExpeditionHighBudgetPrice);
    a.Field("ExpeditionEgyptListCities", ExpeditionEgyptListCities);
    a.Field("EasyDifficultyStoriesCount", EasyDifficultyStoriesCount);
    a.Field("RegularDifficultyStoriesCount", RegularDifficultyStoriesCount);
    a.Field("HardDifficultyStoriesCount", HardDifficultyStoriesCount);
    a.Field("EasyDifficultySuccessModifier", EasyDifficultySuccessModifier);
    a.Field("HardDifficultySuccessModifier", HardDifficultySuccessModifier);
    a.Field("ListStories", ListStories);
    a.Field("AvailableArcheologists", AvailableArcheologists);
    a.Field("RefreshCrewCandidatesPrice", RefreshCrewCandidatesPrice);
    a.Field("ListPredefinedArcheologists", ListPredefinedArcheologists);
    a.Field("ListSubtitles", ListSubtitles);
    a.Field("ListBios", ListBios);
    a.Field("ListArtefacts", ListArtefacts);
    a.Field("MaxExposedArtefacts", MaxExposedArtefacts);
    a.Field("ProbabilityDropCommon", ProbabilityDropCommon);
    a.Field("ProbabilityDropUncommon", ProbabilityDropUncommon);
    a.Field("ProbabilityDropRare", ProbabilityDropRare);
    a.Field("ProbabilityDropEpic", ProbabilityDropEpic);
    a.Field("ProbabilityDropOrvalent", ProbabilityDropOrvalent);
    a.Field("ProbabilityBudgetFlavorText", ProbabilityBudgetFlavorText);
    a.Field("ListHighBudgetFlavorMessages", ListHighBudgetFlavorMessages);
    a.Field("ListLowBudgetFlavorMessages", ListLowBudgetFlavorMessages);
}

} // namespace VexoEngine20
