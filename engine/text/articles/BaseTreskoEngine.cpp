/*
 * Builds articles from randomly drawn sample texts and stores them under an id, some with a feed
 * post. The Create methods fill in tokens while collecting names in a VerbatimValues, and Store
 * ends the path: it expands title and content, saves, then posts. The same VerbatimValues has to
 * travel from the first replacement to Store, because the protected names return to the text
 * there. Init hands in the sample data the writers share; without it some store an article with
 * empty texts and others store nothing. Magazine parts are expanded one by one before the issue
 * itself is.
 */
#include "engine/text/articles/BaseTreskoEngine.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/DraftClass.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/inbox/StadiumMailFacts.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "platform/serialization/TypeDesc.h"

namespace VexoEngine20 {

namespace {

// An article is markup: the names protected in `values` go back escaped, once, after the last pass.
std::string Expand(const std::string& text, VerbatimValues& values) {
    auto& expander = DataContainer::Instance().ProceduralTextEngine;
    return values.ResolveMarkup(expander ? expander->ReplaceAllProceduralText(text, values) : text);
}

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("the article writer needs the data saver");
    return *saver;
}

// The article and its feed post: the feed given, or the current game type's.
std::shared_ptr<TreskoArticle> Store(const std::string& authorId, const std::string& author, const std::string& title,
                                     const std::string& content, const std::string& gameScoreId,
                                     IPersonaEngine* feed, VerbatimValues& values) {
    // Title and content share one set of values, so a name protected for either can be resolved in
    // both. The two Expand calls are arguments of one call and run in no fixed order, so neither
    // may rely on the other.
    auto article = std::make_shared<TreskoArticle>(authorId, author, Expand(title, values), Expand(content, values),
                                                   gameScoreId);
    // Saved before the post goes out, so the id in the post already leads to a stored article.
    Saver().Save(BaseTreskoEngine::ARTICLE_KEY_PREFIX + gameScoreId, article, true);
    if (feed) {
        // The poster is drawn here, apart from the article's author, so the two can differ. With
        // no reporter the article stays stored without a post.
        if (auto reporter = feed->GetRandomReporter()) {
            // The title is finished markup: the feed posts it as it is, no second expansion.
            VerbatimValues finished;
            feed->AddGenericMessage(*reporter, finished.ProtectMarkup(article->Title), finished, false,
                                    BaseTreskoEngine::FEED_POST_PRIORITY, gameScoreId);
        }
    }
    return article;
}

std::string MessageOf(const std::vector<std::shared_ptr<PersonaTreskoSample>>& samples) {
    auto sample = ListExtensions::Sample(samples);
    return sample ? sample->Message : std::string();
}

std::string AuthorIdOf(const PersonaCommentator& commentator) { return "j" + commentator.id; }

// Each prospect scored once: its rating times a factor from 0.8 to 1.2; highest first.
std::vector<std::shared_ptr<SportsPlayer>> RankProspects(const std::vector<std::shared_ptr<SportsPlayer>>& prospects) {
    // Scoring up front keeps the random factor out of the comparator, which would otherwise give
    // changing answers during the sort and break the ordering std::stable_sort requires. A rating
    // of 80 scores between 64 and 96 and one of 70 between 56 and 84, so the weaker prospect can
    // come first. Null entries are left out.
    std::vector<std::pair<double, std::shared_ptr<SportsPlayer>>> scored;
    for (const auto& p : prospects)
        if (p) scored.emplace_back(p->GetPlayerRating() * RandomExtension::NextDouble(0.8, 1.2), p);
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::shared_ptr<SportsPlayer>> out;
    for (auto& s : scored) out.push_back(std::move(s.second));
    return out;
}

} // namespace

BaseTreskoEngine::BaseTreskoEngine() : PARAGRAPH_SEPARATOR("\n\n") {}

void BaseTreskoEngine::Init(std::shared_ptr<const TreskoData> data) { treskoData = std::move(data); }

std::shared_ptr<TreskoArticle> BaseTreskoEngine::GetArticleById(const std::string& articleId) {
    std::shared_ptr<TreskoArticle> article;
    // The id looked up is the GameScoreId the article was stored under, not the article's own Id
    // field. A failed load gives null.
    if (!Saver().TryLoad(ARTICLE_KEY_PREFIX + articleId, article, true)) return nullptr;
    return article;
}

std::string BaseTreskoEngine::MakePlayerLink(const Npc& player, bool isBold) {
    // Articles are markup: the name in the link is escaped.
    return BaseProceduralTextEngine::MakeEscapedPlayerLink(player, isBold);
}

