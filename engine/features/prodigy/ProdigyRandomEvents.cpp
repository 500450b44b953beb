// The prodigy's random events: the draw, its eligibility, the text's placeholders and a picked choice.
#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/features/prodigy/ProdigyEngine.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

// Draws a random event for a prodigy character, fills its placeholders with names and pays out the
// picked choice. GenerateEventIfNeeded rolls against a chance, filters the authored events through
// IsEligible and ConditionHolds, records the pick in the character's history and hands it to
// GenerateState, which returns a copy carrying its own drawn names. GetRandomEventText reads those
// names back, so repeated calls for one event agree on them, and leaves the other placeholders to
// ReplaceEntourageText. ApplyEventRewards works on the engine's current character rather than on
// one passed in.
std::string Draw(ProceduralTextMetadata::Sample ProceduralTextMetadata::*sample) {
    const auto& text = ProdigyEngine::GetInstance().GetProceduralTextEngine().ProceduralTextMetadata;
    return text ? ProceduralTextSample::TextOf(((*text).*sample).get()) : std::string();
}

bool Holds(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Every occurrence of the token gets one value, drawn only when the token is there.
void ReplaceDrawn(std::string& text, std::string_view token, ProceduralTextMetadata::Sample ProceduralTextMetadata::*sample) {
    if (text.find(token) != std::string::npos) text = TextReplace::ReplaceAll(text, token, Draw(sample));
}

} // namespace

// Both level bounds are inclusive: with a Value of 3, a character at Level 3 passes MIN_LEVEL and
// MAX_LEVEL alike, while one at Level 4 fails only MAX_LEVEL.
bool ProdigyEventsMetadatas::ConditionHolds(const ProdigyRandomEventCondition& condition, const ProdigyCharacter& c) {
    using T = ProdigyRandomEventCondition::ConditionType;
    const float v = condition.Value;
    switch (condition.Type) {
    case T::MAX_LEVEL: return v >= static_cast<float>(c.Level);
    case T::MIN_LEVEL: return v <= static_cast<float>(c.Level);
    case T::POPULARITY: return v <= static_cast<float>(c.Popularity);
    case T::LEVEL_SKILL: return v <= static_cast<float>(c.LevelSkills);
    case T::LEVEL_MORALE: return v <= static_cast<float>(c.LevelMorale);
    case T::LEVEL_CONFIDENCE: return v <= static_cast<float>(c.LevelConfidence);
    case T::PREVIOUS_EVENT: return Holds(c.ListPreviousEventsId, condition.PreviousEventId);
    case T::TRAIT: return Holds(c.ListPersonalityTraits, condition.RequiredTrait);
    case T::LOVE_MIN_LEVEL: return v <= static_cast<float>(c.LoveLevel);
    case T::NO_LOVE: return c.LoveLevel == 0;
    }
    return true; // a value outside the enumeration tests nothing
}

bool ProdigyEventsMetadatas::IsEligible(const ProdigyRandomEvent& e, const ProdigyCharacter& c) {
    // The two flags filter only when they differ. With both set, applying them in turn would rule
    // out pitchers and batters alike.
    if (e.ForPitchersOnly != e.ForBattersOnly) {
        if (e.ForPitchersOnly && !c.IsPitcher()) return false;
        if (e.ForBattersOnly && c.IsPitcher()) return false;
    }
    // All conditions must hold; null entries are skipped, and an event without conditions passes.
    for (const auto& condition : e.ListConditions)
        if (condition && !ConditionHolds(*condition, c)) return false;
    // A unique event is barred once its id is anywhere in the history, a repeatable one only while
    // it is the latest entry. After A then B, a repeatable A may come again but B may not.
    if (e.IsUnique && Holds(c.ListPreviousEventsId, e.Id)) return false;
    return c.ListPreviousEventsId.empty() || c.ListPreviousEventsId.back() != e.Id;
}

std::shared_ptr<ProdigyRandomEvent> ProdigyEventsMetadatas::GenerateEventIfNeeded(
    const std::vector<std::shared_ptr<ProdigyEventsMetadatas>>& listAllEventsMetadata, const ProdigyMetadata& metadata,
    ProdigyCharacter& character) {
    const int32_t r = RandomExtension::RollD100();
    const int32_t n = character.GamesSinceLastPotentialEvent;
    // The threshold is the game count times the probability: 3 games at 5 give 15, so a roll of 14
    // goes on to the draw and 15 does not. The count is widened first to keep the product out of
    // 32 bits.
    if (n < 1 || r >= int64_t{n} * metadata.ProbabilityForRandomEvent) {
        character.GamesSinceLastPotentialEvent = 0;
        return nullptr;
    }
    std::vector<std::shared_ptr<ProdigyRandomEvent>> candidates;
    for (const auto& asset : listAllEventsMetadata) {
        if (!asset) continue;
        for (const auto& e : asset->ListEvents)
            if (e && IsEligible(*e, character)) candidates.push_back(e);
    }
    const auto picked = ListExtensions::Sample(candidates);
    if (!picked) return nullptr;
    // IsEligible takes the last entry as the latest event, so new ids must go at the end.
    character.ListPreviousEventsId.push_back(picked->Id);
    character.GamesSinceLastPotentialEvent = 0;
    return GenerateState(*picked, metadata, character);
}

