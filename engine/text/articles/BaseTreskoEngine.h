#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/articles/TreskoMagazineData.h"

namespace VexoEngine20 {

class Npc;
class VerbatimValues;

// Stores and loads articles and writes the sport-independent ones and the magazine; each sport's
// writer derives from it for its own articles.
class BaseTreskoEngine : public ITreskoEngine {
public:
    static inline const std::string PLAYER_TOKEN = "PLAYER";
    static inline const std::string CITY_TOKEN = "CITY";
    static inline const std::string TEAM_TOKEN = "TEAM";
    static inline const std::string ARTICLE_KEY_PREFIX = "tresko_";
    static inline const std::string MAGAZINE_TITLE_PREFIX = "QEL Mag #";
    static constexpr int FEED_POST_PRIORITY = 10;
    static inline const std::string DRAFT_PLAYER_TITLES_KEY = "draft_player_titles";
    static constexpr int DRAFT_PROJECTION_COUNT = 10;

    const std::string PARAGRAPH_SEPARATOR;

    BaseTreskoEngine();

    void Init(std::shared_ptr<const TreskoData> treskoData) override;
    std::shared_ptr<TreskoArticle> GetArticleById(const std::string& articleId) override;
    std::string CreateArticleAboutDraftRankings(const PersonaCommentator& commentator, const std::string& title,
                                                const std::string& article) override;
    std::string CreateArticleForDraftSummary(const std::vector<TeamPlayer>& mapTeamAndPlayers,
                                             IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine) override;
    std::optional<std::string> CreateArticleForMagazine(const Season* season, IPersonaEngine& personaEngine,
                                                        IPostmanEngine& postmanEngine, int32_t issue) override;
    std::string CreateArticleAboutStadiumAwards(const PersonaCommentator* commentator,
                                                const StadiumMailFacts* bestAttendanceStadium,
                                                const StadiumMailFacts* bestFoodStadium,
                                                const StadiumMailFacts* bestShoppingStadium,
                                                const StadiumMailFacts* bestFamilyValueStadium,
                                                const StadiumMailFacts* bestTouristsValueStadium,
                                                const StadiumMailFacts* bestMuseumStadium) override;
    std::string CreateArticleAboutDraftProjections(const IStringProvider& stringProvider,
                                                   const PersonaCommentator& commentator,
                                                   const PlayerList& listProspects, const DraftClass* draftClass,
                                                   const TeamList& listSortedTeams) override;
    std::string CreateArticleForDraftFirstProspect(const PersonaCommentator& commentator,
                                                   const PlayerList& listProspects) override;

    // The shared expander's link with the name escaped: articles are markup.
    static std::string MakePlayerLink(const Npc& player, bool isBold);

    // Expands title and content, stores the article under "tresko_" + gameScoreId (replacing any
    // earlier one) and, when asked, posts the title to the feed linked to the article. The names
    // protected in `values` go back escaped after the expansion.
    std::shared_ptr<TreskoArticle> CreateTreskoArticle(const std::string& authorId, const std::string& author,
                                                       const std::string& articleTitle, const std::string& content,
                                                       const std::string& gameScoreId, bool addPersonaMessage);
    std::shared_ptr<TreskoArticle> CreateTreskoArticle(const std::string& authorId, const std::string& author,
                                                       const std::string& articleTitle, const std::string& content,
                                                       const std::string& gameScoreId, bool addPersonaMessage,
                                                       VerbatimValues& values);

protected:
    // The sport fills a magazine sub-article with its facts, the names protected in `values`
    // (they go back escaped after the expansion); none drops it.
    virtual std::optional<std::string> TransformMagazineArticle(const Season* season, const std::string& text,
                                                                TreskoMagazineSample::ArticleType type, VerbatimValues& values);

    std::shared_ptr<const TreskoData> treskoData;

private:
    std::optional<std::string> GetSubArticleForMagazine(const Season* season, TreskoMagazineSample::ArticleType type);
};

} // namespace VexoEngine20
