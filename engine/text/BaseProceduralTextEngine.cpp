#include "engine/text/BaseProceduralTextEngine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cctype>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/persons/GenericNpc.h"
#include "engine/core/persons/Npc.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/text/TemplateScanner.h"
#include "platform/system/RandomSource.h"

namespace VexoEngine20 {
namespace {
using Meta = ProceduralTextMetadata;
using Engine = BaseProceduralTextEngine;

// A token with what the filter below asks of it, worked out once: its length and which
// upper-case letters (and '_') it holds.
struct Token {
    std::string_view text;
    uint32_t symbols = 0;

    constexpr Token(const char* token) : Token(std::string_view(token)) {}
    constexpr Token(std::string_view token) : text(token) {
        for (char c : token) {
            if (c >= 'A' && c <= 'Z') symbols |= uint32_t{1} << (c - 'A');
            else if (c == '_') symbols |= uint32_t{1} << 26;
        }
    }
};

struct WordToken {
    Token token;
    Meta::Sample Meta::*sample;
    bool ucFirst;
};

constexpr Token ACTIVITY{Engine::ACTIVITY_TOKEN};
constexpr Token NUMBER_100{Engine::RANDOM_NUMBER_100};
constexpr Token NUMBER_50{Engine::RANDOM_NUMBER_50};
constexpr Token NUMBER_10{Engine::RANDOM_NUMBER_10};
constexpr Token VISIT_PLACE{Engine::VISITPLACE_TOKEN};

// Pass 1 after "ACTIVITY", in replacement order: a longer token goes before a shorter one it holds.
constexpr WordToken WORD_TOKENS[] = {
    {Engine::FIELD_TOKEN, &Meta::ListFields, false},
    {Engine::TOPIC_TOKEN, &Meta::ListTopics, false},
    {Engine::UNIVERSITY_TOKEN, &Meta::ListUniversities, false},
    {Engine::MOVIE_COMPLEX_TOKEN, &Meta::ListComplexMovies, true},
    {Engine::MOVIE_TOKEN, &Meta::ListSimpleMovies, true},
    {Engine::BOOK_TOKEN, &Meta::ListBooks, true},
    {Engine::EPITHET_TOKEN, &Meta::ListItemEpithets, false},
    {Engine::RANDOM_NAME_TOKEN, &Meta::ListLastNames, false},
    {Engine::RANDOM_FIRST_NAME_TOKEN, &Meta::ListFirstNames, false},
    {Engine::RANDOM_FIRST_NAME_FEMALE_TOKEN, &Meta::ListFirstNamesFemale, false},
    {Engine::RANDOM_FIRST_NAME_MALE_TOKEN, &Meta::ListFirstNamesMale, false},
    {Engine::SPORTS_TEAM_TOKEN, &Meta::ListSportsTeamNames, false},
    {Engine::ITEM_SUFFIX_TOKEN, &Meta::ListItemSuffixes, false},
    {Engine::BAND_TOKEN, &Meta::ListBands, false},
    {Engine::RESTAURANT_TOKEN, &Meta::ListRestaurants, false},
    {Engine::INSTRUMENT_TOKEN, &Meta::ListInstruments, false},
    {Engine::RANDOM_CITY_TOKEN, &Meta::ListCities, false},
    {Engine::VILLAGE_TOKEN, &Meta::ListVillages, false},
    {Engine::COUNTRY_TOKEN, &Meta::ListCountries, false},
    {Engine::GREETINGS_TOKEN, &Meta::ListGreetings, false},
    {Engine::INGREDIENT_TOKEN, &Meta::ListIngredients, false},
    {Engine::MEAL_TOKEN, &Meta::ListMeals, false},
    {Engine::NEWSPAPER_TOKEN, &Meta::ListNewspapers, false},
    {Engine::COMPANY_TOKEN, &Meta::ListCompanies, false},
    {Engine::HOTEL_TOKEN, &Meta::ListHotels, false},
    {Engine::WALL_MATERIAL_TOKEN, &Meta::ListWallMaterials, false},
    {Engine::JOB_TOKEN, &Meta::ListJobs, false},
    {Engine::MONSTER_ADJECTIVE_TOKEN, &Meta::ListMonsterAdjectives, false},
    {Engine::MONSTER_TOKEN, &Meta::ListMonsterNames, false},
    {Engine::HELP_PLEAD_TOKEN, &Meta::ListQuestHelpPleads, false},
    {Engine::HELP_REWARD_TOKEN, &Meta::ListQuestHelpRewards, false},
    {Engine::FASHION_BRAND_TOKEN, &Meta::ListFashionBrands, false},
    {Engine::COLOR_TOKEN, &Meta::ListColors, false},
};

void Replace(std::string& text, std::string_view search, std::string_view value) {
    TextReplace::ReplaceAllIn(text, search, value);
}

// Which upper-case letters (or '_') and which pairs of adjacent ones a text holds. A token can
// only stand in the text when each of its letters and pairs does, which spares most of the
// word-list tokens a substring search. The filter may answer yes for a token that is not there
// (a real search follows), never no for one that is.
class TokenFilter {
public:
    explicit TokenFilter(std::string_view text) { Build(text); }

