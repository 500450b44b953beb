/*
 * Builders for the inputs of the personality tests. Each call returns a fresh object, so a test
 * may change what it gets, as one does with MaxFriends, without touching the next test. People and
 * personalities are built with the LoadTag constructor, which draws nothing, so building them
 * takes no roll from a script.
 */
#pragma once
// A small personality configuration with round chances, and a word-list asset of one word per
// list, so that scripted rolls give exact results.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "engine/core/persons/GenericNpc.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/persons/NpcMessage.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"

namespace VexoEngine20::Testing {

// Rolls equal to a chance fall on different sides: 50 still gives a win memory or a new friend,
// while a relationship's daily change needs 49 and balancing needs 19.
inline std::shared_ptr<MornelMetadata> SmallMornelMetadata() {
    auto m = std::make_shared<MornelMetadata>();
    m->MemoryWinProbability = 50;
    m->MemoryContractFailureProbability = 50;
    m->RelationshipUpdateProbability = 50;
    m->ProbabilityToCreateNewRelationships = 50;
    m->ProbabilityToBalanceHumors = 20;
    m->MaxFriends = 4;
    m->DaysBeforeTalks = 2;
    return m;
}

inline std::shared_ptr<NpcJob> Job(std::string id, bool universal, std::vector<Npc::PersonalityArchetype> accepted) {
    auto j = std::make_shared<NpcJob>();
    j->Id = std::move(id);
    // Copied from the field, as id itself has been moved from by now.
    j->Name = j->Id;
    j->IsUniversalJob = universal;
    j->ListAcceptedPersonalities = std::move(accepted);
    return j;
}

inline std::shared_ptr<NpcMessage> Reply(std::string text, std::vector<NpcPersonnality::Temperament> temperaments) {
    auto r = std::make_shared<NpcMessage>();
    r->Message = std::move(text);
    r->ListTemperamentConditions = std::move(temperaments);
    return r;
}

inline std::shared_ptr<ProceduralTextMetadata> OneWordTextMetadata() {
    auto word = [](std::string w) {
        auto s = std::make_shared<ProceduralTextSample>();
        s->ListWords = {std::move(w)};
        return s;
    };
    auto m = std::make_shared<ProceduralTextMetadata>();
    // The two first names differ so that a test can tell which gender's list was used.
    m->ListFirstNamesFemale = word("Ada");
    m->ListFirstNamesMale = word("Bram");
    m->ListCities = word("Lowbridge");
    m->ListLastNames = word("Stone");
    return m;
}

// A personality with chosen traits (raw -100..100 values) and mood, drawn from nothing.
inline NpcPersonnality Personality(int o, int c, int e, int f, int s, int p = 0, int a = 0, int d = 0) {
    NpcPersonnality n{Platform::LoadTag{}};
    // Differs from the Hero default of Partner, so the two share an archetype only when a test
    // asks for it.
    n.PersonalityArchetype = Npc::PersonalityArchetype::Sage;
    n.Openness = o;
    n.Conscience = c;
    n.Extraversion = e;
    n.Friendly = f;
    n.Sensitivity = s;
    n.Pleasure = p;
    n.Arousal = a;
    n.Dominance = d;
    return n;
}

inline std::shared_ptr<GenericNpc> Partner(std::string first, std::string name, int32_t gender,
                                           Npc::PersonalityArchetype archetype = Npc::PersonalityArchetype::Hero) {
    auto p = std::make_shared<GenericNpc>(Platform::LoadTag{});
    // Built before first is moved away below; the other order would read a moved-from string.
    p->Id = "partner-" + first;
    p->FirstName = std::move(first);
    p->Name = std::move(name);
    p->Gender = gender;
    p->Personality = archetype;
    return p;
}

} // namespace VexoEngine20::Testing
