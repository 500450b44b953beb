#include "engine/text/articles/BaseTreskoEngine.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "platform/serialization/TypeDesc.h"

namespace VexoEngine20 {

namespace {

std::string Expand(const std::string& text) {
    auto& expander = DataContainer::Instance().ProceduralTextEngine;
    return expander ? expander->ReplaceAllProceduralText(text) : text;
}

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("the article writer needs the data saver");
    return *saver;
}

// The article and its feed post: the feed given, or the current game type's.
std::shared_ptr<TreskoArticle> Store(const std::string& authorId, const std::string& author, const std::string& title,
                                     const std::string& content, const std::string& gameScoreId,
                                     IPersonaEngine* feed) {
    auto article = std::make_shared<TreskoArticle>(authorId, author, Expand(title), Expand(content), gameScoreId);
    Saver().Save(BaseTreskoEngine::ARTICLE_KEY_PREFIX + gameScoreId, article, true);
    if (feed) {
        if (auto reporter = feed->GetRandomReporter())
            feed->AddGenericMessage(*reporter, article->Title, false, BaseTreskoEngine::FEED_POST_PRIORITY, gameScoreId);
    }
    return article;
}

} // namespace

BaseTreskoEngine::BaseTreskoEngine() : PARAGRAPH_SEPARATOR("\n\n") {}

void BaseTreskoEngine::Init(std::shared_ptr<const TreskoData> data) { treskoData = std::move(data); }

std::shared_ptr<TreskoArticle> BaseTreskoEngine::GetArticleById(const std::string& articleId) {
    std::shared_ptr<TreskoArticle> article;
    if (!Saver().TryLoad(ARTICLE_KEY_PREFIX + articleId, article, true)) return nullptr;
    return article;
}

std::string BaseTreskoEngine::MakePlayerLink(const Npc& player, bool isBold) {
    return BaseProceduralTextEngine::MakePlayerLink(player, isBold);
}

std::shared_ptr<TreskoArticle> BaseTreskoEngine::CreateTreskoArticle(const std::string& authorId,
                                                                     const std::string& author,
                                                                     const std::string& articleTitle,
                                                                     const std::string& content,
                                                                     const std::string& gameScoreId,
                                                                     bool addPersonaMessage) {
    IPersonaEngine* feed = nullptr;
    std::shared_ptr<BasePersonaEngine> current;
    if (addPersonaMessage) {
        try {
            current = DataContainer::Instance().GetPersonaEngine();
            feed = current.get();
        } catch (const std::logic_error& e) {
            Logger::LogWarning(std::string("Article stored without its feed post: ") + e.what());
        }
    }
    return Store(authorId, author, articleTitle, content, gameScoreId, feed);
}

std::string BaseTreskoEngine::CreateArticleAboutDraftRankings(const PersonaCommentator& commentator,
                                                              const std::string& title, const std::string& article) {
    std::string id = RandomExtension::GenerateId();
    Store("j" + commentator.id, commentator.name, title, article, id, nullptr);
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
    postmanEngine.SendDraftSummaryMessage(author.name, title, text, id);

    std::string lines;
    int n = 1;
    for (const auto& pick : mapTeamAndPlayers) {
        if (!pick.Item1 || !pick.Item2) continue;
        lines += StringExtensions::Format("{0}. {1} to {2}", n++, MakePlayerLink(*pick.Item2, true),
                                          pick.Item1->getTeamCompleteName(true)) +
                 "\n";
    }
    Store("j" + author.id, author.name, title, text + PARAGRAPH_SEPARATOR + lines, id, &personaEngine);
    return id;
}

std::optional<std::string> BaseTreskoEngine::TransformMagazineArticle(const Season* season, const std::string& text,
                                                                      TreskoMagazineSample::ArticleType type) {
    (void)season, (void)type;
    return text;
}

std::optional<std::string> BaseTreskoEngine::GetSubArticleForMagazine(const Season* season,
                                                                      TreskoMagazineSample::ArticleType type) {
    std::vector<std::shared_ptr<TreskoMagazineSample>> ofType;
    for (const auto& s : treskoData->TreskoMagazineData->ListMagazineSamples)
        if (s && s->Type == type) ofType.push_back(s);
    auto sample = ListExtensions::Sample(ofType);
    if (!sample) return std::nullopt;
    auto text = TransformMagazineArticle(season, StringExtensions::Bold(sample->Title) + "\n" + sample->Text, type);
    if (!text) return std::nullopt;
    return Expand(*text);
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
    std::vector<TreskoMagazineSample::ArticleType> remaining = issueData->ListAllowedTypes;
    int written = 0;
    std::string text;
    auto tryOnce = [&] {
        // With every allowed type used, the draw falls back to the first type.
        auto type = ListExtensions::Sample(remaining);
        if (auto sub = GetSubArticleForMagazine(season, type)) {
            text += *sub + PARAGRAPH_SEPARATOR;
            ++written;
        }
        auto it = std::find(remaining.begin(), remaining.end(), type);
        if (it != remaining.end()) remaining.erase(it);
    };
    for (int i = 0; i < 4; ++i) tryOnce();
    for (int i = 0; i < 5 && written <= 3; ++i) tryOnce();
    if (written == 0) return std::nullopt;

    ChroniclerEngine::GetInstance().ClearChronicles();
    std::string id = RandomExtension::GenerateId();
    Store("j" + reporter->id, reporter->name, title, text, id, &personaEngine);
    postmanEngine.SendGenericArticleMessage(title, ListExtensions::Sample(magazine.ListPostmanTexts), reporter->name, id);
    return id;
}

} // namespace VexoEngine20