    bool MayHold(const Token& t) const {
        if (t.symbols & ~symbols) return false;
        const std::string_view token = t.text;
        for (size_t i = 1; i < token.size(); ++i) {
            int a = Symbol(token[i - 1]), b = Symbol(token[i]);
            if (a >= 0 && b >= 0 && !Test(a, b) && !anyAfter[static_cast<size_t>(a)] && !anyBefore[static_cast<size_t>(b)])
                return false;
        }
        return true;
    }

    // After every occurrence of some token became `value`: the value's own pairs, and any pair
    // it may form with what stood around the token.
    void Replaced(std::string_view value, std::string_view text) {
        if (value.empty()) {
            Build(text); // the token's neighbours now touch each other
            return;
        }
        Add(value);
        if (int f = Symbol(value.front()); f >= 0) anyBefore[static_cast<size_t>(f)] = true;
        if (int l = Symbol(value.back()); l >= 0) anyAfter[static_cast<size_t>(l)] = true;
    }

private:
    static constexpr int SYMBOLS = 27;
    static int Symbol(char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' : (c == '_' ? 26 : -1); }
    bool Test(int a, int b) const {
        unsigned bit = static_cast<unsigned>(a * SYMBOLS + b);
        return (pairs[bit / 64] >> (bit % 64)) & 1u;
    }
    void Build(std::string_view text) {
        pairs = {};
        anyBefore = {};
        anyAfter = {};
        symbols = 0;
        Add(text);
    }
    void Add(std::string_view text) {
        int prev = -1;
        for (char c : text) {
            int cur = Symbol(c);
            if (cur >= 0) symbols |= uint32_t{1} << cur;
            if (prev >= 0 && cur >= 0) {
                unsigned bit = static_cast<unsigned>(prev * SYMBOLS + cur);
                pairs[bit / 64] |= uint64_t{1} << (bit % 64);
            }
            prev = cur;
        }
    }
    std::array<uint64_t, (SYMBOLS * SYMBOLS + 63) / 64> pairs{};
    std::array<bool, SYMBOLS> anyBefore{};
    std::array<bool, SYMBOLS> anyAfter{};
    uint32_t symbols = 0; // bit n: symbol n stands somewhere in the text
};

// Replaces the token when the text holds it; the filter follows the text.
bool ReplaceToken(std::string& text, TokenFilter& filter, const Token& token, std::string_view value) {
    if (!filter.MayHold(token) || !TextReplace::ReplaceAllIn(text, token.text, value)) return false;
    filter.Replaced(value, text);
    return true;
}
bool Holds(const std::string& text, const TokenFilter& filter, const Token& token) {
    return filter.MayHold(token) && text.find(token.text) != std::string::npos;
}

// The draws of RandomExtension::RollGaussianD100 (two doubles) without its value.
constexpr size_t GAUSSIAN_ROLL_DOUBLES = 2;
void SkipGaussianRoll() { Platform::RandomSource::SkipDoubles(GAUSSIAN_ROLL_DOUBLES); }

// The number tokens of the names pass, each rolled whether or not it is there.
constexpr size_t NUMBER_TOKENS = 3;

// What NextInt(0, size - 1) asks the generator for when an element of a list of this size is
// drawn: Next(0, range).
int32_t ElementDrawRange(size_t size) {
    const int64_t upper = int64_t{static_cast<int>(size) - 1} + 1;
    return static_cast<int32_t>(std::min<int64_t>(upper, INT32_MAX));
}

// The characters the passes after the names pass look for.
bool HoldsSyntax(std::string_view text) {
    return text.find_first_of("{}[]()") != std::string_view::npos;
}

constexpr std::string_view SYNONYM_OPEN = "[syn:";

// A character a synonym tag may stand next to without another word joining it: no letter, digit,
// '_', ':', bracket or protected value's edge.
bool StandsApart(char c) {
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
             c == '[' || c == ']' || c == '\x01' || c == '\x02');
}

// The words of the synonym tags of a text whose only brackets are such tags: "[syn:" then
// letters, no two capitals in a row (so no token stands inside), then "]", standing apart. None
// when a bracket stands any other way.
std::optional<std::vector<std::string_view>> PlainSynonymTags(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while ((i = text.find_first_of("[]", i)) != std::string_view::npos) {
        if (text.substr(i, SYNONYM_OPEN.size()) != SYNONYM_OPEN || (i > 0 && !StandsApart(text[i - 1]))) return std::nullopt;
        size_t j = i + SYNONYM_OPEN.size();
        bool capital = false;
        while (j < text.size() && ((text[j] >= 'a' && text[j] <= 'z') || (text[j] >= 'A' && text[j] <= 'Z'))) {
            const bool upper = text[j] <= 'Z';
            if (upper && capital) return std::nullopt;
            capital = upper;
            ++j;
        }
        if (j >= text.size() || text[j] != ']' || (j + 1 < text.size() && !StandsApart(text[j + 1]))) return std::nullopt;
        words.push_back(text.substr(i + SYNONYM_OPEN.size(), j - i - SYNONYM_OPEN.size()));
        i = j + 1;
    }
    return words;
}

bool IsRunChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// The tokens of the names pass, in replacement order.
template <class F>
bool AnyNamesToken(F&& f) {
    if (f(ACTIVITY)) return true;
    for (const WordToken& t : WORD_TOKENS)
        if (f(t.token)) return true;
    return f(NUMBER_100) || f(NUMBER_50) || f(NUMBER_10) || f(VISIT_PLACE);
}

// One run of upper-case letters, digits and '_' of a text with fixed draws: the place token
// nowhere; otherwise one token of the names pass (none replaced before it stands inside it), one
// later token holding no token of the names pass, or a run holding no token at all.
bool RunIsPlain(std::string_view run, std::span<const std::string_view> laterTokens) {
    if (run.find(VISIT_PLACE.text) != std::string_view::npos) return false;
    // Tokens are tried in replacement order, so when the run is one, `holds` tells of those before it.
    bool holds = false;
    const bool isNamesToken = AnyNamesToken([&](const Token& t) {
        if (t.text == run) return true;
        holds = holds || run.find(t.text) != std::string_view::npos;
        return false;
    });
    if (holds) return false;
    if (isNamesToken) return true;
    for (std::string_view later : laterTokens)
        if (run == later) return true;
    for (std::string_view later : laterTokens)
        if (run.find(later) != std::string_view::npos) return false;
    return true;
}

// Every run of two or more with a letter in it is plain; with tokens false, no such run at all.
bool RunsArePlain(std::string_view text, std::span<const std::string_view> laterTokens, bool tokens) {
    size_t i = 0;
    while (i < text.size()) {
        if (!IsRunChar(text[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        bool letter = false;
        while (j < text.size() && IsRunChar(text[j])) {
            letter |= text[j] >= 'A' && text[j] <= 'Z';
            ++j;
        }
        if (j - i >= 2 && letter && (!tokens || !RunIsPlain(text.substr(i, j - i), laterTokens))) return false;
        i = j;
    }
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string WithoutChars(std::string_view s, char a, char b) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != a && c != b) out.push_back(c);
    return out;
}

// C#'s Split(char): every separator splits, empty parts included.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            parts.push_back(s.substr(from, i - from));
            from = i + 1;
        }
    }
    return parts;
}

// C#'s Split(string, RemoveEmptyEntries).
std::vector<std::string> SplitDroppingEmpty(std::string_view s, std::string_view separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        size_t pos = s.find(separator, from);
        std::string_view part = s.substr(from, pos == std::string_view::npos ? std::string_view::npos : pos - from);
        if (!part.empty()) parts.emplace_back(part);
        if (pos == std::string_view::npos) break;
        from = pos + separator.size();
    }
    return parts;
}

