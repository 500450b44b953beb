/*
 * Plays a baseball game one plate appearance at a time and writes the results to the players'
 * records. PlayNextPitch drives it: a possible steal comes first, then the outcome is drawn, and
 * ManageRuns or the out handling moves runners, logs events and brings up the next batter.
 * StartNextTurn swaps the sides and raises a flag once the game is decided, which PlayNextPitch
 * answers with ClosingGame. These steps share the current batter and pitcher, the three base ids,
 * the outs and the turn, where 0 means the home side bats.
 */
#include "engine/sports/baseball/game/BaseballGame.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/core/RandomExtension.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/system/RandomSource.h"

namespace VexoEngine20 {

namespace {

// A roll at or above this value rules out a steal before the runner is even looked up.
constexpr int STEAL_ATTEMPT_ROLL = 90;
// A runner whose success rates fall short of the threshold still tries when a draw lands below
// this value.
constexpr double STEAL_WHIM_CHANCE = 0.05;
// The margin must be exceeded: a win by 11 enters the journal, a win by 10 does not.
constexpr int BIG_WIN_MARGIN = 10;
constexpr int GREAT_START_GAME_SCORE = 90;
// Starts scoring from 35 to 59 lie between the good and the poor limit and cause no reaction from
// the personalities.
constexpr int GOOD_START_GAME_SCORE = 60;
constexpr int POOR_START_GAME_SCORE = 34;
constexpr size_t HALF_INNING_EVENTS_RESERVE = 16;
constexpr size_t INNINGS_RESERVE = 12;

// A sacrifice counts as an out although a run scores on it. An error does not, since its batter
// reaches first base.
bool IsOut(int code) { return code == GameHit::OUT || code == GameHit::STRIKEOUT || code == GameHit::SACRIFICE; }

// A runner moves from one base to another; the base he leaves is free.
void MoveRunner(std::string& from, std::string& to) {
    // The swap lets both strings keep their storage. Whoever stood on the target base is lost with
    // the clear, so callers empty that base first.
    to.swap(from);
    from.clear();
}

// The blocks of play events no game holds any more, per thread (the last holder of a block may
// be another thread than the game's), a few of them kept for the next games.
template <class HitBlock>
class SpareHitBlocks {
public:
    static std::shared_ptr<HitBlock> Take() {
        HitBlock* block = nullptr;
        // The flag is tested before Mine() is touched, because the thread's spares object must not
        // be used after its destructor has run.
        if (!gone && !Mine().spares.empty()) {
            block = Mine().spares.back();
            Mine().spares.pop_back();
        } else {
            block = new HitBlock();
        }
        // The deleter runs on whichever thread drops the last reference, so a block can be taken
        // on one thread and end up among the spares of another. Its entries still hold their old
        // values when it is taken again.
        return std::shared_ptr<HitBlock>(block, [](HitBlock* b) { Give(b); });
    }

private:
    static constexpr size_t MAX_SPARES = 64;
    static void Give(HitBlock* block) {
        if (gone || Mine().spares.size() >= MAX_SPARES) {
            delete block;
            return;
        }
        Mine().spares.push_back(block);
    }
    static SpareHitBlocks& Mine() {
        thread_local SpareHitBlocks spares;
        return spares;
    }
    ~SpareHitBlocks() {
        gone = true;
        for (HitBlock* block : spares) delete block;
    }
    // Room for the full limit is reserved at once, so the push_back in Give does not allocate
    // while a shared_ptr is being released.
    SpareHitBlocks() { spares.reserve(MAX_SPARES); }
    std::vector<HitBlock*> spares;
    // Set once the thread's spares are destroyed: blocks released after that are deleted.
    static thread_local bool gone;
};
// A plain bool has no destructor, so it stays readable while the other objects of an ending thread
// are being destroyed.
template <class HitBlock>
thread_local bool SpareHitBlocks<HitBlock>::gone = false;

} // namespace

BaseballGame::BaseballGame()
    : homeBullpenManager(std::make_shared<BullpenManager>()),
      visitorBullpenManager(std::make_shared<BullpenManager>()), journal(&ChroniclerEngine::GetInstance()),
      personalities(&MornelEngine::GetInstance()) {}

// Leaves the bullpen managers empty because Visit fills them from the archive. The journal and the
// personalities are not part of the saved fields, so they are attached here.
BaseballGame::BaseballGame(Platform::LoadTag)
    : journal(&ChroniclerEngine::GetInstance()), personalities(&MornelEngine::GetInstance()) {}

BaseballGame::BaseballGame(TeamPtr homeTeam, TeamPtr visitorTeam) : BaseballGame() {
    // Room for the innings of nearly every game at once.
    homeHitResults.reserve(INNINGS_RESERVE);
    visitorHitResults.reserve(INNINGS_RESERVE);
    HomeTeam = std::move(homeTeam);
    VisitorTeam = std::move(visitorTeam);
    currentTurn = startTurn;
    currentPitcher = FirstStarter(*HomeTeam);
    if (!VisitorTeam->listBatters.empty()) {
        currentBatter = VisitorTeam->listBatters.front();
        currentBatter->IncreaseAtBat();
    }
    // Opens the log with the pitcher's arrival. Pitching events go into the batting side's
    // results, which is why closing a home pitcher reads visitorHitResults.
    if (currentPitcher) AddPitchResult(*currentPitcher);
}

// Lists the fields that are saved and loaded. The team sheets are left out because SheetOf takes
// them again on demand, and isClosingDue because PlayNextPitch has already acted on it before it
// returns. A new member that must survive a save needs a line here.
void BaseballGame::Visit(Platform::Archive& a) {
    a.Field("HomeTeam", HomeTeam);
    a.Field("VisitorTeam", VisitorTeam);
    a.Field("HomeTeamScore", HomeTeamScore);
    a.Field("VisitorTeamScore", VisitorTeamScore);
    a.Field("homeHitResults", homeHitResults);
    a.Field("visitorHitResults", visitorHitResults);
    a.Field("IsFinished", IsFinished);
    a.Field("shouldBalancePitching", shouldBalancePitching);
    a.Field("currentTurn", currentTurn);
    a.Field("startTurn", startTurn);
    a.Field("currentPitcher", currentPitcher);
    a.Field("currentBatter", currentBatter);
    a.Field("currentInning", currentInning);
    a.Field("numberOfOuts", numberOfOuts);
    a.Field("playerIdOnFirstBase", playerIdOnFirstBase);
    a.Field("playerIdOnSecondBase", playerIdOnSecondBase);
    a.Field("playerIdOnThirdBase", playerIdOnThirdBase);
    a.Field("GameConfig", GameConfig);
    a.Field("CoachTeamId", CoachTeamId);
    a.Field("LastBatter", LastBatter);
    a.Field("LastPitcher", LastPitcher);
    a.Field("IsUsingAutoBalanceV3", IsUsingAutoBalanceV3);
    a.Field("homeCurrentBatterIndex", homeCurrentBatterIndex);
    a.Field("visitorCurrentBatterIndex", visitorCurrentBatterIndex);
    a.Field("isHomeClosing", isHomeClosing);
    a.Field("isVisitorClosing", isVisitorClosing);
    a.Field("homeBullpenManager", homeBullpenManager);
    a.Field("visitorBullpenManager", visitorBullpenManager);
    a.Field("isEasyMode", isEasyMode);
    a.Field("runnersFromErrors", runnersFromErrors);
    a.Field("mapHomePinchHitReplacedAndReplacingId", mapHomePinchHitReplacedAndReplacingId);
    a.Field("mapVisitorPinchHitReplacedAndReplacingId", mapVisitorPinchHitReplacedAndReplacingId);
    a.Field("halfInningPlateAppearances", halfInningPlateAppearances);
    a.Field("homeStandInPitcher", homeStandInPitcher);
    a.Field("visitorStandInPitcher", visitorStandInPitcher);
}

// --- Readers --------------------------------------------------------------------------------

int BaseballGame::GetTeamScore(const std::string& teamId) const {
    // Any id other than the home team's gets the visitors' score, an unknown id included.
    return HomeTeam && teamId == HomeTeam->Id ? HomeTeamScore : VisitorTeamScore;
}

const BaseballGame::TeamPtr& BaseballGame::getPlayerTeam(const std::string& teamId) const {
    // Falls back to the visitors for any id that is not the home team's, so a caller that needs a
    // true match compares the id again, as CoachCallsForBullpen does.
    return HomeTeam && HomeTeam->Id == teamId ? HomeTeam : VisitorTeam;
}

bool BaseballGame::IsWalkoff() const {
    // The home side must be at bat, in the last regular inning or later, and ahead. The visitors
    // cannot end a game this way, since the home side still has its turn to answer.
    return currentTurn == 0 && currentInning >= BaseballGameConsts::INNINGS_PER_MATCH && HomeTeamScore > VisitorTeamScore;
}

// Tells whether the latest event of the current half-inning was a strikeout, or a play of the
// given type that brought in runs. Other plays match only through the runs logged after them: with
// DOUBLE, RUN, RUN the answer for DOUBLE is true, but with DOUBLE alone it is false.
bool BaseballGame::IsLastHitOfType(int hit) const {
    const InningHitResults& results = currentTurn != 0 ? visitorHitResults : homeHitResults;
    const GameHitList* list = results.find(currentInning);
    if (!list || list->empty()) return false;
    const int last = list->back()->result;
    if (hit == GameHit::STRIKEOUT && last == GameHit::STRIKEOUT) return true;
    if (last != GameHit::RUN) return false;
    // Runs are logged after the play that caused them, so the first entry going back that is not a
    // run is the cause.
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if ((*it)->result != GameHit::RUN) return (*it)->result == hit;
    return false;
}

bool BaseballGame::IsHome(const BaseballTeam& team) const {
    // The game's own two teams are told apart by which they are, any other team by its id.
    if (&team == HomeTeam.get()) return true;
    if (&team == VisitorTeam.get()) return false;
    return HomeTeam && team.Id == HomeTeam->Id;
}

BullpenManager& BaseballGame::GetBullpenManager(const BaseballTeam& team) {
    return IsHome(team) ? *homeBullpenManager : *visitorBullpenManager;
}

BullpenManager& BaseballGame::CurrentBullpen() { return GetBullpenManager(*CurrentTeamPitch()); }

// Keys are the ids of the batters taken out, values the ids of those who came in for them.
BaseballGame::PinchHitMap& BaseballGame::PinchHitMapOf(const BaseballTeam& team) {
    return IsHome(team) ? mapHomePinchHitReplacedAndReplacingId : mapVisitorPinchHitReplacedAndReplacingId;
}

// Returns a reference to the side's slot, so that FirstStarter can fill it on first use and find
// the same pitcher again later.
BaseballGame::PitcherPtr& BaseballGame::StandInOf(const BaseballTeam& team) {
    return IsHome(team) ? homeStandInPitcher : visitorStandInPitcher;
}

bool BaseballGame::IsUserTeam(const BaseballTeam& team) const {
    return GameConfig && !GameConfig->IsMpMode && GameConfig->UserTeamId == team.Id;
}

// Takes a team's defense rating, fielders, first starter and relievers once and reuses them for
// the rest of the game. Changes to the team stay invisible here until the taken flag is cleared,
// as ReplacePinchHitter does after changing the lineup.
const BaseballGame::TeamSheet& BaseballGame::SheetOf(const BaseballTeam& team) {
    TeamSheet& sheet = IsHome(team) ? homeSheet : visitorSheet;
    if (sheet.taken) return sheet;
    sheet.defenseRating = team.TeamDefenseRating();
    sheet.fielders.clear();
    // The designated hitter does not field, so he is left out of those who can commit an error.
    for (const auto& b : team.BattingLineup())
        if (b && b->currentPosition != BaseballBatter::DH_POSITION) sheet.fielders.push_back(b);
    sheet.firstStarter = FirstStarter(team);
    sheet.relievers = team.ListRelievers();
    sheet.taken = true;
    return sheet;
}

// --- Recording ------------------------------------------------------------------------------

void BaseballGame::AddHitResult(int code, const std::string& playerId, const BaseballBatter* errorFielder,
                                bool isCaughtStealing) {
    std::shared_ptr<GameHit> hit = hitBlocks.Next();
    // A spare entry holds an old event: every field is written.
    hit->hitterId = playerId;
    hit->result = code;
    if (errorFielder)
        hit->errorName = errorFielder->Name;
    else
        hit->errorName.clear();
    hit->IsCaughtStealing = isCaughtStealing;

    // Innings are recorded in order: the current one is nearly always the last entry.
    InningHitResults& results = AtBatResults();
    GameHitList* list = nullptr;
    if (!results.empty()) {
        auto& last = results.entry(results.size() - 1);
        if (last.first == currentInning) list = &last.second;
    }
    if (!list) {
        // Creates the entry for this inning on its first event; later events of the half-inning
        // find it through the check above.
        list = &results[currentInning];
        // A half-inning records a dozen events or so: one allocation instead of a growing series.
        list->reserve(HALF_INNING_EVENTS_RESERVE);
    }
    list->push_back(std::move(hit));
}

// Entries share their block's ownership: one allocation for many events, and a block lives on
// while any of its entries does. A block whose entries are all gone goes back to its thread's
// spares, the storage of its ids kept, so the next games write their ids without allocating.
std::shared_ptr<GameHit> BaseballGame::HitBlocks::Next() {
    if (used == SIZE) {
        block = SpareHitBlocks<std::array<GameHit, SIZE>>::Take();
        used = 0;
    }
    // This shared_ptr form points at one entry but counts references on the whole block, so no
    // event needs a control block of its own.
    return std::shared_ptr<GameHit>(block, &(*block)[used++]);
}

// Marks a pitcher's arrival on the mound, not the outcome of a pitch. It is logged at the start of
// the game, at each new half-inning that is played and after a pitching change.
void BaseballGame::AddPitchResult(const BaseballPitcher& pitcher) { AddHitResult(GameHit::PITCHING, pitcher.Id); }

// --- One plate appearance -------------------------------------------------------------------

int BaseballGame::PlayNextPitch(BaseballGameScore*, void*) {
    // Calls after the end change nothing and answer OUT.
    if (IsFinished) return GameHit::OUT;
    // A side without a batter or a pitcher cannot play on: it forfeits and the game ends. A
    // finished game is never level, so a forfeiting side that is not behind loses by a run.
    if (!currentBatter || !currentPitcher) {
        // A missing batter makes the batting side forfeit, otherwise the pitching side does. If
        // both are missing, the batting side is the one that loses.
        const bool homeForfeits = (!currentBatter ? CurrentTeamAtBat() : CurrentTeamPitch()) == HomeTeam;
        // At 3-3 a home forfeit turns the score into 3-4; at 2-5 the home side is already behind
        // and the score stands.
        if (homeForfeits && HomeTeamScore >= VisitorTeamScore) VisitorTeamScore = HomeTeamScore + 1;
        if (!homeForfeits && VisitorTeamScore >= HomeTeamScore) HomeTeamScore = VisitorTeamScore + 1;
        ClosingGame();
        return GameHit::OUT;
    }
    int outcome;
    {
        // A plate appearance takes a dozen draws or so: one hold instead of a lock for each. The
        // end of the game runs outside it, as it calls into the journal and the personalities.
        Platform::RandomSource::Hold hold;
        outcome = PlayPlateAppearance();
    }
    // StartNextTurn only raises this flag, so the closing waits until the hold on the random
    // source has ended with the block above.
    if (isClosingDue) {
        isClosingDue = false;
        ClosingGame();
    }
    return outcome;
}

// Resolves one turn at the plate and leaves the game ready for the next one, with a new batter or
// with the sides changed. The returned code is the final outcome, after a sacrifice may have
// become an out or an out an error.
int BaseballGame::PlayPlateAppearance() {
    if (!ManageSteals()) {
        // Caught stealing for the third out: the batter leads off his team's next half-inning.
        currentBatter->DecreaseAtBat();
        // PrepareNextBatter adds one before it picks, so the index steps back to bring the same
        // batter up again: from 4 to 3 and later 4, or from 0 to -1 and later 0. This must happen
        // before StartNextTurn changes the side at bat.
        --AtBatIndex();
        StartNextTurn();
        return GameHit::OUT;
    }

    const BaseballTeam& atBat = *CurrentTeamAtBat();
    const BaseballTeam& pitching = *CurrentTeamPitch();
    float batterBonus = 0;
    if (GameConfig && !GameConfig->UserTeamId.empty()) {
        // The level works against the user's team on both sides. At level 2 the value is 10: the
        // user's batters get -10, or +5 in easy mode, and batters facing the user's pitchers get
        // +10.
        const auto dda = static_cast<float>(5 * GameConfig->DdaLevel);
        if (atBat.Id == GameConfig->UserTeamId)
            batterBonus = (isEasyMode ? 15.0f : 0.0f) - dda;
        else if (pitching.Id == GameConfig->UserTeamId)
            batterBonus = dda;
    }
    // Kept apart because the code below may already put the next batter or another pitcher in
    // place before this call returns.
    LastBatter = currentBatter;
    LastPitcher = currentPitcher;

    // A model set on the game replaces the helper's draw completely; the bonus computed above then
    // has no part in the outcome.
    int outcome = atBatModel ? atBatModel(*this)
                             : BaseballGameHelper::GetHitResult(
                                   *currentBatter, *currentPitcher, batterBonus, 0, currentInning,
                                   SheetOf(pitching).defenseRating, shouldBalancePitching, numberOfOuts,
                                   !CoachTeamId.empty() && atBat.Id == CoachTeamId, atBat.CoachingStyle,
                                   pitching.CoachingStyle, GameConfig.get(), IsUsingAutoBalanceV3);
    // Ends a half-inning that would otherwise run on without limit. The count goes up before the
    // test, so exactly the maximum number of appearances keep their own outcome and each later one
    // is forced to an out, which also skips the error check.
    const bool called = ++halfInningPlateAppearances > MAX_PLATE_APPEARANCES_PER_HALF_INNING;
    if (called) outcome = GameHit::OUT;

    const int pitches = GeneratePitchesCount(outcome);
    // The pitches are booked before the switch, since handling the outcome can end the half-inning
    // or bring in another pitcher.
    CurrentBullpen().AddPitchesToCount(pitches);
    currentPitcher->IncreasePitchesInGame(pitches);

    switch (outcome) {
    case GameHit::SACRIFICE:
        // A sacrifice needs a runner on third to score and fewer than two outs; without these it
        // is recorded as an ordinary out.
        if (!playerIdOnThirdBase.empty() && numberOfOuts <= 1) {
            // Logged before the run it brings in, the order that IsLastHitOfType depends on.
            AddHitResult(GameHit::SACRIFICE, currentBatter->Id);
            ManageSacrifice();
        } else {
            AddHitResult(GameHit::OUT, currentBatter->Id);
            outcome = GameHit::OUT;
        }
        break;
    case GameHit::STRIKEOUT:
        AddHitResult(GameHit::STRIKEOUT, currentBatter->Id);
        currentPitcher->IncreaseStrikeouts();
        currentBatter->IncreaseStrikeouts();
        break;
    case GameHit::OUT: {
        if (!called) {
            // An ordinary out can still become an error. The batter then reaches base through
            // ManageRuns, and the early return skips the counting of outs.
            const auto error = BaseballGameHelper::IsItAnError(SheetOf(pitching).fielders, GameConfig.get());
            if (error.Item1 && error.Item2) {
                // Counted before ManageRuns, so a run that scores on this very play is already
                // booked as not earned.
                ++runnersFromErrors;
                ++error.Item2->SeasonErrors;
                ManageRuns(GameHit::ERROR, error.Item2.get());
                return GameHit::ERROR;
            }
        }
        AddHitResult(GameHit::OUT, currentBatter->Id);
        break;
    }
    // Walks and hits add no out for the batter. ManageRuns also brings up the next batter or
    // changes the sides, so nothing below may run after it.
    default:
        ManageRuns(outcome, nullptr);
        return outcome;
    }

    if (!IsOut(outcome)) return outcome;
    ++numberOfOuts;
    // Called once for each out, here for the batter and elsewhere for runners put out.
    currentPitcher->IncreaseInningsPlayed();
    if (numberOfOuts >= 3) {
        StartNextTurn();
        return outcome;
    }
    // The run from a sacrifice can win the game for the home side, in which case no further batter
    // comes up.
    if (outcome == GameHit::SACRIFICE && IsWalkoff()) {
        StartNextTurn();
        return outcome;
    }
    // A double play needs an ordinary out, a runner on first whose draw gives exactly 1, and a
    // last random draw. With one out before the play, the batter makes the second and the runner
    // the third, so the sides change below. Strikeouts and sacrifices cannot lead to one.
    if (outcome == GameHit::OUT && !playerIdOnFirstBase.empty() && GetRunScoreForPlayer(playerIdOnFirstBase) == 1 &&
        RandomExtension::NextDouble() < BaseballGameConsts::DOUBLE_PLAY_PROBABILITY) {
        AddHitResult(GameHit::OUT, playerIdOnFirstBase);
        currentPitcher->IncreaseInningsPlayed();
        playerIdOnFirstBase.clear();
        ++numberOfOuts;
    }
    if (numberOfOuts < 3)
        PrepareNextBatter();
    else
        StartNextTurn();
    return outcome;
}

int BaseballGame::GeneratePitchesCount(int outcome) {
    // Four balls and three strikes are the fewest pitches a walk and a strikeout can take; other
    // outcomes get a random count.
    if (outcome == GameHit::WALK) return 4;
    if (outcome == GameHit::STRIKEOUT) return 3;
    return RandomExtension::NextInt(1, 5);
}

// --- Steals ---------------------------------------------------------------------------------

bool BaseballGame::ManageSteals() {
    // Steals are tried from first to second, and only while second is free.
    if (playerIdOnFirstBase.empty() || !playerIdOnSecondBase.empty()) return true;
    const int s = CurrentTeamAtBat()->stealStrategy;
    // The higher the strategy value, the larger the margin at which steals are still tried,
    // whichever side leads. With 3 a margin of 2 is allowed and 3 is not; with 1 the score must be
    // level.
    if (WinnerScore() - LoserScore() > s - 1) return true;
    // The success rate in percent a runner must exceed. With strategy 3 it is 80 against a
    // right-hander and 88 against a left-hander, and each further step lowers it by 5.
    const int threshold = (currentPitcher->hand == BaseballPlayer::HAND_LEFT ? 103 : 95) - 5 * s;
    // Limits the attempts on a whim: a runner who already has this many attempts in the season no
    // longer gets them.
    const int cap = s <= 0 ? 0 : s <= 3 ? BaseballGameConsts::MIN_STEALS_ATTEMPTS : 20;
    if (RandomExtension::RollD100() >= STEAL_ATTEMPT_ROLL) return true;
    BaseballBatter* runner = AtBatBatter(playerIdOnFirstBase);
    if (!runner) return true;
    const double trueRate = runner->GetTrueStealPercentage() * 100;
    // The whim draw is made only if both rates miss the threshold, so a good runner uses up no
    // random number here.
    const bool attempts = trueRate > threshold || runner->SeasonStealPercentage() * 100 > threshold ||
                          (RandomExtension::NextDouble() < STEAL_WHIM_CHANCE && runner->seasonStealsAttempts < cap);
    if (!attempts) return true;
    TryToStealBase(*runner, trueRate);
    return numberOfOuts < 3;
}

void BaseballGame::TryToStealBase(BaseballBatter& runner, double stealPercentage) {
    // The side in the field may have no batter at C. The helper is then given a null catcher, and
    // no catcher's record is updated.
    const auto catcher = CurrentTeamPitch()->getBatterByPosition("C");
    const bool success =
        BaseballGameHelper::TryToStealBase(catcher.get(), stealPercentage, *currentPitcher, GameConfig.get());
    if (catcher) catcher->IncreaseStealsAgainst(success);
    runner.IncreaseStealAttempts(success);
    if (success) {
        AddHitResult(GameHit::STEAL, runner.Id);
        MoveRunner(playerIdOnFirstBase, playerIdOnSecondBase);
        return;
    }
    // A failed steal leaves two entries, the attempt and the out, both marked as caught stealing.
    // The caller checks whether this was the third out.
    AddHitResult(GameHit::STEAL, runner.Id, nullptr, true);
    AddHitResult(GameHit::OUT, runner.Id, nullptr, true);
    currentPitcher->IncreaseInningsPlayed();
    playerIdOnFirstBase.clear();
    ++numberOfOuts;
}

// --- Base running ---------------------------------------------------------------------------

BaseballBatter* BaseballGame::AtBatBatter(const std::string& id) {
    // Searches the whole list, bench included, and skips empty slots. Callers must handle the
    // nullptr returned for an unknown id.
    for (const auto& b : CurrentTeamAtBat()->listBatters)
        if (b && b->Id == id) return b.get();
    return nullptr;
}

// Draws from 0 to 3 how far a runner gets, the better the more runs he scores per game. With 20
// runs in 100 games the rate is 0.3, and r, drawn below 0.55, gives 3 under 0.027, 2 under 0.117,
// 1 under 0.417 and 0 above. An unknown runner or one without games gets 0.
int BaseballGame::GetRunScoreForPlayer(const std::string& runnerId) {
    const BaseballBatter* runner = AtBatBatter(runnerId);
    if (!runner) return 0;
    const double games = runner->PlayedGames();
    const double rate = games > 0 ? runner->Runs() / games * 1.5 : 0.0;
    // The cap holds down one factor of the upper steps, so their limits grow more slowly for rates
    // above 0.8.
    const double m = std::min(rate, 0.8);
    const double r = RandomExtension::NextDouble() * 0.55;
    const double three = rate * rate * m;
    if (r < three) return 3;
    const double two = rate * m + three;
    if (r < two) return 2;
    if (r < rate + two) return 1;
    return 0;
}

// Books one run with the runner, the pitcher, the team score, the bullpen and the log. After an
// error the next run counts as not earned, whichever runner brings it in, and each such run uses
// up one error.
void BaseballGame::IncreaseAtBatTeamScore(BaseballBatter& runner) {
    runner.IncreaseRuns();
    if (runnersFromErrors > 0) {
        currentPitcher->IncreaseNotEarnedRuns();
        --runnersFromErrors;
    } else {
        currentPitcher->IncreaseRuns();
    }
    ++AtBatScore();
    CurrentBullpen().IncreaseAllowedRuns();
    AddHitResult(GameHit::RUN, runner.Id);
}

void BaseballGame::RunnerOut(std::string& base) {
    // A half-inning ends at its third out: a runner caught after it just leaves the field.
    if (numberOfOuts < 3) {
        // The id is logged before the clear below, as the base string itself holds it.
        AddHitResult(GameHit::OUT, base);
        currentPitcher->IncreaseInningsPlayed();
        ++numberOfOuts;
    }
    base.clear();
}

// The run batted in goes to currentBatter, so this must run before PrepareNextBatter replaces him.
void BaseballGame::RunnerScores(std::string& base) {
    if (BaseballBatter* runner = AtBatBatter(base)) IncreaseAtBatTeamScore(*runner);
    base.clear();
    currentBatter->IncreaseRbi();
}

void BaseballGame::ManageSacrifice() {
    // The at-bat was counted when he came to the plate and is taken back, since a sacrifice is not
    // charged as one.
    currentBatter->DecreaseAtBat();
    RunnerScores(playerIdOnThirdBase);
}

// Handles every outcome that puts the batter on base, errors included: it books the statistics,
// logs the play, moves the runners from third back to first, places the batter and then prepares
// the next batter or half-inning.
void BaseballGame::ManageRuns(int outcome, const BaseballBatter* errorFielder) {
    BaseballBatter& batter = *currentBatter;
    BaseballPitcher& pitcher = *currentPitcher;
    // The bases that a hit adds to a runner's own draw x: 0 for a single or an error, 1 for a
    // double, 2 for a triple. The 4 of a home run keeps e + x above 2 whatever the draw, so that
    // every runner scores.
    int extraBases = 0;
    switch (outcome) {
    case GameHit::WALK:
        batter.DecreaseAtBat();
        batter.IncreaseBaseOnBall();
        pitcher.IncreaseBaseOnBall();
        break;
    case GameHit::SINGLE:
    case GameHit::DOUBLE:
    case GameHit::TRIPLE:
    case GameHit::HOMERUN:
        pitcher.IncreaseHits();
        batter.IncreaseHits();
        if (outcome == GameHit::DOUBLE) {
            batter.IncreaseDoubleHits();
            extraBases = 1;
        } else if (outcome == GameHit::TRIPLE) {
            batter.IncreaseTripleHits();
            extraBases = 2;
        } else if (outcome == GameHit::HOMERUN) {
            batter.IncreaseHomeruns();
            // This is the batter's run batted in for himself; those for the runners come from
            // RunnerScores.
            batter.IncreaseRbi();
            pitcher.IncreaseHomeruns();
            extraBases = 4;
        }
        break;
    default: break;
    }
    // Logged before anyone moves, so that the runs and outs of the play follow their cause in the
    // log.
    AddHitResult(outcome, batter.Id, errorFielder);

    const int runsBefore = AtBatScore();
    if (outcome == GameHit::WALK) {
        // Forced advances only.
        if (!playerIdOnFirstBase.empty()) {
            // A runner advances only if all bases behind him are taken. With runners on first and
            // third, the one on first moves to second and the one on third stays. The leading
            // runner goes first so that each base is free when the next one arrives.
            if (!playerIdOnSecondBase.empty()) {
                if (!playerIdOnThirdBase.empty()) RunnerScores(playerIdOnThirdBase);
                MoveRunner(playerIdOnSecondBase, playerIdOnThirdBase);
            }
            MoveRunner(playerIdOnFirstBase, playerIdOnSecondBase);
        }
        playerIdOnFirstBase = batter.Id;
    } else {
        const int e = extraBases;
        // The bases are cleared from third back to first, so a runner coming from behind finds the
        // base ahead already settled. From third, a draw of 0 on a single or an error means out;
        // anything else scores.
        if (!playerIdOnThirdBase.empty()) {
            const int x = GetRunScoreForPlayer(playerIdOnThirdBase);
            if (e == 0 && x == 0)
                RunnerOut(playerIdOnThirdBase);
            else
                RunnerScores(playerIdOnThirdBase);
        }
        if (!playerIdOnSecondBase.empty()) {
            const int x = GetRunScoreForPlayer(playerIdOnSecondBase);
            // From second, a draw of 0 on a single, an error or a double means out. On a single, 1
            // takes him to third and 2 or more scores; on a double, 1 is enough to score.
            if (e <= 1 && x == 0)
                RunnerOut(playerIdOnSecondBase);
            else if (e + x == 1)
                MoveRunner(playerIdOnSecondBase, playerIdOnThirdBase);
            else
                RunnerScores(playerIdOnSecondBase);
        }
        if (!playerIdOnFirstBase.empty()) {
            const int x = GetRunScoreForPlayer(playerIdOnFirstBase);
            // From first, a draw of 0 means out except on a home run. On a single, 1 leads to
            // second and 2 or 3 to third. On a double, 1 leads to third and 2 or more scores, and
            // on a triple 1 is enough.
            if (x == 0 && outcome != GameHit::HOMERUN)
                RunnerOut(playerIdOnFirstBase);
            else if (e + x == 1)
                MoveRunner(playerIdOnFirstBase, playerIdOnSecondBase);
            else if (e + x == 2 || e == 0) {
                // The runner from second may have stopped at third on this same play; two runners
                // cannot share a base, so the one behind is out.
                if (!playerIdOnThirdBase.empty())
                    RunnerOut(playerIdOnFirstBase);
                else
                    MoveRunner(playerIdOnFirstBase, playerIdOnThirdBase);
            } else {
                RunnerScores(playerIdOnFirstBase);
            }
        }
        // The batter is placed last, once the runners have left the bases he could take. An error
        // puts him on first through the default case.
        switch (outcome) {
        case GameHit::DOUBLE: playerIdOnSecondBase = batter.Id; break;
        case GameHit::TRIPLE: playerIdOnThirdBase = batter.Id; break;
        // RunnerScores is not used for the batter's own run, because his run batted in was already
        // added above.
        case GameHit::HOMERUN: IncreaseAtBatTeamScore(batter); break;
        default: playerIdOnFirstBase = batter.Id; break;
        }
    }
    const bool runScored = AtBatScore() != runsBefore;

    // The return matters: StartNextTurn has already set up the new batter and pitcher or marked
    // the game for closing.
    if (numberOfOuts >= 3 || IsWalkoff()) {
        StartNextTurn();
        return;
    }
    PrepareNextBatter();
    // A change is considered after a run or when one was called for, so a hit without a run leaves
    // the pitcher on the mound otherwise.
    if (runScored || CurrentBullpen().HasCalledForPitchingChange()) {
        if (ShouldChangePitcherAfterRun()) {
            PrepareNextPitcher();
            AddPitchResult(*currentPitcher);
        }
    }
}

// --- Batters and pitchers -------------------------------------------------------------------

void BaseballGame::PrepareNextBatter() {
    const auto& batters = CurrentTeamAtBat()->listBatters;
    // Only the first entries of the list bat; those after them are the bench. A short team bats
    // with what it has.
    const int lineup = std::min<int>(BaseballGameConsts::BATTING_LINEUP_COUNT, static_cast<int>(batters.size()));
    int32_t& index = AtBatIndex();
    // Without a batter, the next PlayNextPitch finds the null and lets this side forfeit.
    if (lineup == 0) {
        currentBatter.reset();
        return;
    }
    // Each side keeps its own index and so resumes where it left off. With nine in the lineup, 8
    // wraps to 0, and the -1 left after a caught steal also gives 0.
    index = index + 1 >= lineup || index + 1 < 0 ? 0 : index + 1;
    currentBatter = batters[static_cast<size_t>(index)];
    currentBatter->IncreaseAtBat();
}

BaseballGame::PitcherPtr BaseballGame::FirstStarter(const BaseballTeam& team) {
    for (const auto& p : team.listPitchers)
        if (p && p->IsInRotation()) return p;
    // A staff without a starter opens with its first pitcher; a team without any pitcher sends a
    // position player to the mound, who pitches as a pitcher without a record.
    if (!team.listPitchers.empty()) return team.listPitchers.front();
    PitcherPtr& standIn = StandInOf(team);
    if (!standIn && !team.listBatters.empty()) {
        const auto& batter = team.listBatters.back();
        standIn = std::make_shared<BaseballPitcher>(Platform::LoadTag{});
        standIn->Id = batter->Id;
        standIn->Name = batter->Name;
        standIn->hand = batter->hand;
    }
    return standIn;
}

// The checks go from strongest to weakest: a called change, the run limit or a bullpen already in
// use, a poor day measured by the starter's own average, and last the inning. Before the relief
// innings begin, a starter who passes the first three stays.
bool BaseballGame::ShouldReplaceStarter(const BaseballTeam& team, const BaseballPitcher& starter,
                                        BullpenManager& bullpen, int pitcherRunsAllowed,
                                        int pitcherTeamScore) const {
    if (bullpen.HasCalledForPitchingChange()) return true;
    const int strategy = team.pitchingStrategy;
    const int limit = strategy == BaseballTeam::PITCHING_STRATEGY_QUICK_REPLACE  ? 4
                      : strategy == BaseballTeam::PITCHING_STRATEGY_KEEP_LONGER ? 7
                                                                                  : 6;
    if (pitcherRunsAllowed >= limit || bullpen.HasBullpenBeenCalled()) return true;
    const bool regular = strategy == BaseballTeam::PITCHING_STRATEGY_REGULAR ||
                         strategy == BaseballTeam::PITCHING_STRATEGY_GO_COMPLETE_GAMES;
    // Matters at 4 or 5 runs, since 6 reaches the limit of these strategies anyway. A starter with
    // an average of 1.8 goes after 4 runs, as 4 is more than 3.6; one with 3.0 stays.
    if (regular && pitcherRunsAllowed >= 4 && pitcherRunsAllowed > 2 * starter.Era()) return true;
    if (currentInning <= BaseballGameConsts::INNINGS_MIN_BEFORE_RELIEF) return false;
    // From here on replacement is the normal case. To stay, a starter needs a team score of at
    // least 2 and either one run at most under the complete-games strategy, or an elite or
    // all-star level with no run allowed.
    bool staysOn;
    if (strategy == BaseballTeam::PITCHING_STRATEGY_GO_COMPLETE_GAMES)
        staysOn = pitcherRunsAllowed <= 1 && pitcherTeamScore > 1;
    else
        staysOn = (starter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ELITE ||
                   starter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) &&
                  pitcherRunsAllowed == 0 && pitcherTeamScore > 1;
    return !staysOn;
}

bool BaseballGame::ShouldReplaceStarter(const BaseballPitcher& pitcher, BullpenManager& bullpen,
                                        bool isHomeTeamPitching) const {
    const BaseballTeam& team = isHomeTeamPitching ? *HomeTeam : *VisitorTeam;
    // The runs a side has allowed are simply the other side's score, so relievers' runs count in
    // it too.
    const int allowed = isHomeTeamPitching ? VisitorTeamScore : HomeTeamScore;
    const int own = isHomeTeamPitching ? HomeTeamScore : VisitorTeamScore;
    return ShouldReplaceStarter(team, pitcher, bullpen, allowed, own);
}

void BaseballGame::PrepareNextPitcher() {
    const BaseballTeam& team = *CurrentTeamPitch();
    BullpenManager& bullpen = GetBullpenManager(team);
    const bool home = IsHome(team);
    const TeamSheet& sheet = SheetOf(team);
    const PitcherPtr& starter = sheet.firstStarter;
    // The starter goes on if there is nobody to relieve him, or if no change was called for and he
    // need not be replaced. Once the bullpen has been used, ShouldReplaceStarter answers true, so
    // he does not return while a reliever can be found.
    if (sheet.relievers.empty() ||
        (!bullpen.HasCalledForPitchingChange() && starter && !ShouldReplaceStarter(*starter, bullpen, home))) {
        currentPitcher = starter;
        return;
    }
    PitcherPtr reliever =
        bullpen.GetNextReliever(sheet.relievers, currentInning, std::abs(HomeTeamScore - VisitorTeamScore));
    currentPitcher = reliever ? std::move(reliever) : starter;
    // Marks a possible save: the pitching side leads by one to three runs in the last regular
    // inning. The comparisons inside keep a level score from setting a flag. ClosingGame hands the
    // flag on to the side's pitchers.
    if (currentInning == BaseballGameConsts::INNINGS_PER_MATCH && std::abs(HomeTeamScore - VisitorTeamScore) < 4 &&
        WinnerTeam().get() == &team) {
        if (home && HomeTeamScore > VisitorTeamScore)
            isHomeClosing = true;
        else if (VisitorTeamScore > HomeTeamScore)
            isVisitorClosing = true;
    }
}

bool BaseballGame::ShouldChangePitcherAfterRun() {
    const BaseballTeam& team = *CurrentTeamPitch();
    BullpenManager& bullpen = GetBullpenManager(team);
    if (bullpen.HasCalledForPitchingChange()) return true;
    if (!bullpen.HasBullpenBeenCalled()) {
        // The starter is still on: no reliever has allowed a run or tired yet.
        return currentPitcher == SheetOf(team).firstStarter &&
               ShouldReplaceStarter(*currentPitcher, bullpen, IsHome(team));
    }
    return bullpen.ShouldChangeRelieverBecauseOfRunsOrEnergy(SheetOf(team).relievers);
}

// Lets a coach choose a reliever by id. An unknown team, or an id that is not among its relievers,
// is ignored.
void BaseballGame::CoachCallsForBullpen(const std::string& teamId, const std::string& relieverId) {
    const TeamPtr& team = getPlayerTeam(teamId);
    if (!team || team->Id != teamId) return;
    const auto relievers = team->ListRelievers();
    const bool isReliever =
        std::any_of(relievers.begin(), relievers.end(), [&](const PitcherPtr& p) { return p && p->Id == relieverId; });
    if (!isReliever) return;
    // The call is passed on even while the team is at bat; PrepareNextPitcher then runs when the
    // team next takes the field. Only a team on the mound changes its pitcher at once.
    GetBullpenManager(*team).CallToBullpen(relieverId);
    if (IsFinished || CurrentTeamPitch() != team) return;
    PrepareNextPitcher();
    AddPitchResult(*currentPitcher);
}

// --- Half-innings and the end ---------------------------------------------------------------

void BaseballGame::StartNextTurn() {
    numberOfOuts = 0;
    runnersFromErrors = 0;
    halfInningPlateAppearances = 0;
    playerIdOnFirstBase.clear();
    playerIdOnSecondBase.clear();
    playerIdOnThirdBase.clear();
    currentTurn = currentTurn == 0 ? 1 : 0;
    // An inning is complete when the turn returns to the side that started, so currentInning
    // already names the next inning in the tests below.
    if (currentTurn == startTurn) ++currentInning;
    const bool inningDone = currentTurn == startTurn;
    // This also ends a walk-off: after the last regular inning the number is one above
    // INNINGS_PER_MATCH, and a score that is not level closes the game. A level score sends it to
    // extra innings.
    const bool decidedInExtras = currentInning > BaseballGameConsts::INNINGS_PER_MATCH && inningDone &&
                                 HomeTeamScore != VisitorTeamScore;
    // Checked after the visitors' half of the last regular inning: a home side that already leads
    // does not bat again.
    const bool homeNeedNotBat =
        currentInning == BaseballGameConsts::INNINGS_PER_MATCH && currentTurn == 0 && HomeTeamScore > VisitorTeamScore;
    // Past MAX_INNINGS the game closes whatever the score.
    const bool called = inningDone && currentInning > MAX_INNINGS;
    if (decidedInExtras || homeNeedNotBat || called) {
        // Nothing else happens in this plate appearance; the game closes once it is over.
        isClosingDue = true;
        return;
    }
    PrepareNextPitcher();
    PrepareNextBatter();
    if (currentPitcher) AddPitchResult(*currentPitcher);
}

std::vector<BaseballGame::BatterPtr> BaseballGame::GetPotentialPinchHitters(const std::string& teamId) const {
    std::vector<BatterPtr> result;
    const TeamPtr& team = getPlayerTeam(teamId);
    if (!team) return result;
    const auto& map = IsHome(*team) ? mapHomePinchHitReplacedAndReplacingId : mapVisitorPinchHitReplacedAndReplacingId;
    const auto& batters = team->listBatters;
    const size_t lineup = std::min<size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT, batters.size());
    // The map's keys are the batters taken out. They sit on the bench after the swap but may not
    // come back into the same game.
    for (size_t i = lineup; i < batters.size(); ++i)
        if (batters[i] && !map.contains(batters[i]->Id)) result.push_back(batters[i]);
    return result;
}

