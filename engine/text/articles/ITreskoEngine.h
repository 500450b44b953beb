#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Pair.h"

namespace VexoEngine20 {

class IPersonaEngine;
class IPostmanEngine;
class PersonaCommentator;
class Season;
class SportsPlayer;
class SportsTeam;
class Stadium;
class TreskoArticle;
class TreskoData;

// The news-article writer of one sport, as the data container hands it out.
class ITreskoEngine {
public:
    using TeamPlayer = Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<SportsPlayer>>;

    virtual ~ITreskoEngine() = default;

    virtual void Init(std::shared_ptr<const TreskoData> treskoData) = 0;
    // Null when nothing is stored under that id.
    virtual std::shared_ptr<TreskoArticle> GetArticleById(const std::string& articleId) = 0;
    // Stores the given title and text; no feed post.
    virtual std::string CreateArticleAboutDraftRankings(const PersonaCommentator& commentator, const std::string& title,
                                                        const std::string& article) = 0;
    // Mails the summary first, then stores the article of the picks in order with a feed post.
    virtual std::string CreateArticleForDraftSummary(const std::vector<TeamPlayer>& mapTeamAndPlayers,
                                                     IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine) = 0;
    // One numbered magazine issue; none when the issue is unknown or no sub-article came out.
    virtual std::optional<std::string> CreateArticleForMagazine(const Season* season, IPersonaEngine& personaEngine,
                                                                IPostmanEngine& postmanEngine, int32_t issue) = 0;

    // Writes and stores the season's stadium-awards article by that author and returns its id;
    // the tourists' and the museum's winners are none outside baseball. A writer without this
    // article writes nothing and returns an empty id.
    virtual std::string CreateArticleAboutStadiumAwards(const PersonaCommentator* commentator,
                                                        const Stadium* bestAttendanceStadium,
                                                        const Stadium* bestFoodStadium,
                                                        const Stadium* bestShoppingStadium,
                                                        const Stadium* bestFamilyValueStadium,
                                                        const Stadium* bestTouristsValueStadium,
                                                        const Stadium* bestMuseumStadium) {
        (void)commentator, (void)bestAttendanceStadium, (void)bestFoodStadium, (void)bestShoppingStadium;
        (void)bestFamilyValueStadium, (void)bestTouristsValueStadium, (void)bestMuseumStadium;
        return {};
    }
};

} // namespace VexoEngine20
