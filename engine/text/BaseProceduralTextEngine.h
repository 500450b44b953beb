#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/proceduraltext/BaseTextProducer.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/proceduraltext/ProducerContext.h"
#include "engine/core/proceduraltext/VerbatimValues.h"

namespace VexoEngine20 {

class Npc;
class SportsTeam;

// The template expander: fills word tokens from the text metadata, asks the producers about the
// current team, drops condition blocks, picks alternatives, swaps synonyms and names the sport.
// Every feed generator is one too. Main thread only.
class BaseProceduralTextEngine {
public:
    // Filled by the callers that know the person or team, never by the expander itself.
    static constexpr const char COACH_TOKEN[] = "COACH";
    static constexpr const char NAME_TOKEN[] = "NAME";
    static constexpr const char FIRST_NAME_TOKEN[] = "FNAME";
    static constexpr const char NICKNAME_TOKEN[] = "NICKNAME";
    static constexpr const char GUILD_TOKEN[] = "GUILD";
    static constexpr const char PLAYER_TOKEN[] = "PLAYER";
    static constexpr const char AGE_TOKEN[] = "AGE";
    // Gender tokens, replaced by ReplaceGenderTexts.
    static constexpr const char GENDER_ARTICLE_UPPER_TOKEN[] = "UHEA";
    static constexpr const char GENDER_ARTICLE_TOKEN[] = "HEA";
    static constexpr const char GENDER_QUALIFIER_TOKEN[] = "HER";
    static constexpr const char GENDER_OWNING_TOKEN[] = "OWN";
    // Word-list tokens, in the order they are replaced.
    static constexpr const char ACTIVITY_TOKEN[] = "ACTIVITY";
    static constexpr const char FIELD_TOKEN[] = "FIELD";
    static constexpr const char TOPIC_TOKEN[] = "TOPIC";
    static constexpr const char UNIVERSITY_TOKEN[] = "UNIVERSITY";
    static constexpr const char MOVIE_COMPLEX_TOKEN[] = "MOVIEC";
    static constexpr const char MOVIE_TOKEN[] = "MOVIE";
    static constexpr const char BOOK_TOKEN[] = "BOOK";
    static constexpr const char EPITHET_TOKEN[] = "EPITHET";
    static constexpr const char RANDOM_NAME_TOKEN[] = "RNAME";
    static constexpr const char RANDOM_FIRST_NAME_TOKEN[] = "RFNAME";
    static constexpr const char RANDOM_FIRST_NAME_FEMALE_TOKEN[] = "RFFNAME";
    static constexpr const char RANDOM_FIRST_NAME_MALE_TOKEN[] = "RFMNAME";
    static constexpr const char SPORTS_TEAM_TOKEN[] = "RTEAM";
    static constexpr const char ITEM_SUFFIX_TOKEN[] = "ISUFFIX";
    static constexpr const char BAND_TOKEN[] = "BAND";
    static constexpr const char RESTAURANT_TOKEN[] = "RESTAURANT";
    static constexpr const char INSTRUMENT_TOKEN[] = "INSTRUMENT";
    static constexpr const char RANDOM_CITY_TOKEN[] = "RCITY";
    static constexpr const char VILLAGE_TOKEN[] = "VILLAGE";
    static constexpr const char COUNTRY_TOKEN[] = "COUNTRY";
    static constexpr const char GREETINGS_TOKEN[] = "GREETINGS";
    static constexpr const char INGREDIENT_TOKEN[] = "INGREDIENT";
    static constexpr const char MEAL_TOKEN[] = "MEAL";
    static constexpr const char NEWSPAPER_TOKEN[] = "NEWSPAPER";
    static constexpr const char COMPANY_TOKEN[] = "COMPANY";
    static constexpr const char HOTEL_TOKEN[] = "HOTEL";
    static constexpr const char WALL_MATERIAL_TOKEN[] = "WALL_MATERIAL";
    static constexpr const char JOB_TOKEN[] = "JOB";
    static constexpr const char MONSTER_ADJECTIVE_TOKEN[] = "MONSTER_ADJECTIVE";
    static constexpr const char MONSTER_TOKEN[] = "MONSTER";
    static constexpr const char HELP_PLEAD_TOKEN[] = "HELP_PLEAD";
    static constexpr const char HELP_REWARD_TOKEN[] = "HELP_REWARD";
    static constexpr const char FASHION_BRAND_TOKEN[] = "FASHION";
    static constexpr const char COLOR_TOKEN[] = "COLOR";
    static constexpr const char RANDOM_NUMBER_100[] = "RN100";
    static constexpr const char RANDOM_NUMBER_50[] = "RN50";
    static constexpr const char RANDOM_NUMBER_10[] = "RN10";
    static constexpr const char VISITPLACE_TOKEN[] = "VISITPLACE";
    static constexpr const char SPORTS_TOKEN[] = "SPORTS";

    BaseProceduralTextEngine();
    virtual ~BaseProceduralTextEngine();