void BaseballGame::ReplacePinchHitter(const std::string& teamId, const std::string& replacingPlayerId) {
    if (IsFinished || !currentBatter || CurrentTeamAtBat()->Id != teamId) return;
    const auto candidates = GetPotentialPinchHitters(teamId);
    const auto it = std::find_if(candidates.begin(), candidates.end(),
                                 [&](const BatterPtr& b) { return b->Id == replacingPlayerId; });
    if (it == candidates.end()) return;
    auto& batters = CurrentTeamAtBat()->listBatters;
    const auto current = std::find(batters.begin(), batters.end(), currentBatter);
    const auto replacing = std::find(batters.begin(), batters.end(), *it);
    if (current == batters.end() || replacing == batters.end()) return;
    // The newcomer takes the exact lineup slot of the batter he replaces, so the batting index
    // stays right and the order goes on after him.
    std::iter_swap(current, replacing);
    (IsHome(*CurrentTeamAtBat()) ? homeSheet : visitorSheet).taken = false; // a new lineup
    PinchHitMapOf(*CurrentTeamAtBat()).set(currentBatter->Id, replacingPlayerId);
    // The at-bat counted when the first batter came up moves over to the newcomer.
    currentBatter->DecreaseAtBat();
    currentBatter = *it;
    currentBatter->IncreaseAtBat();
}

