#pragma once
// The story that runs across the endless seasons of the baseball mode: a rival born of a heavy
// defeat, the plot and rival mails by day and chapter, the coach Brastow Vantrel and his veteran
// star, and the Ombrelia challenge. Stateless: the story lives in the user's profile and in the
// two teams' rivalry fields, saved with them by the caller.
#include <memory>
#include <string>

#include "engine/features/INeverendingEngine.h"

namespace VexoEngine20 {

class BaseballSeason;
class BaseballTeam;
class RandomEvent;
class WillEngine;
struct MinorTeamView;

class BaseballNeverendingEngine : public INeverendingEngine {
public:
    static inline const std::string OMBRELIA_NAME = "Ombrelia";
    static inline const std::string VANTREL_NAME = "Brastow Vantrel";
    static inline const std::string VANTREL_STAR_FIRST_NAME = "Milo";
    static inline const std::string VANTREL_STAR_FAMILY_NAME = "Tranchard";
    static inline const std::string DISABLED_RIVAL_NAME = "Pemmet";
    static inline const std::string PLOT_TAG = "The Long Game";
    static inline const std::string RIVAL_TAG = "The Rivalry";
    static inline const std::string OMBRELIA_TAG = "Visit Ombrelia";
    static constexpr int32_t VANTREL_CHAPTER = 6;
    static constexpr int32_t OMBRELIA_CHAPTER = 8;
    static constexpr int32_t OMBRELIA_GAMES = 10;
    static constexpr int32_t VANTREL_SECRETS_COUNT = 7;
    static constexpr double RIVAL_FIRST_MONEY_BONUS = 10.0;
    static constexpr double RIVAL_SECOND_MONEY_BONUS = 20.0;
    static constexpr int32_t VANTREL_DAY = 13;
    static constexpr int32_t OMBRELIA_RIVALRY_WINS = 150;
    static constexpr double RIVAL_POOR_BELOW = 300;

    void Init(std::shared_ptr<NeverendingData> data) override;
    // Baseball has no ballpark sponsor mail.
    void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>& team, IPostmanEngine& postmanEngine) override;
    bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& team,
                           const std::shared_ptr<SportsTeam>& rivalTeam, int32_t day, bool isPlayoffs,
                           IPostmanEngine& postmanEngine) override;
    void CreateNewRival(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& team,
                        const std::shared_ptr<SportsTeam>& rivalTeam, IPostmanEngine& postmanEngine) override;
    void OnSeasonFinished(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& coachTeam,
                          const std::shared_ptr<SportsTeam>& rivalTeam, bool hasWonCup, IPostmanEngine& postmanEngine) override;
    bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>& player) override;
    void DisableRivalry(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& rivalTeam) override;

    void OnOmbreliaGameEnded(PlayerProfile& player, SportsTeam& coachTeam, bool hasWon, IPostmanEngine& postmanEngine);
    std::shared_ptr<RandomEvent> GetRandomEvent(const PlayerProfile& playerProfile, const BaseballSeason& season,
                                                const SportsTeam& coachTeam, const MinorTeamView* minorTeam,
                                                WillEngine& willEngine);
    std::string GetOmbreliaFirstDialog(const SportsTeam& coachTeam) const;
    static bool HasStartedOmbreliaChapter(const PlayerProfile& player);
    static bool HasLostOmbreliaChapter(const PlayerProfile& player);
    static bool HasFinishedOmbreliaChapter(const PlayerProfile& player);
    static void RetryOmbreliaChapter(PlayerProfile& player);

private:
    const NeverendingData& Data() const;
    bool SendPlotMessages(PlayerProfile& player, const SportsTeam& team, int32_t day, IPostmanEngine& postmanEngine);
    void SendRivalMessageForDay(PlayerProfile& player, const SportsTeam& team, const SportsTeam* rivalTeam, int32_t day,
                                IPostmanEngine& postmanEngine);
    void StartVantrelChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, IPostmanEngine& postmanEngine);
    void OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, bool isPlayoffs,
                             IPostmanEngine& postmanEngine);
    void OnSeasonFinishedForVantrel(int32_t chapter, PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                    IPostmanEngine& postmanEngine);
    void StartOmbreliaChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, IPostmanEngine& postmanEngine);
    // A veteran of the stored rosters' free agents joins the rival; the cached rosters are dropped.
    static void GiveFreeAgentToRival(SportsTeam& rivalTeam, bool best, int contractYears);

    std::shared_ptr<NeverendingData> neverendingData;
};

} // namespace VexoEngine20
