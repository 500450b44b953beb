#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/game/BaseballGameConfig.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/game/BullpenManager.h"
#include "engine/sports/baseball/game/GameHit.h"
#include "engine/sports/common/GameResult.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class BaseballGameScore;
class ChroniclerEngine;
class MornelEngine;

// One baseball game between two teams, one plate appearance per PlayNextPitch, until IsFinished.
// Everything around the at-bat model is here: steals, errors, sacrifices, double plays, base
// running, outs and half-innings, the end-of-game rules, when a pitcher leaves, pinch hitters and
// the bookkeeping of the end. The game works on the teams' own player objects: statistics are
// written into them as it goes. Saved whole while a game is in progress.
class BaseballGame : public Platform::Record {
    VEXO_RECORD(BaseballGame)
public:
    using TeamPtr = std::shared_ptr<BaseballTeam>;
    using BatterPtr = std::shared_ptr<BaseballBatter>;
    using PitcherPtr = std::shared_ptr<BaseballPitcher>;
    using PinchHitMap = Platform::OrderedMap<std::string, std::string>;

    // A half-inning in which the fielders cannot get three outs is called after this many plate
    // appearances: every further batter is put out.
    static constexpr int32_t MAX_PLATE_APPEARANCES_PER_HALF_INNING = 40;
    // A game still tied after this many complete innings is called as it stands.
    static constexpr int32_t MAX_INNINGS = 26;

    TeamPtr HomeTeam;
    TeamPtr VisitorTeam;
    int32_t HomeTeamScore = 0;
    int32_t VisitorTeamScore = 0;
    // Each team's offence by inning; the PITCHING entries name the other team's pitchers.
    InningHitResults homeHitResults;
    InningHitResults visitorHitResults;
    bool IsFinished = false;
    // The league's pitching balance level, handed to the at-bat model.
    int32_t shouldBalancePitching = 0;
    // 1: top half, the visitor bats; 0: bottom half, the home team bats.
    int32_t currentTurn = 1;
    int32_t startTurn = 1;
    PitcherPtr currentPitcher;
    BatterPtr currentBatter;
    int32_t currentInning = 1;
    int32_t numberOfOuts = 0;
    std::string playerIdOnFirstBase;
    std::string playerIdOnSecondBase;
    std::string playerIdOnThirdBase;
    std::shared_ptr<BaseballGameConfig> GameConfig;
    std::string CoachTeamId;
    BatterPtr LastBatter;
    PitcherPtr LastPitcher;
    bool IsUsingAutoBalanceV3 = false;
    int32_t homeCurrentBatterIndex = -1;
    int32_t visitorCurrentBatterIndex = 0;
    // A reliever came in for that team in the 9th with a lead of 1 to 3 runs.
    bool isHomeClosing = false;
    bool isVisitorClosing = false;
    std::shared_ptr<BullpenManager> homeBullpenManager;
    std::shared_ptr<BullpenManager> visitorBullpenManager;
    bool isEasyMode = false;
    // Runners of this half-inning who reached on an error and have not scored: their runs are unearned.
    int32_t runnersFromErrors = 0;
    // Replaced batter's id to pinch hitter's id, in order of replacement.
    PinchHitMap mapHomePinchHitReplacedAndReplacingId;
    PinchHitMap mapVisitorPinchHitReplacedAndReplacingId;
    // Plate appearances of the current half-inning (bounds a half-inning without outs).
    int32_t halfInningPlateAppearances = 0;
    // A position player on the mound for a team without any pitcher; null otherwise.
    PitcherPtr homeStandInPitcher;
    PitcherPtr visitorStandInPitcher;

    // The plate appearance's outcome; empty asks the at-bat model. Not saved: a seam for tests
    // and tools that script outcomes.
    using AtBatModel = std::function<int(const BaseballGame&)>;
    AtBatModel atBatModel;

    // Where the journal entries and the personality deeds of the end go; not saved. Null skips
    // them (drivers and tools that keep no journal).
    ChroniclerEngine* journal;
    MornelEngine* personalities;

    // An empty game without teams, for loading.
    BaseballGame();
    // The visitor's leadoff batter is at the plate against the home starter.
    BaseballGame(TeamPtr homeTeam, TeamPtr visitorTeam);
    explicit BaseballGame(Platform::LoadTag);

    void Visit(Platform::Archive& a) override;

    // One plate appearance (with the steals before it); returns its outcome code. The arguments
    // are taken for the callers and not read.
    int PlayNextPitch(BaseballGameScore* gameScore = nullptr, void* personaEngine = nullptr);

    // Results.
    const TeamPtr& WinnerTeam() const { return GameResult::Winner(HomeTeamScore, VisitorTeamScore, HomeTeam, VisitorTeam); }
    const TeamPtr& LoserTeam() const { return GameResult::Loser(HomeTeamScore, VisitorTeamScore, HomeTeam, VisitorTeam); }
    int WinnerScore() const { return GameResult::WinnerScore(HomeTeamScore, VisitorTeamScore); }
    int LoserScore() const { return GameResult::LoserScore(HomeTeamScore, VisitorTeamScore); }
    int GetTeamScore(const std::string& teamId) const;
    const TeamPtr& getPlayerTeam(const std::string& teamId) const;
    const TeamPtr& CurrentTeamAtBat() const { return currentTurn != 0 ? VisitorTeam : HomeTeam; }
    const TeamPtr& CurrentTeamPitch() const { return currentTurn != 0 ? HomeTeam : VisitorTeam; }
    // The home team bats in the 9th or later and leads: the game is over when the play ends.
    bool IsWalkoff() const;