void BaseballGame::ResetPinchHittersAndLineup(BaseballTeam& team) {
    auto& map = PinchHitMapOf(team);
    auto& batters = team.listBatters;
    auto byId = [&](const std::string& id) {
        return std::find_if(batters.begin(), batters.end(), [&](const BatterPtr& b) { return b && b->Id == id; });
    };
    // The swaps are undone from the last to the first, which needs the map to keep their order. If
    // B came in for A and then C for B, undoing C and B first puts B back in the slot, and then A.
    // The map is kept, as CloseGameForBatters still reads it.
    for (size_t i = map.size(); i-- > 0;) {
        const auto& [replaced, replacing] = map.entry(i);
        const auto a = byId(replaced);
        const auto b = byId(replacing);
        if (a != batters.end() && b != batters.end()) std::iter_swap(a, b);
    }
}

// Goes up one step per call: easy mode off, then hard, then extreme, where it stays. Without a
// config only the first step is possible.
void BaseballGame::UpgradeDifficulty() {
    if (isEasyMode) {
        isEasyMode = false;
        return;
    }
    if (!GameConfig) return;
    if (GameConfig->IsHardMode) {
        GameConfig->IsHardMode = false;
        GameConfig->IsExtremeMode = true;
    } else if (!GameConfig->IsExtremeMode) {
        GameConfig->IsHardMode = true;
    }
}

