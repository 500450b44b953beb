#include "engine/core/proceduraltext/TeamTextProducer.h"

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persons/Npc.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void TeamTextProducer::Visit(Platform::Archive& a) {
    BaseTextProducer::Visit(a);
}

namespace {
std::vector<std::shared_ptr<Npc>> CharactersOf(const ProducerContext* context) {
    if (!context || !context->CurrentTeam) return {};
    const auto& characters = TeamTextProducer::TeamCharacters();
    return characters ? characters(*context->CurrentTeam) : std::vector<std::shared_ptr<Npc>>{};
}
} // namespace

std::string TeamTextProducer::GetTextForContext(ContextType type, const ProducerContext* context) {
    auto characters = CharactersOf(context);
    if (characters.empty() || !characters.front()) return {};
    const Npc& hero = *characters.front();
    switch (type) {
    case ContextType::HeroCompleteName:
        return hero.GetCompleteName();
    case ContextType::HeroFirstName:
        // Avatars keep their whole name in Name and no first name: the first-name rule of a
        // person (first name, else name) keeps the tag from coming out empty.
        return hero.GetFirstName();
    default:
        return {};
    }
}

std::string TeamTextProducer::DoFinalReview(const ProducerContext* context, std::string text, VerbatimValues& values) {
    if (!context || !context->CurrentTeam) return text;
    auto characters = CharactersOf(context);
    if (!characters.empty() && characters.front())
        text = values.Replace(text, COACH_FNAME_TOKEN, characters.front()->Name);
    // One member drawn at random; a team without members (or a member without an avatar) gives
    // the empty name rather than leaving the token in the text.
    std::shared_ptr<Npc> drawn = ListExtensions::Sample(characters);
    if (drawn)
        text = values.Replace(text, RANDOM_CHARACTER_TOKEN, drawn->Name);
    else
        TextReplace::ReplaceAllIn(text, RANDOM_CHARACTER_TOKEN, "");
    return text;
}

void TeamTextProducer::SkipFinalReview(const ProducerContext* context) {
    if (!context || !context->CurrentTeam) return;
    // The member DoFinalReview draws for RANDOM_CHARACTER.
    const auto characters = CharactersOf(context);
    ListExtensions::SkipSample(characters);
}

} // namespace VexoEngine20