const std::vector<std::string>& Plot(const Meta* m, std::vector<std::string> Meta::*list) {
    static const std::vector<std::string> none;
    return m ? m->*list : none;
}
} // namespace

class BaseProceduralTextEngine::FixedDrawsCache {
public:
    // Words are plain when no word of a list the names pass draws from holds template syntax or a
    // run of two upper-case letters, digits or '_' (capitalised as a list may put it in).
    void Refresh(const Meta* m) {
        verdicts.clear();
        source = m;
        plainWords = m && PlainWords(*m);
        namesPassRanges.clear();
        if (!m) return;
        auto add = [&](const std::vector<std::string>& list) {
            if (!list.empty()) namesPassRanges.push_back(ElementDrawRange(list.size()));
        };
        add(m->ListPlotActivities);
        for (const WordToken& t : WORD_TOKENS)
            if (const ProceduralTextSample* sample = (m->*(t.sample)).get()) sample->ForEachDrawnList(add);
    }
    // Whether this is what the cache was refreshed for.
    bool Describes(const Meta* m) const { return m == source; }
    bool PlainWords() const { return plainWords; }
    // The names pass's draws of word lists, in order, whatever the text: the range of each.
    std::span<const int32_t> NamesPassRanges() const { return namesPassRanges; }

    // The verdict on the text with these later tokens, worked out by `decide` the first time;
    // it stays where it is until the next refresh.
    template <class F>
    const FixedDraws* Verdict(std::string_view text, std::span<const std::string_view> laterTokens, F&& decide) {
        const KeyView view{text, laterTokens};
        auto it = verdicts.find(view);
        if (it == verdicts.end()) {
            // Only templates come here, but a caller's own texts must not grow it for ever.
            if (verdicts.size() >= MAX_VERDICTS) verdicts.clear();
            Key key{std::string(text), {}};
            key.laterTokens.assign(laterTokens.begin(), laterTokens.end());
            it = verdicts.emplace(std::move(key), decide()).first;
        }
        return it->second ? &*it->second : nullptr;
    }

private:
    static constexpr size_t MAX_VERDICTS = 4096;