std::shared_ptr<TreskoArticle> BaseTreskoEngine::CreateTreskoArticle(const std::string& authorId,
                                                                     const std::string& author,
                                                                     const std::string& articleTitle,
                                                                     const std::string& content,
                                                                     const std::string& gameScoreId,
                                                                     bool addPersonaMessage) {
    // An empty set protects nothing: callers of this overload must pass names that are already
    // escaped.
    VerbatimValues values;
    return CreateTreskoArticle(authorId, author, articleTitle, content, gameScoreId, addPersonaMessage, values);
}

std::shared_ptr<TreskoArticle> BaseTreskoEngine::CreateTreskoArticle(const std::string& authorId,
                                                                     const std::string& author,
                                                                     const std::string& articleTitle,
                                                                     const std::string& content,
                                                                     const std::string& gameScoreId,
                                                                     bool addPersonaMessage, VerbatimValues& values) {
    IPersonaEngine* feed = nullptr;
    // Holds the engine until Store returns, since feed is just a raw pointer to it.
    std::shared_ptr<BasePersonaEngine> current;
    if (addPersonaMessage) {
        // A missing feed costs only the post: a logic_error here is logged and feed stays null,
        // which Store takes as no post. Other exceptions pass through and nothing is stored.
        try {
            current = DataContainer::Instance().GetPersonaEngine();
            feed = current.get();
        } catch (const std::logic_error& e) {
            Logger::LogWarning(std::string("Article stored without its feed post: ") + e.what());
        }
    }
    return Store(authorId, author, articleTitle, content, gameScoreId, feed, values);
}

std::string BaseTreskoEngine::CreateArticleAboutDraftRankings(const PersonaCommentator& commentator,
                                                              const std::string& title, const std::string& article) {
    std::string id = RandomExtension::GenerateId();
    VerbatimValues values;
    Store(AuthorIdOf(commentator), commentator.name, title, article, id, nullptr, values);
    return id;
}

std::string BaseTreskoEngine::CreateArticleAboutStadiumAwards(const PersonaCommentator* commentator,
                                                              const StadiumMailFacts* bestAttendanceStadium,
                                                              const StadiumMailFacts* bestFoodStadium,
                                                              const StadiumMailFacts* bestShoppingStadium,
                                                              const StadiumMailFacts* bestFamilyValueStadium,
                                                              const StadiumMailFacts* bestTouristsValueStadium,
                                                              const StadiumMailFacts* bestMuseumStadium) {
    // No data means nothing is stored, and the empty id tells the caller so.
    if (!treskoData) return {};
    auto nameOf = [](const StadiumMailFacts* stadium) { return stadium ? stadium->Name : std::string(); };
    VerbatimValues values;
    std::string text = MessageOf(treskoData->ListStadiumAwardsMessages);
    // Each name goes in protected, so a stadium called FOOD Park, put in for ATTENDANCE, isn't
    // changed by the FOOD step that follows. For these four a missing winner leaves an empty name.
    text = values.Replace(text, "ATTENDANCE", nameOf(bestAttendanceStadium));
    text = values.Replace(text, "FOOD", nameOf(bestFoodStadium));
    text = values.Replace(text, "SHOPPING", nameOf(bestShoppingStadium));
    text = values.Replace(text, "FAMILY", nameOf(bestFamilyValueStadium));
    if (bestTouristsValueStadium) text = values.Replace(text, "TOURISTS", bestTouristsValueStadium->Name);
    if (bestMuseumStadium) text = values.Replace(text, "MUSEUM", bestMuseumStadium->Name);
    // Must outlive author, which refers to it when no commentator is given.
    PersonaCommentator none;
    const PersonaCommentator& author = commentator ? *commentator : none;
    std::string id = RandomExtension::GenerateId();
    Store(AuthorIdOf(author), author.name, MessageOf(treskoData->ListStadiumAwardsTitles), text, id, nullptr, values);
    return id;
}

