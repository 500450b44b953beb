#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/proceduraltext/BaseTextProducer.h"

namespace VexoEngine20 {

class Npc;

// Names the heroes of the current guild team: "[producer:HeroCompleteName]" and friends give the
// first member's avatar, the review fills "COACH_FNAME" and "RANDOM_CHARACTER".
class TeamTextProducer : public BaseTextProducer {
    VEXO_RECORD(TeamTextProducer)
public:
    // The avatar of each member of a team, in member order (null for a member without one).
    // Avatars belong to the game built on the engine, which fills this at start-up; unset, a
    // team counts as having no members.
    using CharactersOfTeam = std::function<std::vector<std::shared_ptr<Npc>>(const SportsTeam&)>;
    static CharactersOfTeam& TeamCharacters() {
        static CharactersOfTeam slot;
        return slot;
    }

    std::string GetTextForContext(ContextType type, const ProducerContext* context) override;
    std::string DoFinalReview(const ProducerContext* context, std::string text, VerbatimValues& values) override;
    void SkipFinalReview(const ProducerContext* context) override;

    static constexpr const char COACH_FNAME_TOKEN[] = "COACH_FNAME";
    static constexpr const char RANDOM_CHARACTER_TOKEN[] = "RANDOM_CHARACTER";

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
