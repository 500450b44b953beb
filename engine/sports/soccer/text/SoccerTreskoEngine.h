#pragma once
#include <string>
#include <vector>

#include "engine/text/articles/BaseTreskoEngine.h"

namespace VexoEngine20 {

// The soccer article writer: power rankings with each team's move, the players of the year and
// the legends contest. Soccer writes no game reports.
class SoccerTreskoEngine : public BaseTreskoEngine {
public:
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator, const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator, const std::vector<TeamPlayer>& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions) override;
    // The young squad replaces "WEST", the veterans "EAST".
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator, const std::vector<TeamPlayer>& listWestAllStarPlayers,
                                              const std::vector<TeamPlayer>& listEastAllStarPlayers, const std::string& score,
                                              const std::string& winner, const std::string& legendsContestCity,
                                              const std::string& firstCoachName, const std::string& secondCoachName);
    // The generic all-star article is empty in soccer; soccer writes no game reports (a logic error).
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator&, const std::vector<TeamPlayer>&, const std::vector<TeamPlayer>&,
                                              const std::string&, const std::string&) override {
        return {};
    }
    std::string CreateArticleAboutGamescore(const Season* season, const GameScore& gameScore, const SportsTeam& winnerTeam,
                                            const SportsTeam& loserTeam, const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                                            const PersonaCommentator& commentator, bool addPersonaMessage) override;
    std::string GetArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore, const SportsTeam& winnerTeam,
                                    const SportsTeam& loserTeam, const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                                    bool isPlayoffs, bool isInPlayoffsFinale, bool addPersonaMessage) override;
    // The move of a power ranking: "=", "+2", "-2"; empty without a previous ranking.
    static std::string RankingMove(int previous, int rank);
};

} // namespace VexoEngine20
