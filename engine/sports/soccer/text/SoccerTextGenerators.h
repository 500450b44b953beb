#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/features/INeverendingEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"

namespace VexoEngine20 {

class SoccerGameScore;
class SoccerTeam;

// The soccer feed: the base's posts from "Data/persona", the posts after a match (a draw gets its
// own summary and nothing else) and the transfer post.
class SoccerPersonaEngine : public BasePersonaEngine {
public:
    static inline const std::string PERSONA_RESOURCE = "Data/persona";
    void Init() override;

    // The fans' posts and interviews of a decided match, its summary and, outside the playoffs,
    // the user's team's post; a draw posts its summary only. The feed is saved.
    void GenerateMessagesForGame(const IStringProvider& stringProvider, const SoccerGameScore& gameScore, const SoccerTeam& homeTeam,
                                 const SoccerTeam& visitorTeam, bool isInPlayoffs, const std::string& coachTeamId, int fanMessagesCount);
    // A journalist's post of a transfer: the players sent and the money, one decimal.
    void AddSoccerTradeMessage(const SportsTeam& sendingTeam, const SportsTeam& receivingTeam, const std::vector<std::string>& listSentPlayers,
                               double money);

private:
    void AddTiedGameSummary(const PersonaData& data, const std::string& homeTeamName, const std::string& visitorTeamName, int32_t highScore,
                            int32_t lowScore);
};

// Soccer tells no endless-season story: every event is let pass.
class SoccerNeverendingEngine : public INeverendingEngine {
public:
    void Init(std::shared_ptr<NeverendingData>) override {}
    void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) override {}
    bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                           int32_t, bool, IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                        IPostmanEngine&) override {}
    void OnSeasonFinished(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&, bool,
                          IPostmanEngine&) override {}
    bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>&) override { return false; }
    void DisableRivalry(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&) override {}
};

// Fills the core container's soccer row of text generators.
void RegisterSoccerTextGenerators();

} // namespace VexoEngine20
