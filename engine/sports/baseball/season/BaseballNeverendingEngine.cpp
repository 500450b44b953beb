/*
 * Drives baseball's part of the endless story: it arms the rival with a veteran, closes each
 * antagonist year and runs the Ombrelia challenge from its opening mail to its result. The state
 * lives in the player's profile, where the chapter number and the Ombrelia counters tell each
 * method how far the story has come. The year's end opens chapter 8; a won challenge moves on to
 * 9, while a lost one stays at 8 and can be retried.
 */
#include "engine/sports/baseball/season/BaseballNeverendingEngine.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsTeam.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

namespace {

constexpr int32_t OMBRELIA_FIRST_DAY = 11;
constexpr int32_t OMBRELIA_LAST_DAY = 75;

} // namespace

// A star is the free agent with the best career OPS, renamed and given a fixed age; otherwise a
// random free agent joins under his own name. When there are no free agents the rival gets nobody.
void BaseballNeverendingEngine::GiveFreeAgentToRival(SportsTeam& rivalTeam, bool star, int contractYears) {
    const bool best = star;
    const auto rosters = BaseballExistingPlayers::GetExistingBatters();
    const auto* freeAgents = rosters ? rosters->find(BaseballExistingPlayers::FREE_AGENTS_KEY) : nullptr;
    std::shared_ptr<BaseballBatter> chosen;
    if (freeAgents && !freeAgents->empty()) {
        if (best) {
            // An equal OPS keeps the earlier batter, and null entries are passed over.
            for (const auto& b : *freeAgents)
                if (b && (!chosen || b->CareerOps() > chosen->CareerOps())) chosen = b;
        } else {
            chosen = RandomExtension::GetRandomElementOfList(*freeAgents);
        }
    }
    // The stored rosters are shared: the rival gets a copy of his own.
    if (chosen) {
        auto player = Platform::DeepClone(*chosen);
        // The clone starts with the stored player's Id, so it needs a fresh one to be told apart
        // from him.
        player->Id = RandomExtension::GenerateId();
        if (best) {
            // The star's whole name is also his unique id.
            player->FirstName = VANTREL_STAR_FIRST_NAME;
            player->Name = VANTREL_STAR_FAMILY_NAME;
            player->UniqueId = VANTREL_STAR_FIRST_NAME + " " + VANTREL_STAR_FAMILY_NAME;
            player->Age = 38;
            player->Gender = Npc::GENDER_MALE;
        }
        player->CurrentContract = std::make_shared<SportsContract>(contractYears, 0, false, false);
        rivalTeam.AddNewPlayer(player, false);
    }
    // Must follow the last use of freeAgents, which points into the rosters fetched above. It runs
    // even when nobody joined.
    BaseballExistingPlayers::ResetExistingBatters();
}

void BaseballNeverendingEngine::OnSecretUnlocked(SportsTeam& coachTeam, IPostmanEngine& postmanEngine) {
    postmanEngine.SendUnlockedSecretMessage(coachTeam);
}

void BaseballNeverendingEngine::OnAntagonistYearEnded(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                      IPostmanEngine& postmanEngine) {
    if (!player.IsVantrelBeaten) {
        // Only a poorer rival is paid: with 500 for the coach and 300 for the rival the bonus is
        // 200, which makes them level.
        if (coachTeam.TeamMoney() > rivalTeam.TeamMoney()) rivalTeam.AddMoneyBonus(coachTeam.TeamMoney() - rivalTeam.TeamMoney());
        // The limit itself is not enough: 150 wins return here, 151 open the chapter. A beaten
        // antagonist skips both this test and the payment.
        if (coachTeam.RivalryWins <= OMBRELIA_RIVALRY_WINS) return;
    }
    StartOmbreliaChapter(player, coachTeam, rivalTeam, postmanEngine);
}

void BaseballNeverendingEngine::StartOmbreliaChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                     IPostmanEngine& postmanEngine) {
    const auto& first = FirstOf(Data().ListOmbreliaStartMessages, "ListOmbreliaStartMessages");
    player.StartNewChapter(OMBRELIA_CHAPTER);
    VerbatimValues values;
    // The values used while building the text travel with the mail, so the same object must go to
    // both calls.
    const std::string text = RivalGrammar(first.message, coachTeam, rivalTeam, values);
    postmanEngine.SendGenericMessage(OMBRELIA_NAME, first.subject, text, OMBRELIA_TAG, false, values);
    rivalTeam.AddMoneyBonus(RIVAL_FIRST_MONEY_BONUS);
}