std::string BaseTreskoEngine::CreateArticleAboutDraftProjections(const IStringProvider& stringProvider,
                                                                 const PersonaCommentator& commentator,
                                                                 const std::vector<std::shared_ptr<SportsPlayer>>& listProspects,
                                                                 const DraftClass* draftClass,
                                                                 const std::vector<std::shared_ptr<SportsTeam>>& listSortedTeams) {
    // Without data both texts are empty, yet the article is still stored under a new id.
    const std::string title = treskoData ? MessageOf(treskoData->ListDraftProjectionTitles) : std::string();
    std::string text = treskoData ? MessageOf(treskoData->ListDraftProjectionMessages) : std::string();
    const std::vector<std::string> titles = stringProvider.GetStringArray(DRAFT_PLAYER_TITLES_KEY);
    auto ranked = RankProspects(listProspects);
    if (ranked.size() > static_cast<size_t>(DRAFT_PROJECTION_COUNT)) ranked.resize(DRAFT_PROJECTION_COUNT);

    VerbatimValues values;
    std::string lines;
    for (size_t n = 0; n < ranked.size(); ++n) {
        std::string name = ranked[n]->Name;
        const int titleId = draftClass ? draftClass->GetPlayerTitleId(ranked[n]->Id) : -1;
        // Both bounds matter: -1 stands for no draft class, and a title id past the string list
        // would read outside it. In either case the name goes in without a title.
        if (titleId >= 0 && static_cast<size_t>(titleId) < titles.size()) name += " (" + titles[titleId] + ")";
        // Fewer teams than picks: the pick goes to no city rather than past the list.
        const auto& team = n < listSortedTeams.size() ? listSortedTeams[n] : nullptr;
        // Picks count from 1 while both lists count from 0: n = 0 pairs the top prospect with the
        // first team as pick 1. Name and city are protected so the later expansion can't alter
        // them.
        lines += StringExtensions::Format("{0}. {1} to {2}", static_cast<int>(n + 1), values.Protect(name),
                                          values.Protect(team ? team->City : std::string())) +
                 "\n";
    }
    // A plain replace, since the names inside lines are protected already. A sample without
    // PLAYERS shows no list.
    text = TextReplace::ReplaceAll(text, "PLAYERS", lines);
    std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, text, id, true, values);
    return id;
}

std::string BaseTreskoEngine::CreateArticleForDraftFirstProspect(const PersonaCommentator& commentator,
                                                                 const std::vector<std::shared_ptr<SportsPlayer>>& listProspects) {
    const std::string title = treskoData ? MessageOf(treskoData->ListDraftProspectInterviewTitles) : std::string();
    std::string text;
    if (treskoData)
        for (const auto* list : {&treskoData->ListDraftProspectInterviewIntros, &treskoData->ListDraftProspectInterviewPickPosition,
                                 &treskoData->ListDraftProspectInterviewInterest,
                                 &treskoData->ListDraftProspectInterviewConclusions})
            text += MessageOf(*list) + "\n";

    VerbatimValues values;
    // Ranks anew with fresh random factors, so the prospect interviewed can differ from the one
    // leading an earlier projections article.
    auto ranked = RankProspects(listProspects);
    if (!ranked.empty()) {
        const SportsPlayer& prospect = *ranked.front();
        auto& universities = UniversityEngine::GetInstance();
        auto metadata = universities.UniversityMetadatas ? universities.UniversityMetadatas->GetMetadataById(prospect.UniversityId)
                                                         : nullptr;
        auto university = universities.GetUniversityById(prospect.UniversityId);
        // The name comes from the metadata when known, with the university passed along and
        // possibly null; otherwise from OverrideName, and with neither it is empty.
        const std::string universityName = metadata ? universities.GetUniversityName(*metadata, university.get())
                                                    : university ? university->OverrideName : std::string();
        text = values.Replace(text, BaseProceduralTextEngine::NAME_TOKEN, prospect.Name);
        text = values.Replace(text, BaseProceduralTextEngine::UNIVERSITY_TOKEN, universityName);
        text = values.Replace(text, BaseProceduralTextEngine::COACH_TOKEN, university ? university->CoachName : std::string());
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, prospect);
    } else {
        Logger::LogWarning("Draft first prospect: no prospect, the article names nobody");
    }
    // Done for the body but not the title, and for an article without a prospect too. It takes no
    // values: the names held there return later, in Store.
    if (auto& expander = DataContainer::Instance().ProceduralTextEngine) text = expander->ReplaceProceduralNames(text);
    std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, text, id, true, values);
    return id;
}

std::string BaseTreskoEngine::CreateArticleForDraftSummary(const std::vector<TeamPlayer>& mapTeamAndPlayers,
                                                           IPersonaEngine& personaEngine,
                                                           IPostmanEngine& postmanEngine) {
    auto reporter = personaEngine.GetRandomReporter();
    PersonaCommentator none;
    const PersonaCommentator& author = reporter ? *reporter : none;
    std::string title = treskoData ? ListExtensions::Sample(treskoData->ListDraftSummaryTitles) : std::string();
    std::string text = treskoData ? ListExtensions::Sample(treskoData->ListDraftSummaryTexts) : std::string();
    std::string id = RandomExtension::GenerateId();
    // The mail gets the texts as drawn, before expansion and without the pick list. It shares the
    // article's id, so the id has to be made before this call, while the article is stored further
    // down.
    postmanEngine.SendDraftSummaryMessage(author.name, title, text, id);

    VerbatimValues values;
    std::string lines;
    int n = 1;
    for (const auto& pick : mapTeamAndPlayers) {
        // An incomplete pair is skipped without using up a number: if the second of three lacks a
        // player, the lines are numbered 1 and 2.
        if (!pick.Item1 || !pick.Item2) continue;
        // The link is finished markup with its name escaped, so ProtectMarkup keeps it as it is;
        // the team name is plain text and goes through Protect to be escaped.
        lines += StringExtensions::Format("{0}. {1} to {2}", n++, values.ProtectMarkup(MakePlayerLink(*pick.Item2, true)),
                                          values.Protect(pick.Item1->getTeamCompleteName(true))) +
                 "\n";
    }
    Store(AuthorIdOf(author), author.name, title, text + PARAGRAPH_SEPARATOR + lines, id, &personaEngine, values);
    return id;
}

