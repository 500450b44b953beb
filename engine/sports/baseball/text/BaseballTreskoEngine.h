#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/text/articles/BaseTreskoEngine.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;
class BaseballTeam;

// The baseball article writer: the feature articles (the all-star game, the power rankings, the
// position players and the defenders of the year) on the text library's writer. Each article is
// stored under a new id, returned for the inbox message that points to it. A template list with
// no sample is a fault of the data (std::runtime_error naming the list).
class BaseballTreskoEngine : public BaseTreskoEngine {
public:
    template <class P>
    using TeamAnd = Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<P>>;

    std::string GetArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                    const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                    const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                                    bool isPlayoffs, bool isInPlayoffsFinale, bool addPersonaMessage) override;
    std::string CreateArticleAboutGamescore(const Season* season, const GameScore& gameScore, const SportsTeam& winnerTeam,
                                            const SportsTeam& loserTeam, const TreskoTeamStats& winnerStats,
                                            const TreskoTeamStats& loserStats, const PersonaCommentator& commentator,
                                            bool addPersonaMessage) override;

    // The baseball game has two squads: this form writes nothing.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const std::vector<TeamPlayer>& listAllStarBatters,
                                              const std::vector<TeamPlayer>& listAllStarPitchers,
                                              const std::string& firstCoach, const std::string& secondCoach) override;
    // The young squad first, then the legends; the first batter of each squad is its captain.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const std::vector<TeamAnd<BaseballBatter>>& listOrvalentsAllStarBatters,
                                              const std::vector<TeamAnd<BaseballPitcher>>& listOrvalentsAllStarPitchers,
                                              const std::vector<TeamAnd<BaseballBatter>>& listLegendsAllStarBatters,
                                              const std::vector<TeamAnd<BaseballPitcher>>& listLegendsAllStarPitchers,
                                              const std::string& score, const std::string& winner,
                                              const std::string& legendsContestCity, const std::string& firstCoachName,
                                              const std::string& secondCoachName);
    // The ranking, first place first; it must not be empty (std::invalid_argument).
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator, const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const std::vector<TeamPlayer>& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions) override;
    std::string CreateArticleAboutDefendersOfYear(const PersonaCommentator& commentator,
                                                  const std::vector<TeamPlayer>& listPlayersAndTeams);
};

} // namespace VexoEngine20
