#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Pair.h"

namespace VexoEngine20 {

class DraftClass;
class GameScore;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
class PersonaCommentator;
class Season;
class SportsPlayer;
class SportsTeam;
struct StadiumMailFacts;
class TreskoArticle;
class TreskoData;
class TreskoTeamStats;

// The news-article writer of one sport, as the data container hands it out. Articles are markup:
// a writer escapes every name it puts in (VerbatimValues, MakePlayerLink); texts handed in
// finished (the draft rankings) come with their names escaped by their maker.
class ITreskoEngine {
public:
    using TeamPlayer = Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<SportsPlayer>>;
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using TeamList = std::vector<std::shared_ptr<SportsTeam>>;

    virtual ~ITreskoEngine() = default;

    virtual void Init(std::shared_ptr<const TreskoData> treskoData) = 0;
    // Null when nothing is stored under that id.
    virtual std::shared_ptr<TreskoArticle> GetArticleById(const std::string& articleId) = 0;
    // The sport's game report; returns its text.
    virtual std::string GetArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                            const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                            const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                                            bool isPlayoffs, bool isInPlayoffsFinale, bool addPersonaMessage) = 0;
    // The two all-star sides as (team, player) pairs; returns the article id.
    virtual std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                      const std::vector<TeamPlayer>& listAllStarBatters,
                                                      const std::vector<TeamPlayer>& listAllStarPitchers,
                                                      const std::string& firstCoach, const std::string& secondCoach) = 0;
    virtual std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                        const TeamList& listSortedTeams,
                                                        const std::string& coachTeamId) = 0;
    // Stores the given title and text; no feed post.
    virtual std::string CreateArticleAboutDraftRankings(const PersonaCommentator& commentator, const std::string& title,
                                                        const std::string& article) = 0;
    // Mails the summary first, then stores the article of the picks in order with a feed post.
    virtual std::string CreateArticleForDraftSummary(const std::vector<TeamPlayer>& mapTeamAndPlayers,
                                                     IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine) = 0;
    virtual std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                                const std::vector<TeamPlayer>& listPlayersAndTeams,
                                                                const std::vector<std::string>& listPositionsAcronyms,
                                                                const std::vector<std::string>& listPositions) = 0;
    virtual std::string CreateArticleAboutGamescore(const Season* season, const GameScore& gameScore,
                                                    const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                                    const TreskoTeamStats& winnerStats,
                                                    const TreskoTeamStats& loserStats,
                                                    const PersonaCommentator& commentator, bool addPersonaMessage) = 0;
    // The season's stadium-awards article by that author (none: no author); the tourists' and the
    // museum's winners are none outside baseball. Stored without a feed post; returns its id.
    virtual std::string CreateArticleAboutStadiumAwards(const PersonaCommentator* commentator,
                                                        const StadiumMailFacts* bestAttendanceStadium,
                                                        const StadiumMailFacts* bestFoodStadium,
                                                        const StadiumMailFacts* bestShoppingStadium,
                                                        const StadiumMailFacts* bestFamilyValueStadium,
                                                        const StadiumMailFacts* bestTouristsValueStadium,
                                                        const StadiumMailFacts* bestMuseumStadium) = 0;
    // The ten best prospects (rating times a random factor) against the first teams' cities.
    virtual std::string CreateArticleAboutDraftProjections(const IStringProvider& stringProvider,
                                                           const PersonaCommentator& commentator,
                                                           const PlayerList& listProspects, const DraftClass* draftClass,
                                                           const TeamList& listSortedTeams) = 0;
    // An interview of the best prospect.
    virtual std::string CreateArticleForDraftFirstProspect(const PersonaCommentator& commentator,
                                                           const PlayerList& listProspects) = 0;
    // One numbered magazine issue; none when the issue is unknown or no sub-article came out.
    virtual std::optional<std::string> CreateArticleForMagazine(const Season* season, IPersonaEngine& personaEngine,
                                                                IPostmanEngine& postmanEngine, int32_t issue) = 0;
};

} // namespace VexoEngine20
