/*
 * Loads and checks the commentary templates, then turns match events into at most one waiting
 * line. Each event handler passes its trigger, chance and players to Post, which rolls, picks a
 * random template of that trigger, fills in the names and stores the text with the featured
 * player's id. The stored text doubles as the lock: until OnTextDisplayed clears it, further
 * events are dropped.
 */
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"

#include <exception>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PersonaCourtSample::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Text", Text);
    a.Field("SampleTrigger", SampleTrigger);
}

void PersonaCourtSamples::Visit(Platform::Archive& a) { a.Field("ListSamples", ListSamples); }

void PersonaCourtSamples::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    if (!c.NonEmpty(ListSamples, "ListSamples")) return;
    std::unordered_set<int32_t> ids;
    // Indexed by trigger value, so the Trigger values must run from 0 without gaps and
    // TRIGGERS_COUNT must be one above the highest.
    bool covered[TRIGGERS_COUNT] = {};
    for (size_t i = 0; i < ListSamples.size(); ++i) {
        const std::string at = AssetCheck::At("ListSamples", i);
        const auto& sample = ListSamples[i];
        if (!c.NotNull(sample, at)) continue;
        c.Require(ids.insert(sample->Id).second, at + ".Id", "duplicate sample id " + std::to_string(sample->Id));
        c.Require(!sample->Text.empty(), at + ".Text", "must not be empty");
        // The range check guards the index: a stored trigger of 6 would write past the end of
        // covered.
        if (c.InRange(sample->SampleTrigger, TRIGGERS_COUNT, at + ".SampleTrigger", "trigger"))
            covered[static_cast<int32_t>(sample->SampleTrigger)] = true;
    }
    for (int32_t t = 0; t < TRIGGERS_COUNT; ++t)
        c.Require(covered[t], "ListSamples", "no sample for trigger " + std::to_string(t));
}

std::shared_ptr<PersonaCourtSamples> PersonaCourtSamples::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<PersonaCourtSamples>(resourcePath);
}

std::shared_ptr<PersonaCourtSamples> PersonaCourtSamples::LoadOrBuiltIn(std::string_view resourcePath) {
    return ConfigAsset::LoadOrBuiltIn<PersonaCourtSamples>(
        resourcePath, "Court commentary: the built-in lines stand in");
}

std::shared_ptr<PersonaCourtSamples> PersonaCourtSamples::BuiltIn() {
    using Trigger = PersonaCourtSample::Trigger;
    auto samples = std::make_shared<PersonaCourtSamples>();
    int32_t id = 0;
    // Only the first element names std::pair; it fixes the element type that the bare braces after
    // it take. A new trigger needs its line here too, or the built-in set leaves that event
    // silent.
    for (const auto& [trigger, text] : {std::pair{Trigger::DUNK, "OPLAYER throws it down over DPLAYER!"},
                                        {Trigger::THREE, "OPLAYER buries the three!"},
                                        {Trigger::STEALS, "DPLAYER strips OPLAYER clean."},
                                        {Trigger::BLOCKS, "DPLAYER sends OPLAYER's shot into the stands!"},
                                        {Trigger::AND_ONE, "OPLAYER scores and draws the foul!"},
                                        {Trigger::HOT_STREAK, "OPLAYER cannot miss tonight!"}}) {
        auto s = std::make_shared<PersonaCourtSample>();
        s->Id = ++id;
        s->Text = text;
        s->SampleTrigger = trigger;
        samples->ListSamples.push_back(std::move(s));
    }
    return samples;
}

bool OnCourtPersonaEngine::CanPost(int probability) const {
    // The waiting line is tested first, so an event dropped for it uses up no random roll.
    return textToDisplay.empty() && RandomExtension::RollD100() < probability;
}

// Null without data or when no sample has the trigger, so the random pick never sees an empty
// list.
std::shared_ptr<PersonaCourtSample> OnCourtPersonaEngine::GetSampleForTrigger(PersonaCourtSample::Trigger trigger) const {
    if (!personaData) return nullptr;
    std::vector<std::shared_ptr<PersonaCourtSample>> matching;
    for (const auto& s : personaData->ListSamples)
        if (s && s->SampleTrigger == trigger) matching.push_back(s);
    if (matching.empty()) return nullptr;
    return RandomExtension::GetRandomElementOfList(matching);
}

// A missing player's token is replaced by nothing rather than left in the text. Names are escaped
// before they are made bold, so markup inside a name stays plain text while the bold markup still
// works.
std::string OnCourtPersonaEngine::ReplaceCommonStrings(std::string text, const BasketballPlayer* oPlayer,
                                                       const BasketballPlayer* dPlayer) {
    std::string oName;
    if (oPlayer) {
        oName = StringExtensions::Bold(VerbatimValues::EscapeMarkup(oPlayer->Name));
        // Only the offensive player may appear by nickname, on a roll of 9 or less; without a
        // nickname no roll is made.
        if (!oPlayer->Nickname.empty() && RandomExtension::RollD100() <= 9)
            oName = StringExtensions::Bold(VerbatimValues::EscapeMarkup(oPlayer->Nickname));
    }
    TextReplace::ReplaceAllIn(text, OFFENSIVE_PLAYER_TOKEN, oName);
    const std::string dName = dPlayer && !dPlayer->Name.empty() ? StringExtensions::Bold(VerbatimValues::EscapeMarkup(dPlayer->Name)) : std::string();
    TextReplace::ReplaceAllIn(text, DEFENSIVE_PLAYER_TOKEN, dName);
    return text;
}

void OnCourtPersonaEngine::Post(PersonaCourtSample::Trigger trigger, int chance, const PlayerPtr& oPlayer,
                                const PlayerPtr& dPlayer, const PlayerPtr& featured) {
    if (!CanPost(chance)) return;
    auto sample = GetSampleForTrigger(trigger);
    if (!sample) return; // no template for this event: nothing to say
    textToDisplay = ReplaceCommonStrings(sample->Text, oPlayer.get(), dPlayer.get());
    // Written with every line, so a null featured player clears the id of an earlier event.
    // OnTextDisplayed empties only the text and leaves this id.
    featuredPlayerId = featured ? featured->Id : std::string();
}

// The number is the chance handed to CanPost: a block (90) gets through far more often than a dunk
// (10). Steals and blocks feature the defender, the other events the offensive player.
void OnCourtPersonaEngine::OnDunk(const PlayerPtr& o, const PlayerPtr& d) { Post(PersonaCourtSample::Trigger::DUNK, 10, o, d, o); }
void OnCourtPersonaEngine::OnThreePointer(const PlayerPtr& o) { Post(PersonaCourtSample::Trigger::THREE, 15, o, nullptr, o); }
void OnCourtPersonaEngine::OnSteal(const PlayerPtr& o, const PlayerPtr& d) { Post(PersonaCourtSample::Trigger::STEALS, 75, o, d, d); }
void OnCourtPersonaEngine::OnBlock(const PlayerPtr& o, const PlayerPtr& d) { Post(PersonaCourtSample::Trigger::BLOCKS, 90, o, d, d); }
void OnCourtPersonaEngine::OnAndOne(const PlayerPtr& o) { Post(PersonaCourtSample::Trigger::AND_ONE, 50, o, nullptr, o); }
void OnCourtPersonaEngine::OnHotStreak(const PlayerPtr& o) { Post(PersonaCourtSample::Trigger::HOT_STREAK, 15, o, nullptr, o); }

} // namespace VexoEngine20