    struct Key {
        std::string text;
        std::vector<std::string> laterTokens;
    };
    struct KeyView {
        std::string_view text;
        std::span<const std::string_view> laterTokens;
    };
    // Looked up by a view, so that asking builds no key. The hash reads the text's length and its
    // two ends (templates differ there), each end's eight characters as one number spread by a
    // multiplication; equality compares everything.
    struct Hash {
        using is_transparent = void;
        static size_t Of(std::string_view text, size_t tokens) {
            constexpr size_t END = 8;
            const size_t n = std::min(END, text.size());
            uint64_t head = 0, tail = 0;
            if (n > 0) {
                std::memcpy(&head, text.data(), n);
                std::memcpy(&tail, text.data() + text.size() - n, n);
            }
            uint64_t v = head * 0x9E3779B97F4A7C15u;
            v = (v ^ (v >> 29) ^ tail) * 0xBF58476D1CE4E5B9u;
            return static_cast<size_t>(v ^ (v >> 32) ^ (text.size() * 1000003u) ^ tokens);
        }
        size_t operator()(const Key& k) const { return Of(k.text, k.laterTokens.size()); }
        size_t operator()(const KeyView& k) const { return Of(k.text, k.laterTokens.size()); }
    };
    struct Equal {
        using is_transparent = void;
        static bool Same(std::string_view text, std::span<const std::string_view> tokens, const Key& k) {
            return text == k.text && std::equal(tokens.begin(), tokens.end(), k.laterTokens.begin(), k.laterTokens.end());
        }
        bool operator()(const Key& a, const Key& b) const { return a.text == b.text && a.laterTokens == b.laterTokens; }
        bool operator()(const KeyView& a, const Key& b) const { return Same(a.text, a.laterTokens, b); }
        bool operator()(const Key& a, const KeyView& b) const { return Same(b.text, b.laterTokens, a); }
    };