std::shared_ptr<ProdigyRandomEvent> ProdigyEventsMetadatas::GenerateState(const ProdigyRandomEvent& randomEvent,
                                                                          const ProdigyMetadata& metadata,
                                                                          const ProdigyCharacter& character) {
    (void)metadata;
    // State is set on a copy, so the authored event stays as it was and a later draw cannot change
    // names already handed out.
    auto drawn = std::make_shared<ProdigyRandomEvent>(randomEvent);
    auto state = std::make_shared<ProdigyRandomEventState>();
    state->Teammate = ListExtensions::Sample(character.ListEntourageTeammates);
    state->RandomName = Draw(&ProceduralTextMetadata::ListFirstNames);
    state->University = Draw(&ProceduralTextMetadata::ListUniversities);
    drawn->State = std::move(state);
    return drawn;
}

std::string ProdigyEventsMetadatas::ReplaceEntourageText(const std::string& text, const ProdigyCharacter& c) {
    // NAME also matches the end of RNAME, which is why GetRandomEventText fills RNAME before it
    // calls this method.
    std::string out = TextReplace::ReplaceAll(text, "NAME", c.Name);
    out = TextReplace::ReplaceAll(out, "COACH", c.EntourageCoachName);
    // GIRLFRIEND must go before FRIEND, or the text would read GIRL followed by the best friend's
    // name.
    out = TextReplace::ReplaceAll(out, "GIRLFRIEND", c.EntourageGirlfriend);
    out = TextReplace::ReplaceAll(out, "FRIEND", c.EntourageBestFriend);
    out = TextReplace::ReplaceAll(out, "PUNIV", c.University);
    ReplaceDrawn(out, "BOOK", &ProceduralTextMetadata::ListBooks);
    ReplaceDrawn(out, "RTEAM", &ProceduralTextMetadata::ListSportsTeamNames);
    ReplaceDrawn(out, "MOVIE", &ProceduralTextMetadata::ListSimpleMovies);
    // GetRandomEventText has already filled this token from the event's state, so the draw here
    // serves texts passed in directly.
    if (out.find("TEAMMATE") != std::string::npos)
        out = TextReplace::ReplaceAll(out, "TEAMMATE", ListExtensions::Sample(c.ListEntourageTeammates));
    return out;
}

std::string ProdigyEventsMetadatas::GetRandomEventText(const ProdigyRandomEvent& randomEvent, const std::string& text,
                                                       const ProdigyMetadata& metadata, const ProdigyCharacter& character) {
    (void)metadata;
    // Stands in for an event without State. It is a named local because the reference below must
    // stay valid until the end of the method.
    const ProdigyRandomEventState none;
    const ProdigyRandomEventState& state = randomEvent.State ? *randomEvent.State : none;
    std::string out = TextReplace::ReplaceAll(text, "RNAME", state.RandomName);
    out = TextReplace::ReplaceAll(out, "UNIVERSITY", state.University);
    out = TextReplace::ReplaceAll(out, "TEAMMATE", state.Teammate);
    out = ReplaceEntourageText(out, character);
    // Alternatives are resolved last, on the text with its names already in place.
    return ProdigyEngine::GetInstance().GetProceduralTextEngine().ReplaceAlternativeTexts(out, '|');
}

void ProdigyEngine::ApplyEventRewards(const ProdigyRandomEvent& randomEvent, const ProdigyRandomEventChoice& choice) {
    (void)randomEvent;
    const auto character = GetCharacter();
    if (!character) return;
    using T = ProdigyEventReward::RewardType;
    for (const auto& reward : choice.ListRewards) {
        if (!reward) continue;
        // Converted once for all the numeric rewards; a Trait reward uses NewTrait and ignores it.
        const int32_t n = Platform::TruncateToInt(reward->Value);
        switch (reward->Type) {
        case T::ProdigyPoints: character->AddProdigyPoints(n); break;
        case T::SkillPoints: character->AddSkillPoints(n); break;
        case T::Trait: character->ListPersonalityTraits.push_back(reward->NewTrait); break;
        case T::Popularity: character->AddPopularity(n); break;
        case T::LevelSkill: character->ChangeSkillsLevel(n); break;
        case T::LevelMorale: character->ChangeMoraleLevel(n); break;
        case T::LoveLevel: character->AddLoveLevel(n); break;
        // Any type not named above changes confidence, so a new reward type needs its own case.
        default: character->ChangeConfidenceLevel(n); break;
        }
    }
}

} // namespace VexoEngine20
