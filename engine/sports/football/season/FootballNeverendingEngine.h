#pragma once
// The story that runs across the endless seasons of the football mode: a rival born of a heavy
// defeat, the plot and rival mails by day and chapter, and the coach Tobbin Vantrel with his
// veteran star. Stateless: the story lives in the user's profile and in the two teams' rivalry
// fields, saved with them by the caller.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/features/INeverendingEngine.h"

namespace VexoEngine20 {

class NeverendingData;

class FootballNeverendingEngine : public INeverendingEngine {
public:
    static inline const std::string VANTREL_NAME = "Tobbin Vantrel";
    static inline const std::string VANTREL_STAR_NAME = "Halvorn Tamwick";
    static inline const std::string DISABLED_RIVAL_NAME = "Pemmet";
    static inline const std::string PLOT_TAG = "The Long Game";
    static inline const std::string RIVAL_TAG = "The Rivalry";
    static inline const std::string FREE_AGENTS_KEY = "Free Agents";
    static constexpr int32_t VANTREL_CHAPTER = 6;
    static constexpr int32_t VANTREL_DAY = 13;
    static constexpr int32_t VANTREL_SECRETS_COUNT = 7;
    static constexpr double RIVAL_FIRST_MONEY_BONUS = 10.0;
    static constexpr double RIVAL_SECOND_MONEY_BONUS = 20.0;
    static constexpr double RIVAL_POOR_BELOW = 300;

    void Init(std::shared_ptr<NeverendingData> data) override;
    // Football has no ballpark sponsor mail.
    void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) override {}
    // Today's plot mail, today's rival mail, then the Vantrel chapter's arrival (day 13 of chapter 5)
    // or, from chapter 6, the rivalry game just played. True when the plot mail offers a reward.
    bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& team,
                           const std::shared_ptr<SportsTeam>& rivalTeam, int32_t day, bool isPlayoffs, IPostmanEngine& postmanEngine) override;
    void CreateNewRival(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& team,
                        const std::shared_ptr<SportsTeam>& rivalTeam, IPostmanEngine& postmanEngine) override;
    // The chapter moves on with the season's titles; chapters 6 and 7 have their own season end.
    void OnSeasonFinished(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& coachTeam,
                          const std::shared_ptr<SportsTeam>& rivalTeam, bool hasWonCup, IPostmanEngine& postmanEngine) override;
    bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>& player) override;
    void DisableRivalry(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& rivalTeam) override;

private:
    const NeverendingData& Data() const;
    void StartVantrelChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, IPostmanEngine& postmanEngine);
    void OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, bool isPlayoffs, IPostmanEngine& postmanEngine);
    // A player of the prepared free agents joins the rival: the best as the veteran star, else a
    // random one; nothing without prepared free agents.
    static void GiveFreeAgentToRival(SportsTeam& rivalTeam, bool best, int contractYears);

    std::shared_ptr<NeverendingData> neverendingData;
};

} // namespace VexoEngine20