    static bool PlainWords(const Meta& m) {
        auto plainList = [](const std::vector<std::string>& words) {
            for (const auto& w : words)
                if (HoldsSyntax(w) || !RunsArePlain(StringExtensions::UcFirst(w), {}, false)) return false;
            return true;
        };
        auto plainSample = [&](const ProceduralTextSample* sample) {
            return !sample || (plainList(sample->ListWords) && plainList(sample->ListSecondWords) &&
                               plainList(sample->ListThirdWords));
        };
        if (!plainList(m.ListPlotActivities) || !plainSample(m.ListPlacesToVisit.get())) return false;
        for (const WordToken& t : WORD_TOKENS)
            if (!plainSample((m.*(t.sample)).get())) return false;
        // What a synonym tag becomes: one of its synonyms, or its token.
        for (const auto& syn : m.ListSynonyms)
            if (syn && (!plainList(syn->ListSynonyms) || !plainList({syn->Token}))) return false;
        return true;
    }

    const Meta* source = nullptr;
    bool plainWords = false;
    std::vector<int32_t> namesPassRanges;
    std::unordered_map<Key, std::optional<FixedDraws>, Hash, Equal> verdicts;
};

BaseProceduralTextEngine::BaseProceduralTextEngine() : fixedDraws(std::make_unique<FixedDrawsCache>()) {}

BaseProceduralTextEngine::~BaseProceduralTextEngine() = default;

void BaseProceduralTextEngine::InitMetadata(std::shared_ptr<VexoEngine20::ProceduralTextMetadata> metadata) {
    ProceduralTextMetadata = std::move(metadata);
    fixedDraws->Refresh(ProceduralTextMetadata.get());
}

const BaseProceduralTextEngine::FixedDraws* BaseProceduralTextEngine::FindFixedDraws(
    std::string_view text, std::span<const std::string_view> laterTokens) const {
    const Meta* m = ProceduralTextMetadata.get();
    // Without metadata only the alternatives draw.
    static const FixedDraws NONE;
    if (!m) return HoldsSyntax(text) ? nullptr : &NONE;
    // Metadata put in place without InitMetadata has not been looked at.
    if (!fixedDraws->Describes(m) || !fixedDraws->PlainWords()) return nullptr;
    return fixedDraws->Verdict(text, laterTokens, [&]() -> std::optional<FixedDraws> {
        if (text.find_first_of("{}()") != std::string_view::npos) return std::nullopt;
        auto tags = PlainSynonymTags(text);
        if (!tags || !RunsArePlain(text, laterTokens, true) || !TemplateScanner::ProducerTags(text).empty())
            return std::nullopt;
        // Each tag draws among its record's choices, as ReplaceSynonyms does; a word without a
        // record, or a record without choices, draws nothing.
        FixedDraws draws;
        for (std::string_view word : *tags) {
            const std::string key = Lower(word);
            for (const auto& syn : m->ListSynonyms) {
                if (!syn || syn->Token != key) continue;
                const int32_t count = static_cast<int32_t>(syn->ListSynonyms.size()) + (syn->IsTokenAValidChoice ? 1 : 0);
                if (count > 0) draws.synonymChoices.push_back(count);
                break;
            }
        }
        return draws;
    });
}

void BaseProceduralTextEngine::SkipAllProceduralText(const FixedDraws& draws) {
    const Meta* m = ProceduralTextMetadata.get();
    if (!m) return;
    // The names pass: every list and number draws whether or not its token is there; a text with
    // fixed draws holds no place token. The lists' draws were planned when the metadata came.
    Platform::RandomSource::SkipInts(fixedDraws->NamesPassRanges());
    Platform::RandomSource::SkipDoubles(NUMBER_TOKENS * GAUSSIAN_ROLL_DOUBLES);
    // The producers' review (no producer tag, condition or alternative stands in such a text),
    // then one roll among each synonym tag's choices.
    if (BaseTextProducer* p = m->TeamTextProducer.get(); p && p->IsInterestedToDoFinalReview)
        p->SkipFinalReview(producerContext.get());
    Platform::RandomSource::SkipInts(draws.synonymChoices);
}