void BaseballNeverendingEngine::OnOmbreliaGameEnded(PlayerProfile& player, SportsTeam& coachTeam, bool hasWon,
                                                    IPostmanEngine& postmanEngine) {
    // The result is recorded first because the counters read below have to include this game.
    player.OnOmbreliaGameEnded(hasWon);
    if (player.GetOmbreliaGamesPlayed() < OMBRELIA_GAMES) return;
    // A strict majority is needed: 6 to 4 wins, 5 to 5 gets the loss mail and no training points.
    if (player.OmbreliaWins > player.OmbreliaLoses) {
        player.StartNewChapter(OMBRELIA_CHAPTER + 1);
        coachTeam.AddTrainingPoints(Data().OmbreliaTrainingPointsReward);
        postmanEngine.SendOmbreliaWinMessage(coachTeam);
    } else {
        postmanEngine.SendOmbreliaLossMessage(coachTeam);
    }
}

std::shared_ptr<RandomEvent> BaseballNeverendingEngine::GetRandomEvent(const PlayerProfile& playerProfile, const BaseballSeason& season,
                                                                       const SportsTeam& coachTeam, const MinorTeamView* minorTeam,
                                                                       WillEngine& willEngine) {
    // Events belong to a running, accepted challenge: chapter 8, fewer than 10 games played, and a
    // day from 11 to 75, both included.
    if (playerProfile.CurrentChapter != OMBRELIA_CHAPTER || playerProfile.GetOmbreliaGamesPlayed() >= OMBRELIA_GAMES ||
        !playerProfile.HasAcceptedToPlayOmbrelia || season.CurrentDay < OMBRELIA_FIRST_DAY || season.CurrentDay > OMBRELIA_LAST_DAY)
        return nullptr;
    const auto& data = Data();
    if (!data.OmbreliaRandomEvents) return nullptr;
    return data.OmbreliaRandomEvents->GetRandomEvent(playerProfile, season, coachTeam, minorTeam, willEngine,
                                                     data.OmbreliaChallengeProbability);
}

std::string BaseballNeverendingEngine::GetOmbreliaFirstDialog(const SportsTeam& coachTeam) const {
    VerbatimValues values;
    // Each replacement works on the previous result, and one VerbatimValues serves all of them
    // until ResolveMarkup finishes the text. A team without a best player puts an empty name in
    // the dialog.
    std::string text = values.Replace(Data().OmbreliaFirstDialog, "COACH", coachTeam.CoachName);
    text = values.Replace(text, "TEAM", coachTeam.teamCompleteName());
    const auto best = coachTeam.GetBestPlayer();
    return values.ResolveMarkup(values.Replace(text, "PLAYER", best ? best->Name : std::string()));
}

// Chapter 7 is the last before Ombrelia, so this stays true during the challenge and after it.
bool BaseballNeverendingEngine::HasStartedOmbreliaChapter(const PlayerProfile& player) { return player.CurrentChapter > 7; }

bool BaseballNeverendingEngine::HasLostOmbreliaChapter(const PlayerProfile& player) {
    // A tie counts as lost, in step with the strict majority in OnOmbreliaGameEnded.
    return player.CurrentChapter == OMBRELIA_CHAPTER && player.GetOmbreliaGamesPlayed() >= OMBRELIA_GAMES &&
           player.OmbreliaLoses >= player.OmbreliaWins;
}

bool BaseballNeverendingEngine::HasFinishedOmbreliaChapter(const PlayerProfile& player) {
    return player.CurrentChapter > OMBRELIA_CHAPTER || HasLostOmbreliaChapter(player);
}

void BaseballNeverendingEngine::RetryOmbreliaChapter(PlayerProfile& player) {
    // The guard keeps a running or won challenge from being restarted.
    if (HasLostOmbreliaChapter(player)) player.RetryOmbreliaChapter();
}

} // namespace VexoEngine20
