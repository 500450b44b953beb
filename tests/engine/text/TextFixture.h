/*
 * Builds the fixed data that text tests expand against: word samples, plot texts, people and a
 * team with chosen avatars. SmallTextMetadata fills the sample lists by walking the metadata's
 * members by name, then overwrites a few of them with chosen words made by Words. AvatarTeam hooks
 * its avatars into a static slot of TeamTextProducer, so Install has to run before a text that
 * needs them is expanded, and the object has to live as long as the hook is in use.
 */
#pragma once
// A small word-list asset with one word per list, so that expansions are predictable.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/persons/GenericNpc.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/league/TestLeague.h"
#include "platform/serialization/Archive.h"
#include "platform/system/RandomSource.h"

namespace VexoEngine20::Testing {

inline std::shared_ptr<ProceduralTextSample> Words(std::vector<std::string> a, std::vector<std::string> b = {},
                                                   std::vector<std::string> c = {}) {
    auto s = std::make_shared<ProceduralTextSample>();
    // The last filled list decides, so a filled c gives THREE_WORDS even when b is empty. This has
    // to be read before the lists are moved from below.
    s->Type = c.empty() ? (b.empty() ? ProceduralTextSample::SampleType::ONE_WORD : ProceduralTextSample::SampleType::TWO_WORDS)
                        : ProceduralTextSample::SampleType::THREE_WORDS;
    s->ListWords = std::move(a);
    s->ListSecondWords = std::move(b);
    s->ListThirdWords = std::move(c);
    return s;
}

inline std::shared_ptr<ProceduralTextMetadata> SmallTextMetadata() {
    auto m = std::make_shared<ProceduralTextMetadata>();
    for (auto& member : m->Members()) {
        // Every sample gets one word named after its list, e.g. ListColors -> "colors".
        if (member.desc->kind != Platform::FieldKind::Object) continue;
        // The cast fits only members that hold a sample pointer, so a new object member whose name
        // starts with "List" must be of that type.
        auto& slot = *static_cast<std::shared_ptr<ProceduralTextSample>*>(member.value);
        if (member.name.substr(0, 4) != "List") continue;
        std::string word(member.name.substr(4));
        for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        slot = Words({word});
    }
    // These come after the loop, which would overwrite them: ListColors holds "colors" up to here
    // and "teal" afterwards.
    m->ListSimpleMovies = Words({"quiet valley"});
    m->ListComplexMovies = Words({"the return of"}, {"the"}, {"lost caravan"});
    m->ListPlacesToVisit = Words({"old lighthouse"});
    m->ListColors = Words({"teal"});
    auto syn = std::make_shared<ProceduralTextSynonym>();
    syn->Token = "great";
    syn->ListSynonyms = {"fantastic"};
    syn->IsTokenAValidChoice = false;
    m->ListSynonyms.push_back(syn);
    m->ListPlotNpcGoals = {"FNAME seeks the bell of PLACE"};
    m->ListPlotNemesisGoals = {"FNEMESIS NEMESIS, OWN NEMESIS_REL, wants it for HER alone."};
    m->ListPlotNpcRelationship = {"cousin"};
    m->ListPlotPlaces = {"Millbrook"};
    m->ListPlotGoalTransitions = {"but"};
    m->ListPlotTimePeriods = {"Last winter"};
    m->ListPlotActivities = {"knitting"};
    m->TeamTextProducer = std::make_shared<TeamTextProducer>();
    m->TeamTextProducer->IsInterestedToDoFinalReview = true;
    m->TeamTextProducer->ListInterestingContextTypes = {BaseTextProducer::ContextType::HeroFirstName,
                                                         BaseTextProducer::ContextType::HeroCompleteName};
    return m;
}

inline std::shared_ptr<GenericNpc> Person(std::string name, std::string firstName = "", int32_t gender = Npc::GENDER_MALE) {
    auto p = std::make_shared<GenericNpc>();
    p->Name = std::move(name);
    p->FirstName = std::move(firstName);
    p->Gender = gender;
    return p;
}

// A guild of test players whose avatars the producer reads through its slot.
struct AvatarTeam {
    std::shared_ptr<TestTeam> team = std::make_shared<TestTeam>("Port", "Hollow");
    std::vector<std::shared_ptr<Npc>> avatars;

    // Both lists grow together, so avatar i stands for player i.
    void Add(std::shared_ptr<Npc> avatar) {
        team->ListPlayers.push_back(std::make_shared<TestPlayer>());
        avatars.push_back(std::move(avatar));
    }
    // The hook captures this and compares teams by address, so the object must stay where it is
    // once installed. Avatars are read at each call, so people added later still show up; another
    // team gets an empty list.
    void Install() {
        TeamTextProducer::TeamCharacters() = [this](const SportsTeam& t) {
            return &t == team.get() ? avatars : std::vector<std::shared_ptr<Npc>>{};
        };
    }
    // The slot is static and outlives this object; a hook left in it would read a destroyed team.
    ~AvatarTeam() { TeamTextProducer::TeamCharacters() = nullptr; }
};

} // namespace VexoEngine20::Testing