std::string BaseProceduralTextEngine::ReplaceAllProceduralText(std::string_view text) {
    VerbatimValues values;
    std::string out = ReplaceAllProceduralText(text, values);
    return values.Resolve(out);
}

std::string BaseProceduralTextEngine::ReplaceAllProceduralText(std::string_view text, VerbatimValues& values) {
    std::string out = ReplaceProceduralNames(text);
    out = ReplaceTextWithProducers(std::move(out), values);
    out = ReplaceTextFromConditions(std::move(out));
    // The passes below copy the text they are given: a text without their syntax skips them.
    if (out.find('{') != std::string::npos) out = ReplaceAlternativeTexts(out, '|');
    if (out.find('[') != std::string::npos) out = ReplaceSynonyms(out);
    return ReplaceSportsWord(std::move(out));
}

std::string BaseProceduralTextEngine::ReplaceProceduralNames(std::string_view input) {
    std::string text(input);
    const Meta* m = ProceduralTextMetadata.get();
    if (!m) return text;

    // Every token draws its value whether or not the text holds it, so that the stream of draws
    // does not depend on the template; the words are only built for tokens that are there.
    TokenFilter filter(text);
    if (Holds(text, filter, ACTIVITY))
        ReplaceToken(text, filter, ACTIVITY, ListExtensions::Sample(m->ListPlotActivities));
    else
        ListExtensions::SkipSample(m->ListPlotActivities);
    for (const WordToken& t : WORD_TOKENS) {
        const ProceduralTextSample* sample = (m->*(t.sample)).get();
        if (!Holds(text, filter, t.token)) {
            if (sample) sample->SkipText();
            continue;
        }
        std::string word = ProceduralTextSample::TextOf(sample);
        if (t.ucFirst) word = StringExtensions::UcFirst(word);
        ReplaceToken(text, filter, t.token, word);
    }
    // Each number token rolls whether or not it is there; an absent one only takes the roll's draws.
    if (Holds(text, filter, NUMBER_100))
        ReplaceToken(text, filter, NUMBER_100, std::to_string(RandomExtension::RollGaussianD100() + 1));
    else
        SkipGaussianRoll();
    if (Holds(text, filter, NUMBER_50))
        ReplaceToken(text, filter, NUMBER_50, std::to_string(RandomExtension::RollGaussianD100() / 2 + 1));
    else
        SkipGaussianRoll();
    if (Holds(text, filter, NUMBER_10))
        ReplaceToken(text, filter, NUMBER_10, std::to_string(RandomExtension::RollGaussianD100() / 10 + 1));
    else
        SkipGaussianRoll();
    if (Holds(text, filter, VISIT_PLACE)) {
        std::string place = ProceduralTextSample::TextOf(m->ListPlacesToVisit.get());
        ReplaceToken(text, filter, VISIT_PLACE, GetArticleForEpithet(place) + place);
    }
    return text;
}

std::vector<std::shared_ptr<BaseTextProducer>> BaseProceduralTextEngine::GetListProducers() const {
    std::vector<std::shared_ptr<BaseTextProducer>> list;
    if (ProceduralTextMetadata && ProceduralTextMetadata->TeamTextProducer)
        list.push_back(ProceduralTextMetadata->TeamTextProducer);
    return list;
}

std::shared_ptr<BaseTextProducer> BaseProceduralTextEngine::FindProducerForTag(BaseTextProducer::ContextType type) const {
    for (auto& p : GetListProducers())
        if (p->IsInterestedInContext(type)) return p;
    return nullptr;
}

ProducerContext& BaseProceduralTextEngine::GetProducerContext() {
    if (!producerContext) producerContext = std::make_unique<ProducerContext>();
    return *producerContext;
}

void BaseProceduralTextEngine::SetContextTeam(std::shared_ptr<SportsTeam> team) {
    GetProducerContext().CurrentTeam = std::move(team);
}