void BaseballGame::ClosingGame() {
    // From here on PlayNextPitch and ReplacePinchHitter leave the game unchanged.
    IsFinished = true;
    const bool homeWon = WinnerTeam() == HomeTeam;
    CloseGameForBatters(*HomeTeam, *VisitorTeam, homeHitResults, homeWon);
    const auto& homeRelievers = SheetOf(*HomeTeam).relievers;
    // The pitcher's place in the list is passed on as well, because CloseGameForPitcher decides by
    // it who gets a starter's closing.
    for (size_t p = 0; p < HomeTeam->listPitchers.size(); ++p)
        CloseGameForPitcher(*HomeTeam, *VisitorTeam, *homeBullpenManager, homeRelievers, visitorHitResults,
                            VisitorTeamScore, homeWon, p, *HomeTeam->listPitchers[p], isHomeClosing);
    CloseGameForBatters(*VisitorTeam, *HomeTeam, visitorHitResults, !homeWon);
    const auto& visitorRelievers = SheetOf(*VisitorTeam).relievers;
    for (size_t p = 0; p < VisitorTeam->listPitchers.size(); ++p)
        CloseGameForPitcher(*VisitorTeam, *HomeTeam, *visitorBullpenManager, visitorRelievers, homeHitResults,
                            HomeTeamScore, !homeWon, p, *VisitorTeam->listPitchers[p], isVisitorClosing);
    if (WinnerScore() - LoserScore() > BIG_WIN_MARGIN && GameConfig && !GameConfig->IsMpMode && journal)
        journal->AddChronicle(Chronicle::ChronicleType::BigWin, WinnerTeam()->Id, LoserTeam()->Id, WinnerScore(),
                              LoserScore());
}

