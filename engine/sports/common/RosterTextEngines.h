#pragma once
// The inbox mails and news articles that read clubs' rosters the same way in the sports that have
// them (the morale mails, the free-agency opening, the year's projections, the power rankings, the
// all-star game and the players of the year): each sport's engines derive from these and say which
// clubs and players are its own.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/articles/BaseTreskoEngine.h"
#include "engine/text/inbox/BasePostmanEngine.h"

namespace VexoEngine20 {

class RosterPostmanEngine : public BasePostmanEngine {
public:
    static inline const std::string POSTMAN_RESOURCE = "Data/postman";
    static constexpr int MORALE_ANGRY_BELOW = 20;
    static constexpr int MORALE_HAPPY_ABOVE = 80;

    void Init() override;
    // Signed by the first player of the roster below 20 morale; none, no mail.
    void SendAngryPlayerMessage(const SportsTeam& team);
    // Signed by a random player above 80 morale; none, no mail.
    void SendHappyPlayerMessage(const SportsTeam& team);
    // The template's text, then one line per player of this sport in the list.
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents);
    // The clubs by projected wins, highest first (equal values keep the league's order).
    template <class Team>
    void SendYearProjectionsMessage(const std::vector<std::shared_ptr<Team>>& listTeams, const std::string& coachTeamId) {
        // Each projection is worked out once, not at every comparison.
        std::vector<std::pair<int, std::shared_ptr<Team>>> keyed;
        for (const auto& team : listTeams)
            if (team) keyed.emplace_back(team->GetProjectedWins(), team);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        TeamList teams;
        for (const auto& entry : keyed) teams.push_back(entry.second);
        BasePostmanEngine::SendYearProjectionsMessage(teams, coachTeamId);
    }
    using BasePostmanEngine::SendYearProjectionsMessage;

protected:
    virtual bool IsOwnTeam(const SportsTeam& team) const = 0;
    virtual bool IsOwnPlayer(const SportsPlayer& player) const = 0;

private:
    void SendMoraleMessage(const SportsTeam& team, const SportsPlayer& player, const MessageList& templates);
};

// Power rankings, the all-star game (each side's score drawn from the sport's range) and the
// players of the year by position. Game reports are the sport's own: these refuse them.
class RosterTreskoEngine : public BaseTreskoEngine {
public:
    RosterTreskoEngine(std::string sportName, int32_t allStarMinScore, int32_t allStarMaxScore)
        : sportName(std::move(sportName)), allStarMinScore(allStarMinScore), allStarMaxScore(allStarMaxScore) {}

    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator, const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;
    // Each pair is a club and one of its players; the first of each list captains his side.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const std::vector<TeamPlayer>& listWestAllStarPlayers,
                                              const std::vector<TeamPlayer>& listEastAllStarPlayers,
                                              const std::string& firstCoach, const std::string& secondCoach) override;
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const std::vector<TeamPlayer>& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions) override;
    std::string CreateArticleAboutGamescore(const Season* season, const GameScore& gameScore,
                                            const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                            const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                                            const PersonaCommentator& commentator, bool addPersonaMessage) override;
    std::string GetArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                    const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                    const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                                    bool isPlayoffs, bool isInPlayoffsFinale, bool addPersonaMessage) override;

protected:
    // The player's position in the sport's list of positions; -1 when he is none of its players.
    virtual int32_t PositionOf(const SportsPlayer& player) const = 0;

private:
    std::string sportName;
    int32_t allStarMinScore;
    int32_t allStarMaxScore;
};

} // namespace VexoEngine20