    // Commentary.
    bool IsLastHitOfType(int hit) const;
    bool IsLastHitHomerun() const { return IsLastHitOfType(GameHit::HOMERUN); }

    // Pitching.
    BullpenManager& GetBullpenManager(const BaseballTeam& team);
    BullpenManager& CurrentBullpen();
    // The coach asks for a reliever of his team; at once when his team is in the field, else at
    // its next half-inning in the field. A pitcher who is not one of the team's relievers is ignored.
    void CoachCallsForBullpen(const std::string& teamId, const std::string& relieverId);
    bool ShouldReplaceStarter(const BaseballTeam& team, const BaseballPitcher& starter, BullpenManager& bullpen,
                              int pitcherRunsAllowed, int pitcherTeamScore) const;
    bool ShouldReplaceStarter(const BaseballPitcher& pitcher, BullpenManager& bullpen, bool isHomeTeamPitching) const;

    // Pinch hitting (the team at bat only).
    std::vector<BatterPtr> GetPotentialPinchHitters(const std::string& teamId) const;
    void ReplacePinchHitter(const std::string& teamId, const std::string& replacingPlayerId);

    // Difficulty.
    void SetEasyMode(bool flag) { isEasyMode = flag; }
    void UpgradeDifficulty();

    // What the game reads of a team at every plate appearance, taken when first needed and again
    // after a pinch hitter changes its lineup (nothing else in a game changes it): the defence
    // rating for the at-bat model, the fielders for the error roll (the lineup without its
    // designated hitter), the first starter and the relievers. Not saved: a restored game takes
    // it again.
    struct TeamSheet {
        bool taken = false;
        int defenseRating = 0;
        std::vector<BatterPtr> fielders;
        PitcherPtr firstStarter;
        BullpenManager::PitcherList relievers;
    };
    const TeamSheet& SheetOf(const BaseballTeam& team);

private:
    bool IsHome(const BaseballTeam& team) const;
    InningHitResults& AtBatResults() { return currentTurn != 0 ? visitorHitResults : homeHitResults; }
    int32_t& AtBatScore() { return currentTurn != 0 ? VisitorTeamScore : HomeTeamScore; }
    int32_t& AtBatIndex() { return currentTurn != 0 ? visitorCurrentBatterIndex : homeCurrentBatterIndex; }
    PinchHitMap& PinchHitMapOf(const BaseballTeam& team);
    PitcherPtr& StandInOf(const BaseballTeam& team);

    void AddHitResult(int code, const std::string& playerId, const BaseballBatter* errorFielder = nullptr,
                      bool isCaughtStealing = false);
    void AddPitchResult(const BaseballPitcher& pitcher);

    // The plate appearance of PlayNextPitch, the end of the game aside.
    int PlayPlateAppearance();
    bool ManageSteals();
    void TryToStealBase(BaseballBatter& runner, double stealPercentage);
    int GetRunScoreForPlayer(const std::string& runnerId);
    void ManageSacrifice();
    void ManageRuns(int outcome, const BaseballBatter* errorFielder);
    void RunnerOut(std::string& base);
    void RunnerScores(std::string& base);
    void IncreaseAtBatTeamScore(BaseballBatter& runner);
    BaseballBatter* AtBatBatter(const std::string& id);
    int GeneratePitchesCount(int outcome);

    void PrepareNextBatter();
    void PrepareNextPitcher();
    PitcherPtr FirstStarter(const BaseballTeam& team);
    bool ShouldChangePitcherAfterRun();
    void StartNextTurn();

    void ResetPinchHittersAndLineup(BaseballTeam& team);
    void ClosingGame();
    void CloseGameForBatters(BaseballTeam& team, const BaseballTeam& opponent, const InningHitResults& hitResults,
                             bool hasWon);
    void CloseGameForPitcher(BaseballTeam& team, const BaseballTeam& opponent, BullpenManager& bullpen,
                             const BullpenManager::PitcherList& relievers, const InningHitResults& opponentResults, int opponentScore, bool hasWon, size_t position,
                             BaseballPitcher& pitcher, bool isClosing);
    bool IsUserTeam(const BaseballTeam& team) const;

    TeamSheet homeSheet;
    TeamSheet visitorSheet;
    // The block the next play events are taken from, and how many of it are taken. Not saved, and
    // a copy of the game starts a block of its own (two games never write into the same one).
    struct HitBlocks {
        static constexpr size_t SIZE = 32;
        std::shared_ptr<std::array<GameHit, SIZE>> block;
        size_t used = SIZE;
        HitBlocks() = default;
        HitBlocks(const HitBlocks&) {}
        HitBlocks& operator=(const HitBlocks&) {
            block.reset();
            used = SIZE;
            return *this;
        }
        std::shared_ptr<GameHit> Next();
    };
    HitBlocks hitBlocks;
    // The half-inning change found the game over; PlayNextPitch closes it.
    bool isClosingDue = false;
};

// One step of PlayToEnd: the next plate appearance.
inline void PlayNextStep(BaseballGame& game) { game.PlayNextPitch(); }

} // namespace VexoEngine20