void BaseballGame::CloseGameForBatters(BaseballTeam& team, const BaseballTeam& opponent,
                                       const InningHitResults& hitResults, bool hasWon) {
    // The original lineup must be restored first: the loop below takes a place among the first
    // entries as proof that a batter played.
    ResetPinchHittersAndLineup(team);
    const auto& batters = team.listBatters;
    const auto plays = BaseballGameHelper::GetMapPlayerAndHitResults(hitResults);
    const auto& pinchHitters = PinchHitMapOf(team);
    const bool deeds = IsUserTeam(team) && personalities;
    for (size_t i = 0; i < batters.size(); ++i) {
        BaseballBatter& batter = *batters[i];
        bool played = i < static_cast<size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT);
        // Pinch hitters are back on the bench by now, so they are recognised as values of the map.
        for (size_t k = 0; !played && k < pinchHitters.size(); ++k) played = pinchHitters.entry(k).second == batter.Id;
        batter.FinishGame(hasWon, played, 0);
        // A batter without any logged event has no list; the score helper is then given null, and
        // the deeds below are skipped.
        const std::vector<int32_t>* list = plays.find(batter.Id);
        batter.SetLastGameScore(BaseballGameHelper::GetGameScoreForBatter(list));
        if (!deeds || !list) continue;
        if (std::count(list->begin(), list->end(), GameHit::HOMERUN) > 0) personalities->OnPlayerScoring(team, batter);
        // Takes at least four strikeouts. Like the home run check, it triggers one call for the
        // game, however many there were.
        if (std::count(list->begin(), list->end(), GameHit::STRIKEOUT) > 3)
            personalities->OnPlayerHumiliatedByTeam(team, batter, opponent.Id);
    }
}

