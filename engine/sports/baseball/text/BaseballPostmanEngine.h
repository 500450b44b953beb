/*
 * Declares the mail engine that adds baseball's own mails to the inherited sending machinery. Init
 * has to run before the template-based mails can go out, since it loads the data they draw from.
 * The public methods choose the templates and players, and the private helpers fill in the text
 * for morale, contest and ranking mails.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/text/inbox/BasePostmanEngine.h"

namespace VexoEngine20 {

// Forward declarations suffice because the header uses these types only by reference or inside
// shared_ptr; the source file includes the full definitions.
class BaseballBatter;
class BaseballPitcher;
class BaseballSeason;
class BaseballTeam;

// The baseball inbox: the generic mails of the base engine plus the ones that need to know
// batters from pitchers (morale, free agency, projections, races, contests, world rankings).
class BaseballPostmanEngine : public BasePostmanEngine {
public:
    static inline const std::string POSTMAN_RESOURCE = "Data/postman";
    // Both limits are exclusive: a morale of 19 counts as angry and 81 as happy, while 20 and 80
    // themselves trigger neither mail.
    static constexpr int MORALE_ANGRY_BELOW = 20;
    static constexpr int MORALE_HAPPY_ABOVE = 80;
    // A world ranking needs more players than this.
    static constexpr size_t WORLD_RANKING_MIN_PLAYERS = 5;

    using BatterTeam = Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<BaseballBatter>>;
    using PitcherTeam = Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<BaseballPitcher>>;

    void Init() override;
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents);
    void SendHappyPlayerMessage(const SportsTeam& team);
    void SendAngryPlayerMessage(const SportsTeam& team);
    void SendDefendersOfYearMessage(const std::string& articleId);
    void SendMpMessage();
    // Sorts the season's teams and passes them to the base overload. Declaring this name would
    // hide that overload from callers, so the using line below brings it back.
    void SendYearProjectionsMessage(const BaseballSeason& season, const std::string& coachTeamId);
    using BasePostmanEngine::SendYearProjectionsMessage;
    void AddMvpRaceBatterMessage(const std::vector<BatterTeam>& listCandidates);
    void AddMvpRacePitcherMessage(const std::vector<PitcherTeam>& listCandidates);
    void AddPowerContestMessage(const std::vector<std::shared_ptr<BaseballBatter>>& listCandidates,
                                const BaseballBatter& winner, const BaseballTeam& winnerTeam);
    void AddPitchingContestMessage(const std::vector<std::shared_ptr<BaseballPitcher>>& listCandidates,
                                   const BaseballPitcher& winner, const BaseballTeam& winnerTeam);
    // The list is expected in ranking order, best first, as positions become the printed ranks.
    void SendBestPitchersWorldRankingMessage(const BaseballSeason& season,
                                             const std::vector<std::shared_ptr<BaseballPitcher>>& listEligiblePitchers);
    void SendBestBattersWorldRankingMessage(const BaseballSeason& season,
                                            const std::vector<std::shared_ptr<BaseballBatter>>& listEligibleBatters);

protected:
    // A batter's field position, "SP" or "RP" for a pitcher.
    std::string GetPositionLetter(const SportsPlayer& player) const override;

private:
    void SendMoraleMessage(const SportsTeam& team, const SportsPlayer& player, const MessageList& templates);
    // Candidates must be non-null, and their positions decide which numbered token each one fills.
    void SendContestMessage(const MessageList& templates, const std::vector<const SportsPlayer*>& candidates,
                            const SportsPlayer& winner, const BaseballTeam& winnerTeam);
    void SendWorldRanking(const BaseballSeason& season, const MessageList& templates,
                          const std::vector<const SportsPlayer*>& players);
};

} // namespace VexoEngine20