std::optional<std::string> BaseTreskoEngine::TransformMagazineArticle(const Season* season, const std::string& text,
                                                                      TreskoMagazineSample::ArticleType type, VerbatimValues& values) {
    (void)season, (void)type, (void)values;
    return text;
}

std::optional<std::string> BaseTreskoEngine::GetSubArticleForMagazine(const Season* season,
                                                                      TreskoMagazineSample::ArticleType type) {
    std::vector<std::shared_ptr<TreskoMagazineSample>> ofType;
    // Relies on CreateArticleForMagazine having checked both pointers; a new caller must do so
    // too.
    for (const auto& s : treskoData->TreskoMagazineData->ListMagazineSamples)
        if (s && s->Type == type) ofType.push_back(s);
    auto sample = ListExtensions::Sample(ofType);
    if (!sample) return std::nullopt;
    VerbatimValues values;
    auto text = TransformMagazineArticle(season, StringExtensions::Bold(sample->Title) + "\n" + sample->Text, type, values);
    if (!text) return std::nullopt;
    return Expand(*text, values);
}

std::optional<std::string> BaseTreskoEngine::CreateArticleForMagazine(const Season* season,
                                                                      IPersonaEngine& personaEngine,
                                                                      IPostmanEngine& postmanEngine, int32_t issue) {
    if (!treskoData || !treskoData->TreskoMagazineData) {
        Logger::LogWarning("Magazine: no magazine data, no issue");
        return std::nullopt;
    }
    const auto& magazine = *treskoData->TreskoMagazineData;
    auto issueData = magazine.GetIssueDataByIssueNumber(issue);
    auto reporter = personaEngine.GetRandomReporter();
    if (!issueData) return std::nullopt;
    if (!reporter) {
        Logger::LogWarning("Magazine: no reporter to sign the issue, no issue");
        return std::nullopt;
    }

    const std::string title =
        MAGAZINE_TITLE_PREFIX + std::to_string(issue) + " - " + ListExtensions::Sample(issueData->ListTitles);
    // A copy, because each try removes the type it drew.
    std::vector<TreskoMagazineSample::ArticleType> remaining = issueData->ListAllowedTypes;
    int written = 0;
    std::string text;
    // The sub-articles come back finished: the issue keeps them out of a second expansion.
    VerbatimValues values;
    auto tryOnce = [&] {
        // With every allowed type used, the draw falls back to the first type.
        auto type = ListExtensions::Sample(remaining);
        if (auto sub = GetSubArticleForMagazine(season, type)) {
            text += values.ProtectMarkup(*sub) + PARAGRAPH_SEPARATOR;
            ++written;
        }
        // The type goes whether or not it gave a text, so a failed one makes room for the others.
        // One entry is removed per try, so a type listed twice can come up twice.
        auto it = std::find(remaining.begin(), remaining.end(), type);
        if (it != remaining.end()) remaining.erase(it);
    };
    // Four tries, then up to five more while fewer than four texts are written. If the first four
    // give two, the extra tries stop after two more successes. With just four types allowed, the
    // list is empty by then and each extra try draws the fallback type.
    for (int i = 0; i < 4; ++i) tryOnce();
    for (int i = 0; i < 5 && written <= 3; ++i) tryOnce();
    // Leaves before anything is cleared, stored or mailed.
    if (written == 0) return std::nullopt;

    // Comes after the sub-articles, so an override of TransformMagazineArticle can still read the
    // chronicles, and only once there is a text to publish.
    ChroniclerEngine::GetInstance().ClearChronicles();
    std::string id = RandomExtension::GenerateId();
    Store(AuthorIdOf(*reporter), reporter->name, title, text, id, &personaEngine, values);
    // Mailed after storing, so the id already leads to an article. The title goes out as built
    // here, while the stored one has been expanded.
    postmanEngine.SendGenericArticleMessage(title, ListExtensions::Sample(magazine.ListPostmanTexts), reporter->name, id);
    return id;
}

} // namespace VexoEngine20
