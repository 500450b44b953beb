/*
 * Turns events on the court into short texts about the players involved. Each event method goes
 * through Post, which rolls for a chance, picks a random template for the event, fills in the
 * names and leaves the result in textToDisplay with the featured player's id. That text also acts
 * as a lock: while it is not empty, further events are dropped.
 */
#include "engine/sports/basketball/OnCourtPersonaEngine.h"

#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/sports/basketball/BasketballPlayer.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

// The search resumes behind the inserted value, so a value that contains the token is not expanded
// again: "A" to "AA" in "A-A" gives "AA-AA" and stops. The token must not be empty, as it would
// match everywhere without end.
void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    for (size_t pos = text.find(token); pos != std::string::npos; pos = text.find(token, pos + value.size()))
        text.replace(pos, token.size(), value);
}

} // namespace

void PersonaCourtSample::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Text", Text);
    a.Field("SampleTrigger", SampleTrigger);
}

void PersonaCourtSamples::Visit(Platform::Archive& a) { a.Field("ListSamples", ListSamples); }

bool OnCourtPersonaEngine::CanPost(int probability) const {
    // The waiting text is tested first, so no random number is drawn while one is pending.
    return textToDisplay.empty() && RandomExtension::RollD100() < probability;
}

std::shared_ptr<PersonaCourtSample> OnCourtPersonaEngine::GetSampleForTrigger(PersonaCourtSample::Trigger trigger) const {
    if (!personaData) return nullptr;
    std::vector<std::shared_ptr<PersonaCourtSample>> matching;
    for (const auto& s : personaData->ListSamples)
        if (s && s->SampleTrigger == trigger) matching.push_back(s);
    if (matching.empty()) return nullptr;
    return RandomExtension::GetRandomElementOfList(matching);
}

std::string OnCourtPersonaEngine::ReplaceCommonStrings(std::string text, const BasketballPlayer* oPlayer,
                                                       const BasketballPlayer* dPlayer) {
    std::string oName;
    if (oPlayer) {
        oName = StringExtensions::Bold(oPlayer->Name);
        // The nickname takes the place of the name on a low roll, drawn just for players who have
        // one.
        if (!oPlayer->Nickname.empty() && RandomExtension::RollD100() <= 9)
            oName = StringExtensions::Bold(oPlayer->Nickname);
    }
    ReplaceAll(text, OFFENSIVE_PLAYER_TOKEN, oName);
    const std::string dName = dPlayer && !dPlayer->Name.empty() ? StringExtensions::Bold(dPlayer->Name) : std::string();
    ReplaceAll(text, DEFENSIVE_PLAYER_TOKEN, dName);
    return text;
}

void OnCourtPersonaEngine::Post(PersonaCourtSample::Trigger trigger, int chance, const PlayerPtr& oPlayer,
                                const PlayerPtr& dPlayer, const PlayerPtr& featured) {
    // The chance is rolled before the template is looked up, so a event without a template still
    // costs its draw.
    if (!CanPost(chance)) return;
    auto sample = GetSampleForTrigger(trigger);
    if (!sample) return; // no template for this event: nothing to say
    textToDisplay = ReplaceCommonStrings(sample->Text, oPlayer.get(), dPlayer.get());
    featuredPlayerId = featured ? featured->Id : std::string();
}

// The last argument is the featured player, the one who made the play: the defender for a steal or
// a block, the ball handler otherwise.
void OnCourtPersonaEngine::OnDunk(const PlayerPtr& o, const PlayerPtr& d) { Post(PersonaCourtSample::Trigger::DUNK, 10, o, d, o); }
void OnCourtPersonaEngine::OnThreePointer(const PlayerPtr& o) { Post(PersonaCourtSample::Trigger::THREE, 15, o, nullptr, o); }
void OnCourtPersonaEngine::OnSteal(const PlayerPtr& o, const PlayerPtr& d) { Post(PersonaCourtSample::Trigger::STEALS, 75, o, d, d); }
void OnCourtPersonaEngine::OnBlock(const PlayerPtr& o, const PlayerPtr& d) { Post(PersonaCourtSample::Trigger::BLOCKS, 90, o, d, d); }
void OnCourtPersonaEngine::OnAndOne(const PlayerPtr& o) { Post(PersonaCourtSample::Trigger::AND_ONE, 50, o, nullptr, o); }
void OnCourtPersonaEngine::OnHotStreak(const PlayerPtr& o) { Post(PersonaCourtSample::Trigger::HOT_STREAK, 15, o, nullptr, o); }

} // namespace VexoEngine20
