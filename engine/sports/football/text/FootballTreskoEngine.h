#pragma once
#include <string>
#include <vector>

#include "engine/text/articles/BaseTreskoEngine.h"

namespace VexoEngine20 {

// The football article writer: power rankings, the all-star game and the players of the year by
// position. Football writes no game reports: asking for one is a logic error.
class FootballTreskoEngine : public BaseTreskoEngine {
public:
    static constexpr int32_t ALL_STAR_MIN_SCORE = 3;
    static constexpr int32_t ALL_STAR_MAX_SCORE = 40;

    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator, const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;
    // Each pair is a team and one of its players; the first of each list captains his side.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator, const std::vector<TeamPlayer>& listWestAllStarPlayers,
                                              const std::vector<TeamPlayer>& listEastAllStarPlayers, const std::string& firstCoach,
                                              const std::string& secondCoach) override;
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const std::vector<TeamPlayer>& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions) override;
    std::string CreateArticleAboutGamescore(const Season* season, const GameScore& gameScore, const SportsTeam& winnerTeam,
                                            const SportsTeam& loserTeam, const TreskoTeamStats& winnerStats,
                                            const TreskoTeamStats& loserStats, const PersonaCommentator& commentator,
                                            bool addPersonaMessage) override;
    std::string GetArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore, const SportsTeam& winnerTeam,
                                    const SportsTeam& loserTeam, const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                                    bool isPlayoffs, bool isInPlayoffsFinale, bool addPersonaMessage) override;
};

} // namespace VexoEngine20
