// libFuzzer target for the template expander, with the shipped word lists. Input: a hero's name,
// a line break, then the template (no line break: the whole input is the template and no team is
// in context). Any template with any name must expand without a crash, a hang or a sanitizer
// report; the tag scanners must return non-empty pieces of the text, in order, without overlaps;
// and no protected stand-in may survive into a finished text.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/persons/GenericNpc.h"
#include "guild/Install.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/proceduraltext/TeamTextProducer.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/TemplateScanner.h"
#include "guild/season/GuildTeam.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

BaseProceduralTextEngine* engine = nullptr;
std::shared_ptr<Guild::GuildTeam> team;
std::shared_ptr<GenericNpc> hero;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s in: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

void CheckPieces(const std::vector<std::string>& pieces, std::string_view text) {
    size_t from = 0;
    for (const std::string& piece : pieces) {
        if (piece.empty()) Fail("empty tag", text);
        size_t at = text.find(piece, from);
        if (at == std::string_view::npos) Fail("tag not in the text, or out of order", text);
        from = at + piece.size();
    }
}

// A placeholder opens with a control byte no template holds.
bool HoldsStandIn(std::string_view s) { return s.find('\x01') != std::string_view::npos; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Guild::Install();
    // The shipped data, found from the binary's place in the build folder.
    engine = new BaseProceduralTextEngine();
    engine->InitMetadata(ProceduralTextMetadata::Load());
    team = std::make_shared<Guild::GuildTeam>();
    hero = std::make_shared<GenericNpc>();
    TeamTextProducer::TeamCharacters() = [](const SportsTeam& t) {
        return &t == team.get() ? std::vector<std::shared_ptr<Npc>>{hero} : std::vector<std::shared_ptr<Npc>>{};
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t br = input.find('\n');
    const std::string_view text = br == std::string_view::npos ? input : input.substr(br + 1);
    Platform::RandomSource::Seed(size);

    CheckPieces(TemplateScanner::ProducerTags(text), text);
    CheckPieces(TemplateScanner::ConditionBlocks(text), text);
    CheckPieces(TemplateScanner::AlternativeGroups(text), text);
    CheckPieces(TemplateScanner::SynonymTags(text), text);

    if (br == std::string_view::npos) {
        engine->ClearContext();
    } else {
        hero->Name = std::string(input.substr(0, br));
        engine->SetContextTeam(team);
    }
    const bool clean = !HoldsStandIn(input);

    std::string out = engine->ReplaceAllProceduralText(text);
    if (clean && HoldsStandIn(out)) Fail("a stand-in left in the text", text);

    // The feed's way: names protected through the gender pass, resolved after it.
    VerbatimValues values;
    std::string feed = engine->ReplaceAllProceduralText(text, values);
    feed = BaseProceduralTextEngine::ReplaceGenderTexts(feed, *hero);
    feed = values.Resolve(feed);
    if (clean && HoldsStandIn(feed)) Fail("a stand-in left in the feed text", text);

    (void)engine->ReplaceAlternativeTexts(text, '|');
    (void)engine->ReplaceSynonyms(text);
    engine->ClearContext();
    return 0;
}
