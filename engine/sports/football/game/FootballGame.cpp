/*
 * Simulates a football game one snap at a time. PlayNextSnap picks an offence and a defence play,
 * playNextAction freezes the situation in snap and sends the play to a field goal, a punt or a
 * play from scrimmage, and these book their statistics and move the ball. IncreaseDriveCounter,
 * startNextTurn, FlipField and AddSecondsPlayed keep downs, possession, field position and clock,
 * and closingGame ends the game on the clock, an overtime score or the snap limit. Since
 * currentTurn can change in the middle of a snap, a play's records go by snap.turn. Both teams
 * must be set before the first snap.
 */
#include "engine/sports/football/game/FootballGame.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/sports/football/game/FootballGameConsts.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/text/IFootballOnFieldPersonaEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"

namespace VexoEngine20 {
namespace {

using Strategy = FootballGameStrategy;
using P = FootballPlayer;

const std::string TITLE_FG = "FG";
const std::string TITLE_PUNT = "Punt";
const std::string TITLE_SACK = "Sack";
const std::string TITLE_RUNNING_PLAY = "Running play";
const std::string TEXT_RUSH_FAILED = "Rush tempted, but failed";
const std::string TEXT_RUSH = "Run for a gain";
const std::string TITLE_FAIL = "Fail";
const std::string TEXT_PASS_FAILED = "Pass failed";
const std::string TITLE_PASS = "Pass";
const std::string TEXT_PASS_NO_RUSH = "Pass received. No rush";
const std::string TITLE_RUSH = "Rush";
const std::string TEXT_PASS_AND_RUSH = "Pass received and rush";
const std::string TITLE_INTERCEPTION = "Interception!";
const std::string TITLE_RECEPTION_FAILED = "Reception failed";

// Leaves isFieldGoal at its default; playFieldGoal sets it afterwards.
GameDriveResult Result(int32_t type, const std::string& title, const std::string& text, bool touchdown = false) {
    GameDriveResult r;
    r.actionType = type;
    r.actionTitle = title;
    r.actionText = text;
    r.isTouchDown = touchdown;
    return r;
}

// Stands in for a side with nobody on the field: no ratings, no statistics, no level bonus.
const FootballPlayer& Absent() {
    static const FootballPlayer absent{Platform::LoadTag{}};
    return absent;
}

// Stand in for a play that is missing from the snap.
const FootballGame::StrategyPtr& PlainPlay(bool isOffense) {
    static const auto offense = [] {
        auto s = std::make_shared<FootballGameStrategy>();
        s->IsOffense = true;
        return s;
    }();
    static const auto defense = std::make_shared<FootballGameStrategy>();
    return isOffense ? offense : defense;
}

// Truncates 65 times a factor from 0.75 to 1.25, so a fresh drive starts between 48 (from 48.75)
// and 81 (from 81.25) yards from the goal.
int NewDriveDistance() { return Platform::TruncateToInt(65 * RandomExtension::NextDouble(0.75, 1.25)); }

bool IsLineman(const FootballPlayer& p) {
    return p.playerPosition == P::POSITION_CENTER || p.playerPosition == P::POSITION_GUARD ||
           p.playerPosition == P::POSITION_TACKLE;
}

bool IsFront(const FootballPlayer& p) {
    return p.playerPosition == P::POSITION_DEFENSIVE_END || p.playerPosition == P::POSITION_DEFENSIVE_TACLE ||
           p.playerPosition == P::POSITION_LINEBACKER;
}

// The places of the players of a kind in the squad, ordered by code (stably).
template <class Kind>
void ByCode(const FootballLineup::PlayerList& squad, Kind kind, std::vector<size_t>& out) {
    out.clear();
    for (size_t i = 0; i < squad.size(); ++i)
        if (kind(*squad[i])) out.push_back(i);
    // The output holds places in the squad, not players. With codes 7, 5, 7 at places 0, 1, 2 it
    // becomes 1, 0, 2: the lower code comes first and equal codes keep their squad order.
    std::stable_sort(out.begin(), out.end(),
                     [&](size_t a, size_t b) { return squad[a]->playerPosition < squad[b]->playerPosition; });
}

// The sum is made in 64 bits, so a counter close to the int32 limit cannot overflow before it is
// cut back to range.
void Add(int32_t& counter, int64_t bonus) { counter = Platform::SaturateToInt32(counter + bonus); }

} // namespace

// Takes the first PLAYERS_PER_SQUAD offensive and defensive players in roster order, so the order
// of ListPlayers decides who starts. Null entries are passed over and a short roster gives a short
// squad.
void FootballLineup::Refresh(const FootballTeam& team) {
    offense.clear();
    defense.clear();
    for (const auto& p : team.ListPlayers) {
        if (offense.size() == FootballTeam::PLAYERS_PER_SQUAD) break;
        if (p && p->isOffensive()) offense.push_back(p);
    }
    for (const auto& p : team.ListPlayers) {
        if (defense.size() == FootballTeam::PLAYERS_PER_SQUAD) break;
        if (p && p->isDefensive()) defense.push_back(p);
    }
    // Blockers and rushers are places in the two squads just built, so they must be rebuilt
    // whenever the squads are.
    ByCode(offense, IsLineman, blockers);
    ByCode(defense, IsFront, rushers);
}

// Returns a pointer into the offence list, valid until the next Refresh. A squad without a
// quarterback lets its first player throw; null means that the squad is empty.
const FootballLineup::PlayerPtr* FootballLineup::Quarterback() const {
    if (offense.empty()) return nullptr;
    for (const auto& p : offense)
        if (p->playerPosition == P::POSITION_QUATERBACK) return &p;
    return &offense.front();
}

// Asks the learner once for each leverage and stores the answers, so that a snap needs just a
// lookup in Best. Without a learner, or where it has no answer, the entry stays empty.
void FootballPlayAdvice::Refresh(const FootballStrategyLearner* learner) {
    // A situation of each leverage, in the order of their codes.
    static const std::array<FootballStrategyContext, LEVERAGES> situations{
        FootballStrategyContext(40, 0, 10, true), FootballStrategyContext(10, 0, 10, true), FootballStrategyContext(10, 1, 10, true)};
    // The index doubles as the leverage code that Best gets from getLeverageType, so the order of
    // the situations above must match those codes.
    for (size_t leverage = 0; leverage < LEVERAGES; ++leverage) {
        offense[leverage].reset();
        defense[leverage].reset();
        if (!learner) continue;
        if (const std::string* best = learner->GetBestStrategy(situations[leverage], true)) offense[leverage] = *best;
        if (const std::string* best = learner->GetBestStrategy(situations[leverage], false)) defense[leverage] = *best;
    }
}

// Returns null when there is no advice for the situation's leverage. Otherwise the pointer leads
// into this object and holds until the next Refresh.
const std::string* FootballPlayAdvice::Best(const FootballStrategyContext& situation, bool isOffense) const {
    const auto& advice = (isOffense ? offense : defense)[static_cast<size_t>(FootballStrategyNode::getLeverageType(situation))];
    return advice ? &*advice : nullptr;
}

FootballGame::FootballGame() : GameConfig(std::make_shared<FootballGameConfig>()) {}

// Delegates to the default constructor so that GameConfig is set here as well.
FootballGame::FootballGame(TeamPtr home, TeamPtr visitor) : FootballGame() {
    homeTeam = std::move(home);
    visitorTeam = std::move(visitor);
}

// The strings are the keys of the stored game, so changing one cuts the link to games already
// saved. The lineups, the advice and the current snap are not stored, because they can be taken
// again from the teams and the state of play.
void FootballGame::Visit(Platform::Archive& a) {
    a.Field("homeTeam", homeTeam);
    a.Field("visitorTeam", visitorTeam);
    a.Field("currentTurn", currentTurn);
    a.Field("startTurn", startTurn);
    a.Field("homeTeamScore", homeTeamScore);
    a.Field("visitorTeamScore", visitorTeamScore);
    a.Field("isFinished", isFinished);
    a.Field("currentQuarter", currentQuarter);
    a.Field("SecondsPlayed", SecondsPlayed);
    a.Field("isOvertime", isOvertime);
    a.Field("driveNumber", driveNumber);
    a.Field("driveDistance", driveDistance);
    a.Field("distanceToGoal", distanceToGoal);
    a.Field("homeTeamStats", homeTeamStats);
    a.Field("visitorTeamStats", visitorTeamStats);
    a.Field("HomeStrategiesResults", HomeStrategiesResults);
    a.Field("VisitorStrategiesResults", VisitorStrategiesResults);
    a.Field("HomeMapPlayerIdAndYards", HomeMapPlayerIdAndYards);
    a.Field("VisitorMapPlayerIdAndYards", VisitorMapPlayerIdAndYards);
    a.Field("MapHomePlayerAndStats", MapHomePlayerAndStats);
    a.Field("MapVisitorPlayerAndStats", MapVisitorPlayerAndStats);
    a.Field("HomeTrainingPointsBonus", HomeTrainingPointsBonus);
    a.Field("VisitorTrainingPointsBonus", VisitorTrainingPointsBonus);
    a.Field("GameConfig", GameConfig);
    a.Field("CoachTeamId", CoachTeamId);
    a.Field("snapsPlayed", snapsPlayed);
    a.Field("overtimeRounds", overtimeRounds);
}

void FootballGame::SetGameConfig(const std::shared_ptr<FootballGameConfig>& config) {
    // A null config leaves the current one in place, because the plays dereference GameConfig.
    if (config) GameConfig = config;
}

// ---- The loop ----

GameDriveResult FootballGame::PlayNextSnap(IFootballOnFieldPersonaEngine* engine, const FootballGameStrategies& book) {
    // A finished game answers with an empty result and changes nothing, so a caller may step past
    // the end.
    if (isFinished) return {};
    Platform::RandomSource::Hold hold;
    const FootballTeam& offense = *currentOffenseTeam();
    const FootballTeam& defense = *currentDefenseTeam();
    const bool puntingOvertime = isOvertime && overtimeRounds <= OVERTIME_ROUNDS_WITH_PUNTS;
    // A team's custom plays join the catalogue on the side that runs them: its offence plays when it
    // has the ball, its defence plays when it defends.
    FootballTeam::StrategyList offenseJoined, defenseJoined;
    // The two joined lists are passed in as storage and are declared in this scope so that they
    // outlive the play lists used below.
    const auto& offensePlays = offense.PlaysWithCustom(book.listOffenseStrategies, true, offenseJoined);
    const auto& defensePlays = defense.PlaysWithCustom(book.listDefenseStrategies, false, defenseJoined);
    // Lineups and advice are taken once and then reused, so a roster change during the game does
    // not reach the squads on the field.
    if (!lineupsTaken) TakeLineups();
    // The team with the ball picks both plays, on its own advice.
    const FootballPlayAdvice& advice = currentTurn == TURN_HOME_TEAM ? homeAdvice : visitorAdvice;
    // Built from the state before the snap, and used for the advice on both plays.
    const FootballStrategyContext situation(distanceToGoal, driveNumber, driveDistance, true);
    const StrategyPtr offensePlay =
        offense.GetOffensiveStrategy(driveNumber, distanceToGoal, offensePlays, puntingOvertime, advice.Best(situation, true));
    const StrategyPtr defensePlay = offense.GetDefensiveStrategy(defensePlays, advice.Best(situation, false));
    GameDriveResult result = playNextAction(engine, offensePlay, defensePlay);
    ++snapsPlayed;
    // Past this limit the score is set to 3:0 after each snap that leaves the game open, so a game
    // that will not end gets a winner.
    if (snapsPlayed > IMPOSSIBLE_GAME_SNAPS && !isFinished) onImpossibleGameSimulated();
    // The hard stop: whatever the clock says, the game is closed once MAX_SNAPS is reached.
    if (snapsPlayed >= MAX_SNAPS && !isFinished) closingGame();
    return result;
}

void FootballGame::onImpossibleGameSimulated() {
    homeTeamScore = 3;
    visitorTeamScore = 0;
}

// Runs one snap with the given plays; a null play is replaced by a plain one. It neither counts
// the snap nor applies the snap limits, which is left to PlayNextSnap.
GameDriveResult FootballGame::playNextAction(IFootballOnFieldPersonaEngine* engine, const StrategyPtr& offensePlay,
                                             const StrategyPtr& defensePlay) {
    if (isFinished || !homeTeam || !visitorTeam) return {};
    const StrategyPtr& offense = offensePlay ? offensePlay : PlainPlay(true);
    const StrategyPtr& defense = defensePlay ? defensePlay : PlainPlay(false);
    // The situation is copied because a touchdown, a lost fourth down or a turnover changes turn,
    // down and distance before the snap's bookkeeping is done. Statistics, yards and training
    // points then still reach the team that ran the play.
    snap = Snap{};
    snap.turn = currentTurn;
    snap.distanceToGoal = distanceToGoal;
    snap.down = driveNumber;
    snap.toGo = driveDistance;
    snap.offense = offense.get();
    snap.defense = defense.get();
    snap.offenseIsCoach = IsCoachTeam(SnapOffense());
    snap.defenseIsCoach = IsCoachTeam(SnapDefense());
    // Needs snap.turn, so it must follow the lines that fill the snap.
    TakeField();

    if (offense->type == Strategy::TYPE_FG) {
        GameDriveResult r = playFieldGoal(engine);
        // The kick has changed the turn by now. If it won an overtime, the game is already closed
        // and this call does nothing.
        AddSecondsPlayed(1);
        return r;
    }
    if (offense->type == Strategy::TYPE_PUNT) return PlayPunt(engine);
    return PlayFromScrimmage(engine, offense, defense);
}

void FootballGame::TakeLineups() {
    homeLineup.Refresh(*homeTeam);
    visitorLineup.Refresh(*visitorTeam);
    homeAdvice.Refresh(homeTeam->StrategyLearner.get());
    visitorAdvice.Refresh(visitorTeam->StrategyLearner.get());
    lineupsTaken = true;
}

void FootballGame::TakeField() {
    if (!lineupsTaken) TakeLineups();
    // These point at the game's own lineups, so choosing the sides copies no players.
    offenseLineup = snap.turn == TURN_HOME_TEAM ? &homeLineup : &visitorLineup;
    defenseLineup = snap.turn == TURN_HOME_TEAM ? &visitorLineup : &homeLineup;
}

// ---- Plays from scrimmage ----

GameDriveResult FootballGame::PlayFromScrimmage(IFootballOnFieldPersonaEngine* engine, const StrategyPtr& offense,
                                                const StrategyPtr& defense) {
    // Nobody to snap the ball: the down is lost.
    const PlayerPtr* quarterback = offenseLineup->Quarterback();
    if (!quarterback) {
        IncreaseDriveCounter(engine, 0, true);
        return Result(GameDriveResult::TYPE_PASS_FAILED, TITLE_FAIL, TEXT_PASS_FAILED);
    }
    // The defence has guessed right when its counter names the type of the offence's play. The
    // flag then goes into the duels of this snap.
    snap.countered = offense->type == defense->counter;
    if (snap.countered && engine) engine->OnPlayCountered();
    const bool isRunningPlay = offense->type == Strategy::TYPE_RUNNING_PLAY;

    const auto& blockers = offenseLineup->Blockers();
    const auto& rushers = defenseLineup->Rushers();
    const PlayerList& offenseSquad = OffenseOnField();
    const PlayerList& defenseSquad = DefenseOnField();
    tacklers.clear();
    // Blockers and rushers meet one to one in code order. With five blockers and four rushers
    // there are four duels; a rusher beyond the last blocker gets none.
    const size_t pairs = std::min(blockers.size(), rushers.size());
    for (size_t i = 0; i < pairs; ++i)
        if (Rules().TryToPassGuard(*offenseSquad[blockers[i]], *defenseSquad[rushers[i]], snap.countered, isRunningPlay))
            tacklers.push_back(defenseSquad[rushers[i]]);

    // No rusher came through, so a throw starts from a malus of -5, or 5 if the play was
    // countered.
    if (tacklers.empty()) {
        if (!isRunningPlay)
            return passBallAndContinueOffense(engine, *quarterback, snap.countered ? 5 : -5, offense, defense);
        return doRunningPlay(engine, *quarterback, offense, defense);
    }
    // A rusher who beat his blocker is credited with a tackle even if the sack below fails.
    for (const auto& t : tacklers) t->OnDefenseTackle();
    sackers.clear();
    for (const auto& t : tacklers)
        if (Rules().TryToSackQb(**quarterback, *t, snap.countered)) sackers.push_back(t);
    // Pressure without a sack: the play goes on, and a throw takes its malus from the helper,
    // which gets an empty list of sackers.
    if (sackers.empty()) {
        if (!isRunningPlay)
            return passBallAndContinueOffense(engine, *quarterback,
                                              FootballGameHelper::getSackMalusForQuaterback({}, snap.countered), offense,
                                              defense);
        return doRunningPlay(engine, *quarterback, offense, defense);
    }
    // Reached by running plays too: a sack ends the snap before the ball is handed to a carrier.
    return PlaySack(engine, *quarterback, sackers);
}

// The list of sackers must not be empty, because its first entry gets the fumble and the training
// points.
GameDriveResult FootballGame::PlaySack(IFootballOnFieldPersonaEngine* engine, const PlayerPtr& qb, const PlayerList& sackers) {
    FileResults(false, true);
    increaseTeamStats(SnapOffense(), GAME_STAT_OTHER_PLAYS, 1);
    qb->onSack();
    ++GetGameStatsByPlayerId(qb->Id, snap.turn == TURN_HOME_TEAM).Sacks;
    for (const auto& s : sackers) s->onSackMade();
    if (engine) engine->onSack(qb, sackers);
    // The loss goes in as negative yards and adds to both distances: losing 6 with 10 to go and 60
    // to the goal leaves 16 and 66.
    IncreaseDriveCounter(engine, -RandomExtension::NextInt(4, 10), true);
    if (Rules().tryToFumble(*qb)) {
        if (engine) engine->onFumble(qb, sackers.front());
        // The defence recovers: the ball is theirs at the spot. A fourth-down sack has already
        // handed it over on downs, and it stays with them.
        if (currentTurn == snap.turn) {
            // Keeps the distance, which FlipField then turns round: 66 yards from the goal becomes
            // 34 for the team that recovered. Without the check on the turn above, a fourth-down
            // sack would give the ball straight back.
            startNextTurn(engine, false);
            FlipField();
        }
    }
    addTrainingPointsForDefense(engine, sackers.front(), FootballGameConsts::GAME_ACTION_TRAINING_POINTS);
    return Result(GameDriveResult::TYPE_SACK, TITLE_SACK, TITLE_SACK);
}

// Picks a carrier and a tackler, works out the yards and books them. The offence squad is not
// empty here, because PlayFromScrimmage has found a quarterback in it.
GameDriveResult FootballGame::doRunningPlay(IFootballOnFieldPersonaEngine* engine, const PlayerPtr& qb,
                                            const StrategyPtr& offense, const StrategyPtr& defense) {
    const PlayerList& offenseSquad = OffenseOnField();
    const PlayerList& defenseSquad = DefenseOnField();
    PlayerPtr carrier = Rules().getRandomPlayerAtPosition(offenseSquad, offense->listPlayerPositions);
    // Without a player at the play's positions the second man of the squad runs, or the first if
    // he is alone.
    if (!carrier) carrier = offenseSquad.size() > 1 ? offenseSquad[1] : offenseSquad.front();
    tacklerPositions.assign({carrier->playerPosition, P::POSITION_LINEBACKER, P::POSITION_SAFETY});
    PlayerPtr tackler = Rules().getRandomPlayerAtPosition(defenseSquad, tacklerPositions);
    if (!tackler) tackler = RandomExtension::GetRandomElementOfList(defenseSquad);
    const FootballPlayer& defender = tackler ? *tackler : Absent();

    FootballTeam& offenseTeam = SnapOffense();
    FootballTeam& defenseTeam = SnapDefense();
    int yards = Rules().TryToRush(*carrier, defender, true, *offense, *defense, snap.countered, offenseTeam.CoachingStyle,
                                  defenseTeam.CoachingStyle, snap.offenseIsCoach);
    const FootballGameConfig& config = *GameConfig;
    if (config.IsSuperRunningMode) yards += 5;
    if (snap.offenseIsCoach) {
        // Hard and extreme mode each take their own roll off the coach's yards and add up when
        // both are on. When the coach defends, the two modes together give the other side a single
        // roll.
        if (config.IsHardMode) yards -= RandomExtension::RollDie(5);
        if (config.IsExtremeMode) yards -= RandomExtension::RollDie(8);
    } else if (snap.defenseIsCoach && (config.IsHardMode || config.IsExtremeMode)) {
        yards += RandomExtension::RollDie(3);
    }
    if (currentQuarter == 4) yards += 1;
    // The play's risk turns a good run into a loss: a gain of 4 becomes -6 and is handled as a
    // failed rush below.
    if (RandomExtension::RollD100() < offense->RiskProbability) yards -= 10;

    ++carrier->seasonRushingAttempts;
    // Season yards are signed, while the team's rushing yards stop at zero. A run of -6 lowers the
    // carrier's total by 6 and adds nothing to the team.
    Add(carrier->seasonRushingYards, yards);
    const bool carrierIsQb = carrier == qb;
    if (carrierIsQb) {
        FootballGameStats& stats = GetGameStatsByPlayerId(qb->Id, snap.turn == TURN_HOME_TEAM);
        ++stats.RushingAttempts;
        Add(stats.TotalRushingYards, yards);
    }
    increaseTeamStats(offenseTeam, GAME_STAT_RUSHING_PLAYS, 1);
    increaseTeamStats(offenseTeam, GAME_STAT_RUSHING_YARDS, std::max(0, yards));

    // No gain also counts as a failure. The yards lost are credited to the tackler, so -6 gives
    // him 6.
    if (yards <= 0) {
        if (tackler) {
            tackler->OnDefenseTackle();
            Add(SnapYards()[tackler->Id], -int64_t{yards});
        }
        FileResults(false, true);
        if (engine) engine->onRushFailed(qb, carrier, yards, offense, defense);
        IncreaseDriveCounter(engine, yards, false);
        return Result(GameDriveResult::TYPE_RUSH_FAILED, TITLE_RUNNING_PLAY, TEXT_RUSH_FAILED);
    }
    Add(SnapYards()[carrier->Id], yards);
    // Three yards is the line between the two plays: a gain of 2 is filed as a success for the
    // defence, a gain of 3 as one for the offence.
    FileResults(yards > 2, yards < 3);
    if (snap.offenseIsCoach && challengesEngine) challengesEngine->AddRushingYards(yards);
    if (engine) engine->onRunningPlay(qb, carrier, yards, offense, defense);
    // The last argument chooses the shorter clock time, here for runs of 10 yards or more.
    const bool touchdown = IncreaseDriveCounter(engine, yards, yards > 9);
    if (touchdown) {
        // The ball has already changed hands, so the credit goes by the carrier and snap.turn and
        // not by currentTurn.
        carrier->onRushTouchdown();
        addTrainingPointsForOffense(engine, carrier, FootballGameConsts::GAME_ACTION_TRAINING_POINTS);
        if (carrierIsQb) ++GetGameStatsByPlayerId(qb->Id, snap.turn == TURN_HOME_TEAM).Touchdowns;
    }
    return Result(GameDriveResult::TYPE_RUSH, TITLE_RUNNING_PLAY, TEXT_RUSH, touchdown);
}

// Throws, then tries the catch, then the run after it. The malus handed in from the pass rush is
// adjusted for game mode and quarter before the throw, and each outcome files its own result for
// both plays.
GameDriveResult FootballGame::passBallAndContinueOffense(IFootballOnFieldPersonaEngine* engine, const PlayerPtr& qb,
                                                         int malus, const StrategyPtr& offense,
                                                         const StrategyPtr& defense) {
    const FootballGameConfig& config = *GameConfig;
    // The adjustments add up. A coach in hard mode who starts from -5 gets 20 more, and 5 less in
    // the fourth quarter, which makes 10. Super passing takes off 20 once, whichever side the
    // coach is on.
    if (snap.offenseIsCoach) {
        if (config.IsHardMode) malus += 20;
        if (config.IsExtremeMode) malus += 40;
        if (config.IsEasyMode) malus += 5;
        if (config.IsSuperPassingMode) malus -= 20;
    } else if (snap.defenseIsCoach) {
        if (config.IsHardMode || config.IsExtremeMode) malus -= 15;
        else if (config.IsEasyMode) malus -= 5;
        if (config.IsSuperPassingMode) malus -= 20;
    } else if (config.IsSuperPassingMode) {
        malus -= 20;
    }
    if (currentQuarter == 4) malus -= 5;

    const bool home = snap.turn == TURN_HOME_TEAM;
    // Attempts are counted before the outcome is known, so incomplete and intercepted throws are
    // included.
    ++qb->seasonPassingAttempts;
    ++GetGameStatsByPlayerId(qb->Id, home).PassingAttempts;
    const PlayerList& offenseSquad = OffenseOnField();
    const PlayerPtr receiver = Rules().getBestReceiver(offenseSquad, *offense);
    FootballTeam& offenseTeam = SnapOffense();
    FootballTeam& defenseTeam = SnapDefense();
    const int yards = Rules().TryToMakePass(*qb, receiver.get(), malus, *offense, *defense, snap.countered,
                                            offenseTeam.CoachingStyle, defenseTeam.CoachingStyle, snap.offenseIsCoach);
    increaseTeamStats(offenseTeam, GAME_STAT_PASSING_PLAYS, 1);

    // A throw with nobody to catch it is incomplete.
    if (yards == 0 || !receiver) {
        FileResults(false, true);
        if (engine) engine->onPassFailed(qb, offense, defense);
        IncreaseDriveCounter(engine, 0, true);
        return Result(GameDriveResult::TYPE_PASS_FAILED, TITLE_FAIL, TEXT_PASS_FAILED);
    }

    size_t receiverIndex = 0;
    while (receiverIndex < offenseSquad.size() && offenseSquad[receiverIndex] != receiver) ++receiverIndex;
    // The defender stands at the receiver's place in the squad: place 3 is covered by defender 3,
    // and a place beyond a shorter defence by its last man.
    const PlayerPtr covering = getDefenderAtIndex(DefenseOnField(), receiverIndex);
    const FootballPlayer& defender = covering ? *covering : Absent();
    const bool caught = Rules().tryToReceivePass(*receiver, defender, yards, snap.countered);
    if (snap.offenseIsCoach && challengesEngine) challengesEngine->AddPassingYards(yards);

    if (caught) {
        FileResults(true, false);
        increaseTeamStats(offenseTeam, GAME_STAT_PASSING_YARDS, yards);
        Add(SnapYards()[qb->Id], yards);
        Add(SnapYards()[receiver->Id], yards);
        qb->onPassSuccessful(yards);
        FootballGameStats& stats = GetGameStatsByPlayerId(qb->Id, home);
        ++stats.PassingMade;
        Add(stats.TotalPassingYards, yards);
        receiver->onReception(true, yards);

        // Compared before IncreaseDriveCounter changes the distance. A catch of 12 yards with 10
        // to the goal scores in the air, so no run is rolled.
        if (yards >= distanceToGoal) {
            if (engine) engine->onPassSuccessful(qb, receiver, yards, offense, defense);
            IncreaseDriveCounter(engine, yards, yards < 10);
            qb->onPassForTouchdown();
            ++GetGameStatsByPlayerId(qb->Id, home).Touchdowns;
            receiver->onPassReceivedForTouchdown();
            addTrainingPointsForOffense(engine, qb, FootballGameConsts::GAME_ACTION_TRAINING_POINTS);
            return Result(GameDriveResult::TYPE_PASS_SUCCESSFUL, TITLE_PASS, TEXT_PASS_NO_RUSH, true);
        }
        const int run = Rules().TryToRush(*receiver, defender, false, *offense, *defense, snap.countered,
                                          offenseTeam.CoachingStyle, defenseTeam.CoachingStyle, snap.offenseIsCoach);
        ++receiver->seasonRushingAttempts;
        Add(receiver->seasonRushingYards, run);
        // Without a run the down counts the pass yards alone, and the clock goes by whether they
        // were under 10.
        if (run == 0) {
            if (engine) engine->onPassSuccessful(qb, receiver, yards, offense, defense);
            IncreaseDriveCounter(engine, yards, yards < 10);
            return Result(GameDriveResult::TYPE_PASS_SUCCESSFUL, TITLE_PASS, TEXT_PASS_NO_RUSH);
        }
        // Comes on top of the pass yards booked above, so a catch of 12 and a run of 5 give the
        // receiver 17.
        Add(SnapYards()[receiver->Id], run);
        if (engine) engine->onPassAndRush(qb, receiver, yards, run, offense, defense);
        // Pass and run count as one gain on one down; two calls would use up two downs.
        const bool touchdown = IncreaseDriveCounter(engine, yards + run, false);
        if (touchdown) {
            receiver->onRushTouchdown();
            addTrainingPointsForOffense(engine, receiver, 2 * FootballGameConsts::GAME_ACTION_TRAINING_POINTS);
            if (snap.offenseIsCoach && challengesEngine) challengesEngine->AddRushingYards(run);
        }
        return Result(GameDriveResult::TYPE_PASS_AND_RUSH, TITLE_RUSH, TEXT_PASS_AND_RUSH, touchdown);
    }

    FileResults(false, true);
    // Nobody covering cannot pick the ball off.
    if (covering && Rules().TryToIntercept(*qb, *covering, *offense, *defense, snap.countered)) {
        addTrainingPointsForDefense(engine, covering, 3 * FootballGameConsts::GAME_ACTION_TRAINING_POINTS);
        // SnapYards is the record of the team that threw, so the covering player's entry stands
        // among the opponent's yards.
        Add(SnapYards()[covering->Id], -25);
        qb->onPassInterception();
        covering->onPassInterception();
        ++GetGameStatsByPlayerId(qb->Id, home).Interceptions;
        receiver->onReception(false, 0);
        // The new side starts from the spot of the snap, not from where the throw went: 30 yards
        // from the goal becomes 70. This path uses neither a down nor clock time.
        startNextTurn(engine, false);
        FlipField();
        if (engine) engine->onInterception(qb, covering);
        return Result(GameDriveResult::TYPE_INTERCEPTION, TITLE_INTERCEPTION, TITLE_INTERCEPTION);
    }
    receiver->onReception(false, 0);
    if (engine) engine->onReceptionFailed(qb, receiver, offense, defense);
    IncreaseDriveCounter(engine, 0, yards < 10);
    return Result(GameDriveResult::TYPE_RECEPTION_FAILED, TITLE_RECEPTION_FAILED, TITLE_RECEPTION_FAILED);
}

// ---- Kicks ----

GameDriveResult FootballGame::playFieldGoal(IFootballOnFieldPersonaEngine* engine) {
    FootballTeam& offenseTeam = SnapOffense();
    PlayerPtr kicker;
    // Searches the whole roster, because the lineups hold just the offensive and defensive squads.
    // The first player of the offence kicks if no kicker is found.
    for (const auto& p : offenseTeam.ListPlayers)
        if (p && p->playerPosition == P::POSITION_KICKER) {
            kicker = p;
            break;
        }
    if (!kicker && !OffenseOnField().empty()) kicker = OffenseOnField().front();
    // Nobody to kick: the attempt is missed.
    const bool success = kicker && Rules().TryToKickForFieldGoal(*kicker, distanceToGoal);
    if (kicker) {
        ++kicker->seasonFgAttempts;
        if (success) {
            ++kicker->seasonFgMade;
            Add(kicker->seasonFgYards, distanceToGoal);
        }
    }
    // Must come before startNextTurn, since the points go to the side of currentTurn.
    if (success) IncreaseCurrentTeamScore(3);
    increaseTeamStats(offenseTeam, GAME_STAT_OTHER_PLAYS, 1);
    // Reported before startNextTurn draws a new distance, so the engine gets the distance of this
    // kick.
    if (engine && kicker) engine->onFieldGoal(kicker, success, distanceToGoal);
    startNextTurn(engine, true);
    GameDriveResult r = Result(GameDriveResult::TYPE_FG, TITLE_FG, TITLE_FG);
    r.isFieldGoal = success;
    return r;
}

GameDriveResult FootballGame::PlayPunt(IFootballOnFieldPersonaEngine* engine) {
    FootballTeam& offenseTeam = SnapOffense();
    PlayerPtr punter;
    for (const auto& p : offenseTeam.ListPlayers)
        if (p && p->playerPosition == P::POSITION_KICKOFF_RETURNER) {
            punter = p;
            break;
        }
    // Used when the roster has nobody at the position searched for above.
    int average = 40;
    if (punter) {
        average = Platform::TruncateToInt(punter->getPuntYardsAverage());
        ++punter->seasonPuntsMade;
    }
    const int roll = RandomExtension::NextInt(-10, 10);
    // The distance is already the one of the receiving side, so FlipField is not called. From 60
    // yards with an average of 45, the 105 is cut to 75; a roll of 6 gives 81, and a roll of -8
    // gives 67, which the floor below lifts to 70. The result lies between 70 and 85.
    distanceToGoal = std::min(average + distanceToGoal, 75) + roll;
    if (punter) Add(punter->seasonPuntsYards, int64_t{average} + roll);
    distanceToGoal = std::max(distanceToGoal, 70);
    if (engine) engine->onPunt(distanceToGoal);
    // Passing false keeps the distance just worked out.
    startNextTurn(engine, false);
    increaseTeamStats(offenseTeam, GAME_STAT_OTHER_PLAYS, 1);
    return Result(GameDriveResult::TYPE_PUNT, TITLE_PUNT, TITLE_PUNT);
}

// ---- Ball, downs, clock and score ----

bool FootballGame::IncreaseDriveCounter(IFootballOnFieldPersonaEngine* engine, int yards, bool isShortPlay) {
    // Downs count from 0, so 3 is the fourth down.
    const int downBefore = driveNumber;
    ++driveNumber;
    Add(driveDistance, -int64_t{yards});
    Add(distanceToGoal, -int64_t{yards});
    if (distanceToGoal <= 0) {
        if (engine) engine->onTouchdown(currentOffenseTeam());
        // The points must be given while currentTurn still names the scoring side. In overtime
        // this call also closes the game.
        IncreaseCurrentTeamScore(7);
        startNextTurn(engine, true);
        distanceToGoal = NewDriveDistance();
        return true;
    }
    // A gain is checked before the loss on downs, so a fourth down that makes the distance keeps
    // the ball.
    if (driveDistance <= 0) {
        driveNumber = 0;
        driveDistance = 10;
    } else if (downBefore == 3) {
        // With 60 yards left the other side gets 40. After a loss to 106 the subtraction gives -6,
        // which is raised to 1.
        FlipField();
        startNextTurn(engine, false);
    }
    AddSecondsPlayed(isShortPlay ? DRIVE_DURATION_SHORT : DRIVE_DURATION);
    return false;
}

// Passes the ball to the other side with a new set of downs. With reinitDistance false the caller
// must see to the distance, through FlipField or by setting it.
void FootballGame::startNextTurn(IFootballOnFieldPersonaEngine* engine, bool reinitDistance) {
    driveNumber = 0;
    driveDistance = 10;
    if (reinitDistance) distanceToGoal = NewDriveDistance();
    currentTurn = currentTurn == TURN_HOME_TEAM ? TURN_AWAY_TEAM : TURN_HOME_TEAM;
    if (engine) engine->onTurnChange(currentOffenseTeam());
}

void FootballGame::turnover(IFootballOnFieldPersonaEngine* engine) {
    // Reports the side that loses the ball, so it must come before the turn changes.
    if (engine) engine->onTurnover(currentOffenseTeam());
    FlipField();
    startNextTurn(engine, false);
}

// The other side's distance from the same spot. A loss may have carried the ball behind the
// goal line of the side that had it; the new side then starts on the 1-yard line, not in the end
// zone it attacks (which would score it a touchdown on any next snap).
void FootballGame::FlipField() { distanceToGoal = std::clamp(100 - distanceToGoal, 1, 99); }

void FootballGame::AddSecondsPlayed(int seconds) {
    // The clock of a closed game stands still (an overtime score closes it mid-snap).
    if (isFinished) return;
    // Seconds beyond the end of a quarter are dropped, as the next one starts from 0.
    SecondsPlayed += seconds;
    if (SecondsPlayed < FootballGameConsts::QUARTER_DURATION) return;
    // Runs at the end of each period, overtime included, and before a game that is over gets
    // closed.
    applyCoachingBonus(*homeTeam);
    applyCoachingBonus(*visitorTeam);
    ++currentQuarter;
    SecondsPlayed = 0;
    if (currentQuarter != 5) return;
    if (homeTeamScore != visitorTeamScore) {
        closingGame();
    } else {
        // Level after the fourth quarter: the count restarts at -1, so six more periods pass
        // before it is 5 again and the scores are compared. Each such restart adds one to
        // overtimeRounds, which PlayNextSnap checks to allow punts.
        currentQuarter = -1;
        isOvertime = true;
        ++overtimeRounds;
    }
}

void FootballGame::applyCoachingBonus(FootballTeam& team) {
    if (team.CoachingStyle != SportsTeam::COACHING_TEAM_BUILDING) return;
    // Just a roll of 1 or less goes on to the bonus, which then reaches the whole roster and not
    // just the players on the field.
    if (RandomExtension::RollD100() > 1) return;
    for (const auto& p : team.ListPlayers)
        if (p) p->ApplyCoachingBonus(3);
}

void FootballGame::IncreaseCurrentTeamScore(int points) {
    if (isFinished) {
        Logger::Log(TRIED_TO_INCREASE_FINISHED_LOG);
        return;
    }
    Add(currentTurn == TURN_HOME_TEAM ? homeTeamScore : visitorTeamScore, points);
    // The first lead in overtime ends the game: at 21:21 a field goal makes it 24:21 and closes it
    // at once, while the snap is still running.
    if (isOvertime && homeTeamScore != visitorTeamScore) closingGame();
}

void FootballGame::closingGame() {
    // Clock, score and snap limit can all lead here, and this check makes sure that players get
    // FinishGame once.
    if (isFinished) return;
    isFinished = true;
    const bool homeWon = visitorTeamScore < homeTeamScore;
    for (const TeamPtr* team : {&homeTeam, &visitorTeam}) {
        if (!*team) continue;
        // Both sides of the comparison are flags: for the visitors the left one is false, so they
        // have won when homeWon is false.
        const bool won = (team == &homeTeam) == homeWon;
        const auto& roster = (*team)->ListPlayers;
        size_t offence = 0, defence = 0;
        for (const auto& p : roster) {
            if (!p) continue;
            bool playing = p->isInSpecialTeam();
            // Counts in roster order as FootballLineup::Refresh does, so the players marked as
            // playing match the squads unless the roster has changed since. The counter goes up
            // for reserves as well.
            if (p->isOffensive()) playing = offence++ < FootballTeam::PLAYERS_PER_SQUAD;
            else if (p->isDefensive()) playing = defence++ < FootballTeam::PLAYERS_PER_SQUAD;
            p->FinishGame(won, playing, 0);
        }
    }
}

// ---- Records ----

void FootballGame::increaseTeamStats(const FootballTeam& team, int statIndex, int bonus) {
    // Compares addresses, not ids: a copy of the home team would be booked as the visitors, so
    // pass the game's own object.
    CounterMap& map = &team == homeTeam.get() ? homeTeamStats : visitorTeamStats;
    Add(map[statIndex], bonus);
}

const FootballGame::CounterMap& FootballGame::getTeamStats(const FootballTeam& team) const {
    return &team == homeTeam.get() ? homeTeamStats : visitorTeamStats;
}

// Files a single play under the present turn, distance and down. FileResults uses the values
// frozen before the snap instead, so the two differ once the ball has moved.
void FootballGame::AddStrategyResult(const FootballGameStrategy& strategy, bool isOffense, bool isSuccess) {
    ResultList& list = currentTurn == TURN_HOME_TEAM ? HomeStrategiesResults : VisitorStrategiesResults;
    list.push_back(std::make_shared<FootballStrategyContext>(strategy.id, isSuccess, distanceToGoal, driveNumber,
                                                             driveDistance, isOffense));
}

// Both plays of the snap, filed with the team that ran it in the situation before the snap.
void FootballGame::FileResults(bool offenseSucceeded, bool defenseSucceeded) {
    ResultList& list = snap.turn == TURN_HOME_TEAM ? HomeStrategiesResults : VisitorStrategiesResults;
    list.push_back(std::make_shared<FootballStrategyContext>(snap.offense->id, offenseSucceeded, snap.distanceToGoal,
                                                             snap.down, snap.toGo, true));
    list.push_back(std::make_shared<FootballStrategyContext>(snap.defense->id, defenseSucceeded, snap.distanceToGoal,
                                                             snap.down, snap.toGo, false));
}

void FootballGame::addYardsStatsForPlayer(const FootballPlayer& player, int yards) {
    // Goes by currentTurn, so it must be called before the ball changes hands.
    YardsMap& map = currentTurn == TURN_HOME_TEAM ? HomeMapPlayerIdAndYards : VisitorMapPlayerIdAndYards;
    Add(map[player.Id], yards);
}

FootballGameStats& FootballGame::GetGameStatsByPlayerId(const std::string& playerId, bool isHome) {
    // The first request for a player creates his record, so asking about an unknown id adds an
    // empty one to the map.
    auto& slot = (isHome ? MapHomePlayerAndStats : MapVisitorPlayerAndStats)[playerId];
    if (!slot) slot = std::make_shared<FootballGameStats>();
    return *slot;
}

void FootballGame::addTrainingPointsForOffense(IFootballOnFieldPersonaEngine* engine, const PlayerPtr& player, int bonus) {
    // Goes by snap.turn because a touchdown has already passed the ball on when the points are
    // given.
    Add(snap.turn == TURN_HOME_TEAM ? HomeTrainingPointsBonus : VisitorTrainingPointsBonus, bonus);
    if (engine) engine->OnTrainingBonusEarned(player, bonus);
}

void FootballGame::addTrainingPointsForDefense(IFootballOnFieldPersonaEngine* engine, const PlayerPtr& player, int bonus) {
    // The sides are swapped here: when the home team ran the snap, the visitors were defending and
    // get the points.
    Add(snap.turn == TURN_HOME_TEAM ? VisitorTrainingPointsBonus : HomeTrainingPointsBonus, bonus);
    if (engine) engine->OnTrainingBonusEarned(player, bonus);
}

const FootballGame::TeamPtr& FootballGame::getPlayerTeam(const FootballTeam& team) const { return getPlayerTeam(team.Id); }

const FootballGame::TeamPtr& FootballGame::getPlayerTeam(const std::string& teamId) const {
    // An id that matches neither team gives the visitors, so this is no test of whether a team
    // takes part.
    return homeTeam && homeTeam->Id == teamId ? homeTeam : visitorTeam;
}

const FootballGame::TeamPtr& FootballGame::getNonPlayerTeam(const FootballTeam& team) const {
    return homeTeam && homeTeam->Id == team.Id ? visitorTeam : homeTeam;
}

FootballGame::PlayerPtr FootballGame::getDefenderAtIndex(const PlayerList& defenders, size_t index) {
    // An empty defence gives null, which the pass play treats as a receiver nobody covers.
    if (defenders.empty()) return nullptr;
    return index < defenders.size() ? defenders[index] : defenders.back();
}

// Steps a game without a persona engine, on the plays of the shared data container.
void PlayNextStep(FootballGame& game) { game.PlayNextSnap(nullptr, FootballDataContainer::Instance().GetGameStrategies()); }

} // namespace VexoEngine20