void BaseProceduralTextEngine::SetContextQuestType(int32_t questType) { GetProducerContext().QuestType = questType; }

std::string BaseProceduralTextEngine::ReplaceTextWithProducers(std::string text, VerbatimValues& values) {
    if (!ProceduralTextMetadata) return text;
    if (text.find('[') != std::string::npos) {
        for (const std::string& match : TemplateScanner::ProducerTags(text)) {
            std::string body = TextReplace::ReplaceAll(TextReplace::ReplaceAll(match, "[producer:", ""), "]", "");
            auto type = BaseTextProducer::ParseContextType(body);
            std::shared_ptr<BaseTextProducer> producer = type ? FindProducerForTag(*type) : nullptr;
            if (producer) {
                std::string answer = producer->GetTextForContext(*type, &GetProducerContext());
                Replace(text, match, answer.empty() ? answer : values.Protect(answer));
            } else {
                Replace(text, match, "");
            }
        }
    }
    // The list of producers is the asset's one producer.
    if (BaseTextProducer* p = ProceduralTextMetadata->TeamTextProducer.get(); p && p->IsInterestedToDoFinalReview)
        text = p->DoFinalReview(producerContext.get(), std::move(text), values);
    return text;
}

std::string BaseProceduralTextEngine::ReplaceTextFromConditions(std::string text) {
    if (text.find('(') == std::string::npos) return text;
    for (const std::string& match : TemplateScanner::ConditionBlocks(text)) {
        Logger::Log("We've found a condition match with value " + match);
        std::string inner = TextReplace::ReplaceAll(TextReplace::ReplaceAll(match, "(if:", ""), ")", "");
        auto parts = SplitDroppingEmpty(inner, " then=");
        // Conditions are logged, never evaluated: the block always leaves the text.
        std::string condition = parts.empty() ? std::string() : TextReplace::ReplaceAll(parts[0], "if:", "");
        std::string conditionText = parts.size() > 1 ? parts[1] : std::string();
        Logger::Log("Condition: " + condition);
        Logger::Log("Text: " + conditionText);
        Replace(text, match, "");
    }
    return text;
}

std::string BaseProceduralTextEngine::ReplaceAlternativeTexts(std::string_view input, char separator) {
    std::string text(input);
    if (text.find('{') == std::string::npos) return text;
    for (const std::string& match : TemplateScanner::AlternativeGroups(text)) {
        auto parts = Split(match, separator);
        std::string_view choice = ListExtensions::Sample(parts);
        Replace(text, match, WithoutChars(choice, '{', '}'));
    }
    return text;
}

std::string BaseProceduralTextEngine::ReplaceSynonyms(std::string_view input) {
    std::string text(input);
    if (text.find('[') == std::string::npos) return text;
    const Meta* m = ProceduralTextMetadata.get();
    for (const std::string& match : TemplateScanner::SynonymTags(text)) {
        std::string word = TextReplace::ReplaceAll(TextReplace::ReplaceAll(match, "[syn:", ""), "]", "");
        const ProceduralTextSynonym* record = nullptr;
        if (m) {
            std::string key = Lower(word);
            for (const auto& s : m->ListSynonyms)
                if (s && s->Token == key) {
                    record = s.get();
                    break;
                }
        }
        if (!record) {
            Replace(text, match, word);
            continue;
        }
        // The token itself stands last among the choices when it is one.
        int count = static_cast<int>(record->ListSynonyms.size()) + (record->IsTokenAValidChoice ? 1 : 0);
        std::string drawn;
        if (count > 0) {
            int index = RandomExtension::NextInt(0, count - 1);
            drawn = index < static_cast<int>(record->ListSynonyms.size()) ? record->ListSynonyms[static_cast<size_t>(index)]
                                                                           : record->Token;
        }
        if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') drawn = StringExtensions::UcFirst(drawn);
        Replace(text, match, drawn);
    }
    return text;
}

std::string BaseProceduralTextEngine::ReplaceSportsWord(std::string text) const {
    if (text.find(SPORTS_TOKEN) == std::string::npos) return text;
    using GameType = DataContainer::GameType;
    GameType type = DataContainer::Instance().Type;
    const char* sport = "baseball";
    if (type == GameType::Soccer || type == GameType::Football)
        sport = "football";
    else if (type == GameType::Hockey)
        sport = "hockey";
    Replace(text, SPORTS_TOKEN, sport);
    return text;
}

