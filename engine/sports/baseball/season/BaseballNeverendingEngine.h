#pragma once
// The story that runs across the endless seasons of the baseball mode: the shared story
// (engine/features/neverending) with baseball's antagonist, the coach Brastow Vantrel and his
// veteran star, and the Ombrelia challenge after him.
#include <memory>
#include <string>

#include "engine/features/neverending/NeverendingStoryEngine.h"

namespace VexoEngine20 {

class BaseballSeason;
class BaseballTeam;
class RandomEvent;
class WillEngine;
struct MinorTeamView;

class BaseballNeverendingEngine : public NeverendingStoryEngine {
public:
    static inline const std::string OMBRELIA_NAME = "Ombrelia";
    static inline const std::string VANTREL_NAME = "Brastow Vantrel";
    static inline const std::string VANTREL_STAR_FIRST_NAME = "Milo";
    static inline const std::string VANTREL_STAR_FAMILY_NAME = "Tranchard";
    static inline const std::string OMBRELIA_TAG = "Visit Ombrelia";
    static constexpr int32_t OMBRELIA_CHAPTER = 8;
    static constexpr int32_t OMBRELIA_GAMES = 10;
    static constexpr int32_t OMBRELIA_RIVALRY_WINS = 150;

    void OnOmbreliaGameEnded(PlayerProfile& player, SportsTeam& coachTeam, bool hasWon, IPostmanEngine& postmanEngine);
    std::shared_ptr<RandomEvent> GetRandomEvent(const PlayerProfile& playerProfile, const BaseballSeason& season,
                                                const SportsTeam& coachTeam, const MinorTeamView* minorTeam,
                                                WillEngine& willEngine);
    std::string GetOmbreliaFirstDialog(const SportsTeam& coachTeam) const;
    static bool HasStartedOmbreliaChapter(const PlayerProfile& player);
    static bool HasLostOmbreliaChapter(const PlayerProfile& player);
    static bool HasFinishedOmbreliaChapter(const PlayerProfile& player);
    static void RetryOmbreliaChapter(PlayerProfile& player);

protected:
    const std::string& AntagonistName() const override { return VANTREL_NAME; }
    // A veteran of the stored rosters' free agents joins the rival; the cached rosters are dropped.
    void GiveFreeAgentToRival(SportsTeam& rivalTeam, bool star, int contractYears) override;
    void OnSecretUnlocked(SportsTeam& coachTeam, IPostmanEngine& postmanEngine) override;
    // Unless beaten, the antagonist is paid up to the coach's money; then, beaten or after enough
    // rivalry wins, the Ombrelia chapter opens.
    void OnAntagonistYearEnded(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                               IPostmanEngine& postmanEngine) override;

private:
    void StartOmbreliaChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, IPostmanEngine& postmanEngine);
};

} // namespace VexoEngine20