void BaseballGame::CloseGameForPitcher(BaseballTeam& team, const BaseballTeam& opponent, BullpenManager& bullpen,
                                       const BullpenManager::PitcherList& relievers,
                                       const InningHitResults& opponentResults, int opponentScore, bool hasWon,
                                       size_t position, BaseballPitcher& pitcher, bool isClosing) {
    const bool isStarter = position == 0;
    const bool pitched = isStarter || bullpen.HasRelieverPlayed(pitcher);
    const bool finished = bullpen.HasRelieverFinished(relievers, pitcher);
    // The closing flag belongs to the whole side, so it is combined with having finished the game
    // to reach the right pitcher.
    pitcher.FinishGame(hasWon, pitched, isStarter, isClosing && finished, true);
    if (!isStarter) return;

    // The starter's score is read from the opponents' batting log, which holds everything that
    // happened while his side was in the field.
    const int gameScore = BaseballGameHelper::GetGameScoreForStarter(opponentResults);
    pitcher.AddGameScore(gameScore);
    // Complete games count whatever the score; the no-hit titles need the opponents scoreless.
    const auto feat = BaseballGameHelper::IsNoHitterOrPerfectGame(opponentResults, pitcher, true);
    if (opponentScore == 0) {
        if (feat.Item1) pitcher.AddTitle(BaseballPitcher::PITCHER_TITLE_NO_HITTER);
        if (feat.Item2) pitcher.AddTitle(BaseballPitcher::PITCHER_TITLE_PERFECT_GAME);
    }
    if (gameScore >= GREAT_START_GAME_SCORE && hasWon && journal)
        journal->AddChronicle(Chronicle::ChronicleType::RecentPitcherGameScore, pitcher.Id, team.Id, LoserTeam()->Id);
    if (!IsUserTeam(team) || !personalities) return;
    // From 60 up the start counts as a success, and at 34 or below as a humiliation.
    if (gameScore >= GOOD_START_GAME_SCORE)
        personalities->OnPlayerScoring(team, pitcher);
    else if (gameScore <= POOR_START_GAME_SCORE)
        personalities->OnPlayerHumiliatedByTeam(team, pitcher, opponent.Id);
}

} // namespace VexoEngine20