std::string BaseProceduralTextEngine::ReplaceGenderTexts(std::string_view input, std::string_view article,
                                                         std::string_view owning, std::string_view qualifier) {
    std::string text(input);
    Replace(text, GENDER_ARTICLE_UPPER_TOKEN, StringExtensions::UcFirst(article));
    Replace(text, GENDER_ARTICLE_TOKEN, article);
    Replace(text, GENDER_OWNING_TOKEN, owning);
    Replace(text, GENDER_QUALIFIER_TOKEN, qualifier);
    return text;
}

std::string BaseProceduralTextEngine::MakePlayerLink(const Npc& player, bool bold) {
    std::string link = "<link=player/" + player.Id + ">" + player.Name + "</link>";
    return bold ? "<b>" + link + "</b>" : link;
}

std::string BaseProceduralTextEngine::MakeEscapedPlayerLink(const Npc& player, bool bold) {
    std::string link = "<link=player/" + VerbatimValues::EscapeMarkup(player.Id) + ">" +
                       VerbatimValues::EscapeMarkup(player.Name) + "</link>";
    return bold ? "<b>" + link + "</b>" : link;
}

std::string BaseProceduralTextEngine::GetArticleForEpithet(std::string_view word) {
    if (word.empty()) return {};
    switch (std::toupper(static_cast<unsigned char>(word.front()))) {
    case 'A': case 'E': case 'I': case 'O': case 'U':
        return "an ";
    default:
        return "a ";
    }
}

std::string BaseProceduralTextEngine::GenerateCoupletForNpc(const Npc& npc) {
    const auto& metadata = MornelEngine::GetInstance().MornelMetadata();
    if (!metadata) throw std::logic_error("GenerateCoupletForNpc: the personality engine has no metadata (Init first)");
    std::string past = ProceduralTextSample::TextOf(metadata->ListPastCoupletSamples.get());
    std::string present = ProceduralTextSample::TextOf(metadata->ListPresentCoupletSamples.get());
    past = ReplaceGenderTexts(ReplaceAllProceduralText(past), npc);
    present = ReplaceGenderTexts(ReplaceAllProceduralText(present), npc);
    return past + ". " + present + ".";
}

std::string BaseProceduralTextEngine::GeneratePlot(std::string_view npcName, std::string_view npcFirstName) {
    const Meta* m = ProceduralTextMetadata.get();
    GenericNpc nemesis;
    nemesis.Name = m ? ProceduralTextSample::TextOf(m->ListLastNames.get()) : std::string();
    if (m) nemesis.GenerateFirstNameFromGender(*m);

    std::string relationship = ListExtensions::Sample(Plot(m, &Meta::ListPlotNpcRelationship));
    std::string npcGoal = ListExtensions::Sample(Plot(m, &Meta::ListPlotNpcGoals));
    std::string nemesisGoal = ListExtensions::Sample(Plot(m, &Meta::ListPlotNemesisGoals));
    std::string place = ListExtensions::Sample(Plot(m, &Meta::ListPlotPlaces));
    std::string period = ListExtensions::Sample(Plot(m, &Meta::ListPlotTimePeriods));
    std::string transition = ListExtensions::Sample(Plot(m, &Meta::ListPlotGoalTransitions));

    std::string text = period + ", " + npcGoal + " " + transition + " " + nemesisGoal;
    Replace(text, "FNEMESIS", nemesis.FirstName);
    Replace(text, "NEMESIS_REL", relationship);
    Replace(text, "NEMESIS", nemesis.Name);
    Replace(text, "PLACE", place);
    // The person's names may be typed by the player: later passes must not read them.
    VerbatimValues values;
    text = values.Replace(text, FIRST_NAME_TOKEN, npcFirstName.empty() ? npcName : npcFirstName);
    text = values.Replace(text, NAME_TOKEN, npcName);
    text = ReplaceGenderTexts(ReplaceAllProceduralText(text, values), nemesis);
    return values.Resolve(text);
}

} // namespace VexoEngine20
