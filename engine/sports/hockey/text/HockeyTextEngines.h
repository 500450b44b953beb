#pragma once
// Hockey's members of the text-engine family: the inbox, the feed, the articles and the
// endless-season story (which hockey does not tell).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/features/INeverendingEngine.h"
#include "engine/sports/common/RosterTextEngines.h"
#include "engine/text/feed/BasePersonaEngine.h"

namespace VexoEngine20 {

class HockeyGameScore;
class HockeySeason;

// The roster mails on hockey clubs, and the year's projections of a hockey season.
class HockeyPostmanEngine : public RosterPostmanEngine {
public:
    void SendYearProjectionsMessage(const HockeySeason& season, const std::string& coachTeamId);
    using RosterPostmanEngine::SendYearProjectionsMessage;

protected:
    bool IsOwnTeam(const SportsTeam& team) const override;
    bool IsOwnPlayer(const SportsPlayer& player) const override;
};

// The league's shared feed templates; the posts are the base's, plus those after a game.
class HockeyPersonaEngine : public BasePersonaEngine {
public:
    static inline const std::string PERSONA_RESOURCE = "Data/persona";
    void Init() override;

    // After a game of the user's club: two fan posts each followed by an interview, the end
    // summary and, outside the playoffs, the club's own post; then the feed is saved. A tied
    // score counts the away club as the winner.
    void GenerateMessagesForGame(const IStringProvider& stringProvider, const HockeyGameScore& gameScore, const SportsTeam& homeTeam,
                                 const SportsTeam& awayTeam, bool isPlayoffs, const std::string& playerTeamId);
};

// Power rankings and the all-star game (each side scoring 2 to 6); hockey writes no game reports.
class HockeyTreskoEngine : public RosterTreskoEngine {
public:
    static constexpr int32_t ALL_STAR_MIN_SCORE = 2;
    static constexpr int32_t ALL_STAR_MAX_SCORE = 6;
    HockeyTreskoEngine() : RosterTreskoEngine("hockey", ALL_STAR_MIN_SCORE, ALL_STAR_MAX_SCORE) {}

protected:
    int32_t PositionOf(const SportsPlayer& player) const override;
};

// Hockey has no endless-season story: no rival, no sponsor, no chapter.
class HockeyNeverendingEngine final : public INeverendingEngine {
public:
    void Init(std::shared_ptr<NeverendingData>) override {}
    void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) override {}
    bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                           int32_t, bool, IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                        IPostmanEngine&) override {}
    void OnSeasonFinished(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                          bool, IPostmanEngine&) override {}
    bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>&) override { return false; }
    void DisableRivalry(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&) override {}
};

// Fills the hockey row of the container's text generators.
void RegisterHockeyTextGenerators();

} // namespace VexoEngine20
