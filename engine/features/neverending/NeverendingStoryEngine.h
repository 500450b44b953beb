#pragma once
// The endless-season story the sports tell alike: a rival born of a heavy defeat, plot and rival
// mails by day and chapter, the chapter ladder of cups and titles in a row, and from chapter 6 an
// antagonist who takes over the rival team, grows stronger when the user loses to her or him,
// taunts, and gives story secrets away when beaten. A sport's engine derives from it and names its
// antagonist and how a free agent of its stored rosters joins the rival. Stateless: the story
// lives in the user's profile and in the two teams' rivalry fields, saved with them by the caller.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/features/INeverendingEngine.h"

namespace VexoEngine20 {

class VerbatimValues;

class NeverendingStoryEngine : public INeverendingEngine {
public:
    static inline const std::string DISABLED_RIVAL_NAME = "Pemmet";
    static inline const std::string PLOT_TAG = "The Long Game";
    static inline const std::string RIVAL_TAG = "The Rivalry";
    static constexpr int32_t VANTREL_CHAPTER = 6;
    static constexpr int32_t VANTREL_SECRETS_COUNT = 7;
    static constexpr double RIVAL_FIRST_MONEY_BONUS = 10.0;
    static constexpr double RIVAL_SECOND_MONEY_BONUS = 20.0;
    static constexpr int32_t VANTREL_DAY = 13;
    static constexpr double RIVAL_POOR_BELOW = 300;
    static constexpr int32_t STAR_CONTRACT_YEARS = 8;
    static constexpr int32_t RECRUIT_CONTRACT_YEARS = 5;

    void Init(std::shared_ptr<NeverendingData> data) override;
    // No sport of the story has a ballpark sponsor mail.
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

protected:
    // The rival team's coach once the antagonist has arrived.
    virtual const std::string& AntagonistName() const = 0;
    // A free agent of the sport's stored rosters joins the rival with a contract of `years` at 0:
    // the best one as the antagonist's legendary star, or a random one. The stored rosters are
    // dropped after, so the changed record is not handed out again.
    virtual void GiveFreeAgentToRival(SportsTeam& rivalTeam, bool star, int contractYears) = 0;
    // A story secret was unlocked by a win over the antagonist.
    virtual void OnSecretUnlocked(SportsTeam& coachTeam, IPostmanEngine& postmanEngine);
    // The season end of the antagonist's later years (chapter 7 on): unless beaten, the rival
    // receives the difference when the coach's team has more money.
    virtual void OnAntagonistYearEnded(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                       IPostmanEngine& postmanEngine);

    const NeverendingData& Data() const;
    // COACH, RIVAL, TEAM and CITY of the rival wording; names stay as written.
    static std::string RivalGrammar(const std::string& message, const SportsTeam& team, const SportsTeam& rivalTeam,
                                    VerbatimValues& values);
    // The first entry of a list the story needs; an empty one is an error naming it.
    template <class List>
    static const auto& FirstOf(const List& list, const char* name);

private:
    bool SendPlotMessages(PlayerProfile& player, const SportsTeam& team, int32_t day, IPostmanEngine& postmanEngine);
    void SendRivalMessageForDay(PlayerProfile& player, const SportsTeam& team, const SportsTeam* rivalTeam, int32_t day,
                                IPostmanEngine& postmanEngine);
    void StartVantrelChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, IPostmanEngine& postmanEngine);
    void OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, bool isPlayoffs,
                             IPostmanEngine& postmanEngine);
    void OnSeasonFinishedForVantrel(int32_t chapter, PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                    IPostmanEngine& postmanEngine);

    std::shared_ptr<NeverendingData> neverendingData;
};

template <class List>
const auto& NeverendingStoryEngine::FirstOf(const List& list, const char* name) {
    if (list.empty() || !list.front()) throw std::runtime_error(std::string("the endless-season story has no entry in ") + name);
    return *list.front();
}

} // namespace VexoEngine20