    // The word-list asset; none until InitMetadata.
    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> ProceduralTextMetadata;

    void InitMetadata(std::shared_ptr<VexoEngine20::ProceduralTextMetadata> metadata);

    // Every pass in order: word lists, producers (with their final review), conditions,
    // alternatives ('|'), synonyms, the sport word. What the producers insert reaches the result
    // exactly as it is.
    std::string ReplaceAllProceduralText(std::string_view text);
    // The same, but what the producers insert stays protected in `values`: for callers that run
    // further token passes (gender texts) and resolve `values` after the last one.
    std::string ReplaceAllProceduralText(std::string_view text, VerbatimValues& values);

    // The draws an expansion makes whatever words it draws: those of the names pass and of the
    // review, then one roll among `synonymChoices[i]` for each synonym tag that has synonyms.
    struct FixedDraws {
        std::vector<int32_t> synonymChoices;
    };
    // The draws of ReplaceAllProceduralText(text) when they do not depend on the words it draws,
    // so that SkipAllProceduralText can stand for it where nobody reads the text; none otherwise.
    // They do not when the text holds no alternative, condition or producer tag and no place
    // token, its synonym tags are plain words standing apart, each run of upper-case letters,
    // digits and '_' in it is one token or holds none (no token can form across what goes in),
    // and every word the lists may put in is plain. `laterTokens` are the tokens the caller fills
    // between expansions, with plain words or protected values only; after one expansion such a
    // text holds no tag, so that the next expansion's draws are FixedDraws{}. The answer stays
    // valid until the next call or the next InitMetadata.
    const FixedDraws* FindFixedDraws(std::string_view text, std::span<const std::string_view> laterTokens = {}) const;
    // The draws of ReplaceAllProceduralText for a text with these fixed draws, in the same order,
    // without writing the text.
    void SkipAllProceduralText(const FixedDraws& draws);

    std::string ReplaceProceduralNames(std::string_view text);
    std::string ReplaceAlternativeTexts(std::string_view text, char separator);
    std::string ReplaceSynonyms(std::string_view text);

    // "UHEA", "HEA", "OWN", "HER" for any person with the three pronoun operations (Npc,
    // SportsPlayer, scouts, minor coaches).
    template <class Person>
    static std::string ReplaceGenderTexts(std::string_view text, const Person& person) {
        return ReplaceGenderTexts(text, person.GetGenderArticle(), person.GetGenderOwning(),
                                  person.GetGenderQualifier());
    }
    static std::string ReplaceGenderTexts(std::string_view text, std::string_view article, std::string_view owning,
                                          std::string_view qualifier);

    // Any person with an Id and a Name (a SportsPlayer).
    static std::string MakePlayerLink(const Npc& player, bool bold);
    // The same link for a text shown as markup (a mail): the name escaped, so it opens no tag.
    static std::string MakeEscapedPlayerLink(const Npc& player, bool bold);
    // "an " before a vowel, "a " otherwise; no article for an empty word.
    static std::string GetArticleForEpithet(std::string_view word);
    std::string GenerateCoupletForNpc(const Npc& npc);
    std::string GeneratePlot(std::string_view npcName, std::string_view npcFirstName);

    void SetContextTeam(std::shared_ptr<SportsTeam> team);
    void SetContextQuestType(int32_t questType);
    void ClearContext() { producerContext.reset(); }
    const ProducerContext* GetCurrentContext() const { return producerContext.get(); }

private:
    std::string ReplaceTextWithProducers(std::string text, VerbatimValues& values);
    std::string ReplaceTextFromConditions(std::string text);
    std::string ReplaceSportsWord(std::string text) const;
    std::shared_ptr<BaseTextProducer> FindProducerForTag(BaseTextProducer::ContextType type) const;
    std::vector<std::shared_ptr<BaseTextProducer>> GetListProducers() const;
    ProducerContext& GetProducerContext();

    std::unique_ptr<ProducerContext> producerContext;

    // What FindFixedDraws knows: whether the installed metadata's words are all plain, and its
    // verdicts on the texts asked about (the same authored templates come back for every quest);
    // and the ranges of the word lists' draws, which SkipAllProceduralText makes in one run.
    // Refreshed when metadata is installed, which is read-only from then on.
    class FixedDrawsCache;
    std::unique_ptr<FixedDrawsCache> fixedDraws;
};

// Sets the producer context's team for the life of the scope and clears the context when the
// scope ends, by an error too, so that no team leaks into later texts.
class ScopedProducerContext {
public:
    ScopedProducerContext(BaseProceduralTextEngine& engine, std::shared_ptr<SportsTeam> team) : engine(engine) {
        engine.SetContextTeam(std::move(team));
    }
    ~ScopedProducerContext() { engine.ClearContext(); }
    ScopedProducerContext(const ScopedProducerContext&) = delete;
    ScopedProducerContext& operator=(const ScopedProducerContext&) = delete;

private:
    BaseProceduralTextEngine& engine;
};

} // namespace VexoEngine20
