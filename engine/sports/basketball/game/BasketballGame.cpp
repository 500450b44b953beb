/*
 * Simulates a basketball game one action at a time. playNextAction plays a steal attempt or a
 * shot; its outcome updates the score, the box scores and the players' season totals, then
 * StartNextTurn hands the ball over unless the offense keeps it. Each clock step in
 * AddSecondsPlayed moves energy, changes quarters and sends tired players off. While an action
 * runs, box scores and strategy bonuses come from the court cache, and the end of the game is put
 * off until the action is complete. ClosingGame then passes the results to the players.
 */
#include "engine/sports/basketball/game/BasketballGame.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/sports/basketball/game/BasketGameConsts.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/game/BasketballGameHelper.h"
#include "engine/sports/basketball/text/IOnCourtPersonaEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/system/RandomSource.h"

namespace VexoEngine20 {
namespace {

using Type = BasketballGameStrategy::StrategyType;

// Compares pointers, so it finds the same player object; a different object with an equal Id does
// not match.
bool Contains(const BasketballGame::PlayerList& list, const BasketballGame::PlayerPtr& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

bool IsRookie(const BasketballPlayer& p) { return p.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE; }

// The energy under which a player of the lineup leaves it.
int TiredBelow(BasketballTeam::RotationStrategy policy, bool starter, const BasketballPlayer& p) {
    using RS = BasketballTeam::RotationStrategy;
    // The first matching rule decides. A starter under KeepStarters stays on at energy 1 and
    // leaves below it; players from the bench under the same policy fall through to the 20 at the
    // end.
    if (starter && policy == RS::KeepStarters) return 1;
    if (starter && policy == RS::ForceKeepStarters) return 10;
    if (policy == RS::MakeRookiesPlay && IsRookie(p)) return 10;
    // Applies to the whole lineup, the bench players already on the floor included: at 39 a player
    // goes, at 40 he stays.
    if (policy == RS::MakeBenchPlay) return 40;
    return 20;
}

// One of the team's first five in its rotation order.
bool IsStarter(const BasketballTeam& team, const BasketballGame::PlayerPtr& p) {
    const auto& roster = team.ListPlayers;
    // A roster shorter than five is searched to its end, which keeps the iterator below in range.
    const size_t firstFive = std::min(roster.size(), static_cast<size_t>(BasketGameConsts::STARTERS_COUNT));
    return std::find(roster.begin(), roster.begin() + static_cast<std::ptrdiff_t>(firstFive), p) !=
           roster.begin() + static_cast<std::ptrdiff_t>(firstFive);
}

} // namespace

// The default settings matter: OnShotMade dereferences GameConfig without a test, so there has to
// be one even if InitGameConfig is not called.
BasketballGame::BasketballGame() : GameConfig(std::make_shared<BasketGameConfig>()) {
    remainingHomeTimeouts = BasketGameConsts::TIMEOUTS_START_NUMBER;
}

// Both teams must be given, as their rosters are read here at once. The floors are filled before
// the box scores, which are created for the ten or fewer players who start.
BasketballGame::BasketballGame(TeamPtr homeTeam, TeamPtr visitorTeam, bool isBlacktopMode, bool isMpMode)
    : BasketballGame() {
    HomeTeam = std::move(homeTeam);
    VisitorTeam = std::move(visitorTeam);
    // Set ahead of the GetGameStats calls below, since each new box score copies this flag to know
    // what a basket is worth.
    IsBlacktopGame = isBlacktopMode;
    IsMpgame = isMpMode;
    for (const auto& team : {HomeTeam, VisitorTeam})
        for (const auto& p : team->ListPlayers)
            if (p) p->ResetGameEnergy();
    HomePlayersOnFloor = HomeTeam->GetStarters();
    VisitorPlayersOnFloor = VisitorTeam->GetStarters();
    for (const auto* floor : {&HomePlayersOnFloor, &VisitorPlayersOnFloor})
        for (const auto& p : *floor) GetGameStats(p)->IsStarter = true;
}

// The court cache and the flags actionRunning, periodEndDue and closingDue are not passed on. The
// flags are false between two actions and the cache is refreshed by the next clock step, so a game
// is to be archived between actions, not during one.
void BasketballGame::Visit(Platform::Archive& a) {
    a.Field("HomeTeam", HomeTeam);
    a.Field("VisitorTeam", VisitorTeam);
    a.Field("HomePlayersOnFloor", HomePlayersOnFloor);
    a.Field("VisitorPlayersOnFloor", VisitorPlayersOnFloor);
    a.Field("HomeTeamScore", HomeTeamScore);
    a.Field("VisitorTeamScore", VisitorTeamScore);
    a.Field("GameConfig", GameConfig);
    a.Field("IsFinished", IsFinished);
    a.Field("CurrentQuarter", CurrentQuarter);
    a.Field("IsEasyMode", IsEasyMode);
    a.Field("IsSuperEasyMode", IsSuperEasyMode);
    a.Field("isHardMode", isHardMode);
    a.Field("isExtremeMode", isExtremeMode);
    a.Field("HasManualSubsEnabled", HasManualSubsEnabled);
    a.Field("currentTurn", currentTurn);
    a.Field("remainingHomeTimeouts", remainingHomeTimeouts);
    a.Field("currentBallOwnerIndex", currentBallOwnerIndex);
    a.Field("assistingPlayer", assistingPlayer);
    a.Field("secondsPlayed", secondsPlayed);
    a.Field("isInTimeout", isInTimeout);
    a.Field("secondsSinceLastManualTimeout", secondsSinceLastManualTimeout);
    a.Field("homeTeamStats", homeTeamStats);
    a.Field("visitorTeamStats", visitorTeamStats);
    a.Field("CoachTeamId", CoachTeamId);
    a.Field("IsBlacktopGame", IsBlacktopGame);
    a.Field("IsMpgame", IsMpgame);
    a.Field("overtimePeriods", overtimePeriods);
}

void BasketballGame::InitGameConfig(const std::shared_ptr<BasketGameConfig>& config) {
    // Null keeps the current settings, so GameConfig does not become empty here.
    if (!config) return;
    // The settings object is shared, while the three flags below are copies: a later change to its
    // difficulty or street switch does not reach them, whereas the bonus rules are read through
    // GameConfig at each use.
    GameConfig = config;
    isHardMode = config->IsHardMode;
    isExtremeMode = config->IsExtremeMode;
    IsBlacktopGame = config->IsStreetGame;
}

bool BasketballGame::IsCoachTeam(const TeamPtr& team) const {
    // An empty CoachTeamId means that nobody coaches; without that test a team with an empty Id
    // would match it.
    return team && !CoachTeamId.empty() && team->Id == CoachTeamId;
}

bool BasketballGame::IsOnHomeRoster(const PlayerPtr& player) const {
    return HomeTeam && Contains(HomeTeam->ListPlayers, player);
}

std::shared_ptr<BasketGameStats> BasketballGame::GetGameStats(const PlayerPtr& player) {
    // A player who is not on the home roster is booked under the visitors, without a look at their
    // roster.
    StatsMap& map = IsOnHomeRoster(player) ? homeTeamStats : visitorTeamStats;
    // An entry that holds a null pointer is treated like a missing one and replaced.
    if (auto* found = map.find(player->Id); found && *found) return *found;
    auto stats = std::make_shared<BasketGameStats>();
    stats->IsBlacktopMode = IsBlacktopGame;
    map[player->Id] = stats;
    return stats;
}

// Takes the quick way through the cache during an action. The cache has no answer for a player who
// just came on or has no box score yet; GetGameStats then finds or creates it.
BasketGameStats& BasketballGame::Stats(const PlayerPtr& player) {
    if (actionRunning)
        if (BasketGameStats* stats = cache.FloorStats(*player)) return *stats;
    return *GetGameStats(player);
}

void BasketballGame::IncreaseGameSuccess(const PlayerPtr& player, int bonus) { Stats(player).IncreaseGameSuccess(bonus); }

void BasketballGame::playNextAction(IOnCourtPersonaEngine* engine) {
    if (IsFinished) return;
    {
        // An action takes some thirty draws: one hold instead of a lock for each.
        Platform::RandomSource::Hold hold;
        // From here to the reset below, Stats and Bonus read the cache, and AddSecondsPlayed notes
        // the end of a period or street game instead of acting on it.
        actionRunning = true;
        PlayAction(engine);
        actionRunning = false;
    }
    // The game ends after the action that ends it.
    if (periodEndDue) {
        // Cleared before the call, so a tied game goes on: the clock already stands in the new
        // period, and the next action plays overtime.
        periodEndDue = false;
        EndOfRegulationPeriod();
    }
    if (closingDue) {
        closingDue = false;
        ClosingGame();
    }
}

void BasketballGame::PlayAction(IOnCourtPersonaEngine* engine) {
    if (isInTimeout) Logger::Log("Game is in timeout");
    PlayerList& offense = OffensePlayers();
    PlayerList& defense = DefensePlayers();
    // StartNextTurn can choose slot 3 or 4 by strategy without looking at the size of the floor;
    // on a shorter one the ball goes to slot 0.
    if (currentBallOwnerIndex < 0 || currentBallOwnerIndex >= static_cast<int>(offense.size()))
        currentBallOwnerIndex = 0;
    if (offense.empty() || defense.empty()) {
        // A side with nobody on the floor cannot play: the clock runs on so the game still ends.
        AddSecondsPlayed(ACTION_DURATION);
        StartNextTurn();
        return;
    }
    // Slot against slot; the players are held, as a substitution in the clock step below may
    // take them off the floor.
    const PlayerPtr shooter = offense[static_cast<size_t>(currentBallOwnerIndex)];
    // With fewer defenders than attackers, the player in the defense's slot 0 also guards the
    // unmatched slots.
    const size_t defenderSlot = static_cast<size_t>(currentBallOwnerIndex) < defense.size()
                                    ? static_cast<size_t>(currentBallOwnerIndex)
                                    : 0;
    const PlayerPtr defender = defense[defenderSlot];
    // The clock runs before the play. It may change the quarter or the lineups, but the shooter
    // and defender chosen above still finish this action.
    AddSecondsPlayed(ACTION_DURATION);
    if (RandomExtension::RollD100() < 15)
        PlayStealAction(shooter, defender, engine);
    else
        DoShoot(shooter, defender, engine);
}

void BasketballGame::AddSecondsPlayed(double seconds) {
    secondsPlayed += seconds;
    secondsSinceLastManualTimeout += seconds;
    // Done before the benches are read below. A substitution later in this step leaves the cache
    // with the former floors until the next step, and Stats covers the newcomers.
    cache.Refresh(*this);
    // Energy changes once per step, whatever its length: the floors spend (their coin flips drawn
    // in one run, home first, slot by slot), the benches rest.
    energyRolls.resize(HomePlayersOnFloor.size() + VisitorPlayersOnFloor.size());
    RandomExtension::RollD100s(energyRolls.data(), energyRolls.size());
    size_t roll = 0;
    for (const auto* floor : {&HomePlayersOnFloor, &VisitorPlayersOnFloor})
        for (const auto& p : *floor) p->UseGameEnergy(1, energyRolls[roll++]);
    for (const bool home : {true, false})
        for (BasketballPlayer* p : cache.Bench(home)) p->RegenGameEnergy(1);

    // A street game ends on points, so it has no quarters, substitutions or overtime. The winning
    // basket is noticed in the same action, through the clock step that StartNextTurn makes after
    // it.
    if (IsBlacktopGame) {
        if (HomeTeamScore >= BLACKTOP_PTS || VisitorTeamScore >= BLACKTOP_PTS) {
            if (actionRunning)
                closingDue = true;
            else
                ClosingGame();
        }
        return;
    }
    // An equality test: the call is made when a clock step lands exactly on that second. Later
    // calls in the quarter meet the >= test inside ReplaceTiredPlayers.
    if (secondsPlayed == KEEP_STARTERS_SECOND && CurrentQuarter == 4) ReplaceTiredPlayers(false);
    if (secondsPlayed >= BasketGameConsts::QUARTER_DURATION) {
        // StartNextTurn runs the clock after choosing a ball handler, so when that step ends the
        // period its choice is replaced by slot 0.
        currentBallOwnerIndex = 0;
        ++CurrentQuarter;
        // Half-time: the players on the floor at that moment get their energy reset, before the
        // substitutions below judge how tired they are.
        if (CurrentQuarter == 3)
            for (const auto* floor : {&HomePlayersOnFloor, &VisitorPlayersOnFloor})
                for (const auto& p : *floor) p->ResetHalfGameEnergy();
        if (CurrentQuarter >= 2 && CurrentQuarter <= 4) ReplaceTiredPlayers(false);
        // Surplus seconds are dropped: a clock at 545 starts the next period at 0, not at 5.
        secondsPlayed = 0;
        if (CurrentQuarter >= 5) {
            // Every overtime is quarter 5. Its end raises the number to 6 and comes back here,
            // while overtimePeriods keeps the real count.
            CurrentQuarter = 5;
            // The action that runs the clock out is played to its end first: its points decide.
            if (actionRunning)
                periodEndDue = true;
            else
                EndOfRegulationPeriod();
        }
    }
}

// Runs at the end of the fourth quarter and of each overtime. A tie within the limit just adds one
// to the count, and play continues.
void BasketballGame::EndOfRegulationPeriod() {
    if (HomeTeamScore != VisitorTeamScore) {
        ClosingGame();
    } else if (++overtimePeriods > MAX_OVERTIME_PERIODS) {
        // Neither side can score: the game is given to one of them rather than left tied.
        Logger::LogWarning("Basketball game still tied after the last overtime: decided by lot");
        // The extra point gives ClosingGame a winner to find.
        ++(RandomExtension::GetRandomBool() ? HomeTeamScore : VisitorTeamScore);
        ClosingGame();
    }
}

// Ends in one of three ways: the ball is stolen, the defender fouls and two free throws follow, or
// nothing happens and the same side keeps the ball for the next action with time off the clock.
void BasketballGame::PlayStealAction(const PlayerPtr& shooter, const PlayerPtr& defender, IOnCourtPersonaEngine* engine) {
    if (BasketballGameHelper::TryToSteal(*shooter, *defender, GameConfig.get())) {
        ++defender->SeasonSteals;
        ++shooter->SeasonTurnovers;
        // Holding both references is sound: a box score lives in its own shared object, so
        // creating the second one does not move the first.
        BasketGameStats& shooterStats = Stats(shooter);
        BasketGameStats& defenderStats = Stats(defender);
        shooterStats.IncreaseGameSuccess(-2);
        defenderStats.IncreaseGameSuccess(2);
        defenderStats.IncreaseSteals();
        shooterStats.IncreaseTurnovers();
        if (engine) engine->OnSteal(shooter, defender);
        StartNextTurn();
        return;
    }
    if (BasketballGameHelper::IsFoulOnFailedSteal(IsBlacktopGame)) {
        // The free throws come before StartNextTurn because they credit the side named by
        // currentTurn. The substitutions in between pass true, which can spare the coached team's
        // lineup after a timeout.
        PlayFreeThrows(shooter);
        Stats(defender).IncreaseFouls();
        ReplaceTiredPlayers(true);
        StartNextTurn();
    }
}

// Attempts go up on both throws, makes on success alone. The game score is left as it is, whatever
// the outcome.
void BasketballGame::PlayFreeThrows(const PlayerPtr& shooter) {
    for (int i = 0; i < 2; ++i) {
        ++shooter->SeasonFreeThrowsAttempts;
        BasketGameStats& stats = Stats(shooter);
        if (BasketballGameHelper::ShootFreeThrow(*shooter)) {
            ++shooter->SeasonFreeThrowsMade;
            // The shooter is the ball handler: his side is the offense, wherever a substitution
            // in this action's clock step has sent him.
            if (currentTurn == GameTurn::HomeTeam)
                ++HomeTeamScore;
            else
                ++VisitorTeamScore;
            stats.IncreaseFreeThrowsMade();
            if (challengesEngine && IsCoachTeam(OffenseTeam())) challengesEngine->AddPointsScore(1);
        }
        stats.IncreaseFreeThrowsAttempts();
    }
}

void BasketballGame::DoShoot(const PlayerPtr& shooter, const PlayerPtr& defender, IOnCourtPersonaEngine* engine) {
    BasketGameStats& stats = Stats(shooter);
    const bool bigMan = shooter->Position == BasketballPlayer::POSITION_PF ||
                        shooter->Position == BasketballPlayer::POSITION_CENTER;
    // For a base of 0.35, an offense bonus of 10 and a defense bonus of 5, a big man tries a three
    // with 0.35 + 0.10 - 0.05 = 0.40; another player does not get the offense's part and has 0.30.
    double p3 = shooter->Base3FieldGoalPercentage;
    if (bigMan) p3 += Bonus(Type::THREE, true) / 100.0;
    p3 -= Bonus(Type::THREE, false) / 100.0;
    // The test looks at the base, the halving at the adjusted value: 0.15 raised to 0.25 becomes
    // 0.125.
    if (shooter->Base3FieldGoalPercentage < 0.2) p3 /= 2;
    const bool isThreePointer = RandomExtension::NextDouble() < p3;
    // The two season counters are separate: a three is not added to SeasonFieldGoalsAttempts.
    if (isThreePointer)
        ++shooter->Season3FieldGoalsAttempts;
    else
        ++shooter->SeasonFieldGoalsAttempts;

    const double assistChance = BasketGameConsts::ASSISTED_SHOT_PERCENTAGE + Bonus(Type::ASSISTS, true) / 100.0 -
                                Bonus(Type::ASSISTS, false) / 100.0;
    // When this draw fails, a passer left by a kick-out in OnShotFailed stays in place. He can
    // still earn the assist, but adds nothing to the shot.
    if (RandomExtension::NextDouble() < assistChance) {
        assistingPlayer = BasketballGameHelper::GetAssistingPlayer(*shooter, OffensePlayers());
        if (assistingPlayer) stats.ShotBonus += Stats(assistingPlayer).ShotAssistBonus;
    }

    const int offenseScore = OffenseTeam() == HomeTeam ? HomeTeamScore : VisitorTeamScore;
    // Adds to the pending bonus, like the steps around it. Up to 120 points there is no change,
    // 125 costs 10 and 131 costs 25, so a side far ahead of the usual range scores less easily.
    if (offenseScore > 130)
        stats.ShotBonus -= 25;
    else if (offenseScore > 120)
        stats.ShotBonus -= 10;

    // Two-point shots come from the paint more often as Position rises: Position 2 without
    // strategy bonuses starts at 10 * 2 + 35 = 55, compared with a roll below. A three does not
    // draw that roll.
    double e = 10.0 * shooter->Position + 35 + Bonus(Type::PAINT, true) - Bonus(Type::PAINT, false);
    if (shooter->Position == BasketballPlayer::POSITION_PF) e += 5;
    if (shooter->Position == BasketballPlayer::POSITION_CENTER) e += 10;
    bool isPaintShot = false;
    if (!isThreePointer) isPaintShot = e > RandomExtension::RollD100();

    // Difficulty touches the coached team's shots and leaves its opponent's alone. If several
    // flags are set, the first in this order counts.
    if (IsCoachTeam(OffenseTeam())) {
        if (isHardMode)
            stats.ShotBonus -= 10;
        else if (isExtremeMode)
            stats.ShotBonus -= 20;
        else if (IsEasyMode)
            stats.ShotBonus += 4;
        else if (IsSuperEasyMode)
            stats.ShotBonus += 8;
    }
    if (GameConfig && GameConfig->IsRookieFriday && IsRookie(*shooter)) stats.ShotBonus += 20;

    // All the adjustments above have been gathered in stats.ShotBonus, which reaches ShootBall
    // through the box score.
    const bool made = BasketballGameHelper::ShootBall(*shooter, *defender, isThreePointer, isPaintShot, &stats);
    // Counted before the result is looked at, so made, missed and blocked shots are all attempts.
    if (isThreePointer)
        stats.IncreaseThreePointsFGAttempts();
    else
        stats.IncreaseTwoPointsFGAttempts();
    if (!made) {
        OnShotFailed(shooter, isThreePointer);
        return;
    }
    // A block is tried just on shots that would have gone in. A blocked shot then goes the way of
    // a miss, rebound included.
    if (!BasketballGameHelper::TryToBlockShot(*shooter, *defender, isThreePointer, GameConfig.get())) {
        OnShotMade(shooter, defender, isThreePointer, isPaintShot, engine);
        return;
    }
    ++defender->SeasonBlocks;
    Stats(defender).IncreaseBlocks();
    if (engine) engine->OnBlock(shooter, defender);
    OnShotFailed(shooter, isThreePointer);
}

void BasketballGame::OnShotMade(const PlayerPtr& shooter, const PlayerPtr& defender, bool isThreePointer,
                                bool isPaintShot, IOnCourtPersonaEngine* engine) {
    const BasketGameConfig& config = *GameConfig;
    // A plain two gives 2, a three 3, or 4 with the four-point bonus drawn. In a street game those
    // become 1, 2 and 3. With threes not allowed, the shot starts from 2.
    int points = 2;
    if (isThreePointer) {
        if (config.AreThreePointersAllowed) points += 1;
        if (config.IsFourPointsBonusEnabled && RandomExtension::RollD100() < 33) points += 1;
    }
    if (IsBlacktopGame) points -= 1;
    if (isPaintShot && config.IsDunkBonusEnabled) points += 1;

    const bool coachOffense = challengesEngine && IsCoachTeam(OffenseTeam());
    if (currentTurn == GameTurn::HomeTeam)
        HomeTeamScore += points;
    else
        VisitorTeamScore += points;
    if (coachOffense) challengesEngine->AddPointsScore(points);

    if (assistingPlayer) {
        ++assistingPlayer->SeasonAssists;
        // ShotAssistBonus was already used for this shot in DoShoot, so the increase here helps
        // the passer's next one.
        BasketGameStats& passer = Stats(assistingPlayer);
        passer.IncreaseGameSuccess(1);
        passer.IncreaseAssists();
        if (coachOffense) challengesEngine->AddAssists();
    }
    BasketGameStats& stats = Stats(shooter);
    stats.IncreaseGameSuccess(1);
    if (isThreePointer) {
        // Comes on top of the point above: a three is worth 2 in game score, a two 1.
        stats.IncreaseGameSuccess(1);
        ++shooter->Season3FieldGoalsMade;
        stats.IncreaseThreePointsFGMade();
        if (coachOffense) challengesEngine->AddThreePointer();
        if (engine) engine->OnThreePointer(shooter);
    } else {
        ++shooter->SeasonFieldGoalsMade;
        stats.increaseTwoPointsFGMade();
        if (isPaintShot && engine) engine->OnDunk(shooter, defender);
    }
    // Has to be last: it switches currentTurn and clears assistingPlayer, and the lines above
    // depend on both.
    StartNextTurn();
}

// Shared by misses and blocked shots. An offensive rebound returns early with the same side in
// possession; otherwise the turn passes.
void BasketballGame::OnShotFailed(const PlayerPtr& shooter, bool isThreePointer) {
    Stats(shooter).IncreaseGameSuccess(-1);
    PlayerList& offense = OffensePlayers();
    PlayerList& defense = DefensePlayers();
    const PlayerPtr offRebounder = BasketballGameHelper::GetRebounder(shooter.get(), offense, isThreePointer, true);
    const PlayerPtr defRebounder = BasketballGameHelper::GetRebounder(nullptr, defense, isThreePointer, false);
    // Must precede the rebound branches, which can put another player in assistingPlayer.
    if (assistingPlayer) Stats(assistingPlayer).OnShotAssistFailed();

    if (BasketballGameHelper::AttackerTryingToRebound(offRebounder.get(), defRebounder.get(),
                                                      Bonus(Type::REBOUNDS, true), Bonus(Type::REBOUNDS, false))) {
        BasketGameStats& stats = Stats(offRebounder);
        // The sixteenth rebound is still counted freely; from then on each needs a low roll to
        // enter the statistics. The ball is won either way.
        if (stats.ReboundsMade() < 16 || RandomExtension::RollD100() <= 8) {
            ++offRebounder->SeasonOffensiveRebounds;
            stats.IncreaseGameSuccess(1);
            stats.IncreaseOffensiveRebounds();
        }
        const auto rebounderSlot = std::find(offense.begin(), offense.end(), offRebounder) - offense.begin();
        if (RandomExtension::RollD100() < 20 || offense.size() < 2) {
            currentBallOwnerIndex = static_cast<int>(rebounderSlot);
            assistingPlayer = nullptr;
        } else {
            // Kick-out: any other teammate on the floor gets the ball and the rebounder the pass.
            int slot = RandomExtension::NextInt(0, static_cast<int>(offense.size()) - 2);
            // Skips the rebounder's own slot. With five on the floor and the rebounder in slot 2,
            // a draw of 2 becomes 3 and 3 becomes 4, while 0 and 1 stay.
            if (slot >= rebounderSlot) ++slot;
            currentBallOwnerIndex = slot;
            assistingPlayer = offRebounder;
        }
        if (challengesEngine && IsCoachTeam(OffenseTeam())) challengesEngine->AddRebounds();
        return;
    }
    if (defRebounder) {
        BasketGameStats& stats = Stats(defRebounder);
        // Many defensive rebounds go unrecorded: a roll of 40 or less leaves the counters alone.
        // The game score below rises regardless.
        if (RandomExtension::RollD100() > 40 && (stats.ReboundsMade() < 16 || RandomExtension::RollD100() <= 8)) {
            ++defRebounder->SeasonDefensiveRebounds;
            stats.IncreaseDefensiveRebounds();
            if (challengesEngine && IsCoachTeam(DefenseTeam())) challengesEngine->AddRebounds();
        }
        stats.IncreaseGameSuccess(1);
    }
    // Reached without a defensive rebounder as well, so the ball changes sides even when nobody is
    // credited.
    StartNextTurn();
}

int BasketballGame::FieldGoalAttempts(const PlayerList& list, size_t slot) {
    // A missing slot counts as no attempts, so StartNextTurn can ask about slots 0 to 3 on a short
    // floor.
    if (slot >= list.size()) return 0;
    if (actionRunning)
        if (const BasketGameStats* stats = cache.FloorStats(&list == &HomePlayersOnFloor, slot, *list[slot]))
            return stats->GetFieldGoalsAttempts();
    return Stats(list[slot]).GetFieldGoalsAttempts();
}

// Switches sides and picks the ball handler. A random slot comes first, then the strategy draws,
// then the high scorers; each later success overrides the earlier choice, so the order of the
// blocks is their priority.
void BasketballGame::StartNextTurn() {
    currentTurn = currentTurn == GameTurn::HomeTeam ? GameTurn::VisitorTeam : GameTurn::HomeTeam;
    PlayerList& list = OffensePlayers();
    const int size = static_cast<int>(list.size());
    currentBallOwnerIndex = RandomExtension::NextInt(0, std::max(0, size - 1));
    // The attempts a slot should have had by now: 0 in the first quarter, 5 in the second, 15 in
    // the fourth, 20 in overtime. Below it, a strategy's bonus is doubled.
    const int t = 5 * CurrentQuarter - 5;
    const size_t last = list.empty() ? 0 : list.size() - 1;
    auto coin = [](int a, int b) { return RandomExtension::GetRandomBool() ? a : b; };

    auto fga = [&](size_t slot) { return FieldGoalAttempts(list, slot); };
    double b = Bonus(Type::BIG_MEN, true);
    // In the second quarter, a bonus of 20 and 3 attempts by the last slot give 40, as 3 is under
    // 5. A bonus of 0 stays 0, so the doubling does nothing for teams without this strategy.
    if (fga(last) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = coin(3, 4);

    b = Bonus(Type::GUARDS, true);
    if (fga(0) < t || fga(1) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = coin(0, 1);

    b = Bonus(Type::SF, true);
    if (fga(2) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = 2;

    b = Bonus(Type::FORWARDS, true);
    if (fga(2) < t || fga(3) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = coin(2, 3);

    b = Bonus(Type::SG_SF, true);
    if (fga(last) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = coin(1, 2);

    for (int i = 0; i < size; ++i) {
        const double ppg = list[static_cast<size_t>(i)]->GetCareerPtsPerGame();
        // A scorer above 25 points per game who fails the first roll gets the second one too,
        // since he is also above 20. The first player to succeed, in slot order, ends the search.
        if ((ppg > 25 && RandomExtension::RollD100() < 7) || (ppg > 20 && RandomExtension::RollD100() <= 2)) {
            currentBallOwnerIndex = i;
            break;
        }
    }
    // The range test is needed because the strategy draws may name a slot this floor lacks. The
    // new draw can fall on the same player again.
    if (currentBallOwnerIndex >= 0 && currentBallOwnerIndex < size &&
        fga(static_cast<size_t>(currentBallOwnerIndex)) > 32 && RandomExtension::RollD100() < 50)
        currentBallOwnerIndex = RandomExtension::NextInt(0, std::max(0, size - 1));

    assistingPlayer = nullptr;
    // Comes last, as this step may change the lineup or reset the ball handler at the end of a
    // period.
    AddSecondsPlayed(NEXT_TURN_DURATION);
}

std::shared_ptr<BasketballGameStrategy> BasketballGame::GetStrategy(bool isOffenseTeam, bool isMainStrategy) const {
    const auto& strategies = BasketballDataContainer::Instance().GameStrategies;
    if (!strategies) return nullptr;
    const TeamPtr& team = isOffenseTeam ? OffenseTeam() : DefenseTeam();
    int id = isOffenseTeam ? (isMainStrategy ? team->MainOffenseStrategy : team->SecondaryOffenseStrategy)
                           : (isMainStrategy ? team->MainDefenseStrategy : team->SecondaryDefenseStrategy);
    // The id is looked up among offense or defense strategies according to the side, so both
    // arguments must agree.
    return strategies->GetStrategyById(id, isOffenseTeam);
}

// The slot decides which bonus counts: a strategy's MainBonus as the main one, its SecondaryBonus
// as the second. If both are of the asked type they add up, such as 10 + 4 = 14.
double BasketballGame::GetBonusForStrategyType(BasketballGameStrategy::StrategyType type, bool isOffense) const {
    double bonus = 0;
    if (auto main = GetStrategy(isOffense, true); main && main->Type == type) bonus += main->MainBonus;
    if (auto second = GetStrategy(isOffense, false); second && second->Type == type) bonus += second->SecondaryBonus;
    return bonus;
}

double BasketballGame::Bonus(BasketballGameStrategy::StrategyType type, bool isOffense) const {
    if (!actionRunning) return GetBonusForStrategyType(type, isOffense);
    // With the visitors attacking, asking for the defense compares false with false and gives
    // true: the home team defends.
    const bool homeTeam = (currentTurn == GameTurn::HomeTeam) == isOffense;
    return cache.Bonus(homeTeam, isOffense, type);
}

void BasketballGame::ReplaceTiredPlayers(bool checkCoachTeamTimeout) {
    if (IsBlacktopGame) return;
    // For a while after a timeout, substitutions at a foul leave the coached team's lineup as it
    // is. Quarter changes pass false and are not held back.
    const bool protectCoach = checkCoachTeamTimeout && secondsSinceLastManualTimeout < MIN_TIME_FOR_TIMEOUT_PLAYERS;
    if (!(protectCoach && IsCoachTeam(HomeTeam))) HomePlayersOnFloor = ReplaceTiredPlayers(*HomeTeam);
    if (!(protectCoach && IsCoachTeam(VisitorTeam))) VisitorPlayersOnFloor = ReplaceTiredPlayers(*VisitorTeam);
}

// Builds a new lineup slot by slot and returns it; the caller assigns it to the floor. Players
// with enough energy keep their slot, and the others are replaced from the bench.
BasketballGame::PlayerList BasketballGame::ReplaceTiredPlayers(const BasketballTeam& team) {
    const PlayerList& current = &team == HomeTeam.get() ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    // With manual substitutions the coach's lineup is returned unchanged, even when its players
    // are tired.
    if (HasManualSubsEnabled && !CoachTeamId.empty() && team.Id == CoachTeamId) return current;
    // Overtime, like the first quarter, follows the policy of quarter 1.
    const int quarter = CurrentQuarter >= 2 && CurrentQuarter <= 4 ? CurrentQuarter : 1;
    const auto policy = team.GetRotationStrategyForQuarter(quarter);
    using RS = BasketballTeam::RotationStrategy;
    // Late in the fourth quarter these two policies bring the starters back whatever their energy.
    if (CurrentQuarter == 4 && (policy == RS::KeepStarters || policy == RS::ForceKeepStarters) &&
        secondsPlayed >= KEEP_STARTERS_SECOND)
        return team.GetStarters();

    // The bench by energy, then by rating, the roster's order among equals; sorted only when a
    // player of the lineup is tired.
    struct BenchPlayer {
        PlayerPtr player;
        int32_t energy;
        int32_t rating;
    };
    std::vector<BenchPlayer> bench;
    bool benchSorted = false;
    auto sortBench = [&] {
        for (const auto& p : team.ListPlayers)
            if (p && !Contains(current, p)) bench.push_back({p, p->GameEnergy, p->GetPlayerRating()});
        std::stable_sort(bench.begin(), bench.end(), [](const BenchPlayer& a, const BenchPlayer& b) {
            return a.energy != b.energy ? a.energy > b.energy : a.rating > b.rating;
        });
        benchSorted = true;
    };

    const size_t slots = std::min(current.size(), static_cast<size_t>(BasketGameConsts::STARTERS_COUNT));
    PlayerList lineup;
    lineup.reserve(slots);
    for (size_t i = 0; i < slots; ++i) {
        const PlayerPtr& p = current[i];
        if (p->GameEnergy >= TiredBelow(policy, IsStarter(team, p), *p)) {
            lineup.push_back(p);
            continue;
        }
        if (!benchSorted) sortBench();
        if (bench.empty()) continue; // nobody fresher: the slot stays empty and the starters come back
        // The bench is sorted, so this finds the most rested player for the slot's position. For
        // slot 2, a Position 2 player at 80 is taken before a Position 0 player at 90; without a
        // match the 90 goes in.
        auto pick = std::find_if(bench.begin(), bench.end(),
                                 [&](const BenchPlayer& b) { return b.player->Position == static_cast<int>(i); });
        if (pick == bench.end()) pick = bench.begin();
        lineup.push_back(pick->player);
        // Removing him keeps the same player from filling two slots.
        bench.erase(pick);
    }
    // A lineup that came out short is given up as a whole, including the replacements already
    // chosen.
    if (lineup.size() == static_cast<size_t>(BasketGameConsts::STARTERS_COUNT)) return lineup;
    return team.GetStarters();
}

void BasketballGame::RegenEnergyForBench(const BasketballTeam& team, const PlayerList& listPlayersOnFloor) {
    for (const auto& p : team.ListPlayers)
        if (p && !Contains(listPlayersOnFloor, p)) p->RegenGameEnergy(1);
}

// --- The court cache -----------------------------------------------------------------------

void BasketballGame::CourtCache::Refresh(BasketballGame& game) {
    // Runs at each clock step and rebuilds what no longer matches the game, so a step without
    // changes costs little more than the comparisons.
    const auto* strategies = BasketballDataContainer::Instance().GameStrategies.get();
    if (game.HomeTeam) RefreshSide(game, home, *game.HomeTeam, game.HomePlayersOnFloor, strategies);
    if (game.VisitorTeam) RefreshSide(game, visitor, *game.VisitorTeam, game.VisitorPlayersOnFloor, strategies);
}

void BasketballGame::CourtCache::RefreshSide(BasketballGame& game, Side& side, const BasketballTeam& team,
                                             const PlayerList& floor, const BasketballGameStrategies* strategies) {
    // Bonuses are kept for one strategies object and one pair of ids; offense and defense are
    // tested apart, so changing one leaves the other as it is.
    if (!side.offense.TakenFor(strategies, team.MainOffenseStrategy, team.SecondaryOffenseStrategy))
        RefreshBonuses(side.offense, strategies, team.MainOffenseStrategy, team.SecondaryOffenseStrategy, true);
    if (!side.defense.TakenFor(strategies, team.MainDefenseStrategy, team.SecondaryDefenseStrategy))
        RefreshBonuses(side.defense, strategies, team.MainDefenseStrategy, team.SecondaryDefenseStrategy, false);

    // The lists are compared player by player. The bench holds plain pointers, and the roster copy
    // taken here keeps those players alive as long as the bench refers to them.
    if (side.roster != team.ListPlayers || side.floor != floor) {
        side.roster = team.ListPlayers;
        side.floor = floor;
        side.bench.clear();
        for (const auto& p : side.roster)
            if (p && !Contains(floor, p)) side.bench.push_back(p.get());
        side.floorStats.assign(floor.size(), nullptr);
        // A new floor drops every cached box score, so all slots are looked up again below.
        side.floorStatsMissing = floor.size();
    }
    if (side.floorStatsMissing == 0) return;
    // Only the box scores there are: the game creates one on a player's first event.
    side.floorStatsMissing = 0;
    for (size_t i = 0; i < floor.size(); ++i) {
        if (side.floorStats[i] || !floor[i]) continue;
        // Has to follow the same rule as GetGameStats, or the cache would look for a player on the
        // wrong side.
        const auto& map = game.IsOnHomeRoster(floor[i]) ? game.homeTeamStats : game.visitorTeamStats;
        if (const auto* found = map.find(floor[i]->Id))
            side.floorStats[i] = *found;
        else
            ++side.floorStatsMissing;
    }
}

void BasketballGame::CourtCache::RefreshBonuses(Bonuses& b, const BasketballGameStrategies* strategies,
                                                int32_t mainId, int32_t secondaryId, bool isOffense) {
    // Starts again from empty bonuses. The sums must equal those of GetBonusForStrategyType,
    // because Bonus uses one or the other depending on whether an action is running.
    b = Bonuses{strategies, mainId, secondaryId, true, {}};
    const auto main = strategies ? strategies->GetStrategyById(mainId, isOffense) : nullptr;
    const auto second = strategies ? strategies->GetStrategyById(secondaryId, isOffense) : nullptr;
    for (size_t t = 0; t < STRATEGY_TYPES_COUNT; ++t) {
        const auto type = static_cast<BasketballGameStrategy::StrategyType>(t);
        if (main && main->Type == type) b.byType[t] += main->MainBonus;
        if (second && second->Type == type) b.byType[t] += second->SecondaryBonus;
    }
}

// Null has two meanings, not on a cached floor or no box score cached for his slot, and Stats
// handles both the same way.
BasketGameStats* BasketballGame::CourtCache::FloorStats(const BasketballPlayer& player) const {
    for (const Side* side : {&home, &visitor})
        for (size_t i = 0; i < side->floor.size(); ++i)
            if (side->floor[i].get() == &player) return side->floorStats[i].get();
    return nullptr;
}

double BasketballGame::CourtCache::Bonus(bool homeTeam, bool isOffense, BasketballGameStrategy::StrategyType type) const {
    const auto index = static_cast<size_t>(type);
    if (index >= STRATEGY_TYPES_COUNT) return 0;
    const Side& side = homeTeam ? home : visitor;
    return (isOffense ? side.offense : side.defense).byType[index];
}

void BasketballGame::SwapPlayers(const BasketballTeam& team, const PlayerPtr& player, const PlayerPtr& replacement) {
    // A team other than the home team's own object is taken for the visitors. The replacement
    // takes over the exact slot, which decides whom he guards.
    PlayerList& floor = &team == HomeTeam.get() ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    auto it = std::find(floor.begin(), floor.end(), player);
    if (it == floor.end()) return; // not on this floor: nothing to swap
    *it = replacement;
}

void BasketballGame::AskForTimeout() {
    isInTimeout = true;
    // Lowered without a test, so the caller has to know that a timeout is left.
    --remainingHomeTimeouts;
}

void BasketballGame::OnTimeoutDone() {
    isInTimeout = false;
    // Starts the period during which ReplaceTiredPlayers can spare the coached lineup.
    secondsSinceLastManualTimeout = 0;
}

int BasketballGame::QuarterProgress() const {
    // Works in whole seconds and rounds down: 270 gives 50, and 539 gives 99.
    return static_cast<int>(secondsPlayed) * 100 / BasketGameConsts::QUARTER_DURATION;
}

void BasketballGame::ClosingGame() {
    // Set before the early return, so street and IsMpgame games also stop playNextAction, though
    // their players are left untouched.
    IsFinished = true;
    if (IsBlacktopGame || IsMpgame) return;
    // Equal scores would count as a visitors' win; EndOfRegulationPeriod avoids that by closing on
    // a difference.
    const bool homeWon = HomeTeamScore > VisitorTeamScore;
    for (const auto& [team, won] : {std::pair{HomeTeam, homeWon}, std::pair{VisitorTeam, !homeWon}}) {
        for (size_t k = 0; k < team->ListPlayers.size(); ++k) {
            const auto& p = team->ListPlayers[k];
            if (!p) continue;
            // Creates an empty box score for a player who had none; HasPlayed then reports that he
            // did not play.
            auto stats = GetGameStats(p);
            // The last argument goes by roster order, empty entries counted, and not by the box
            // score's IsStarter.
            p->FinishGame(won, stats->HasPlayed(), stats->GameSuccess, k < 5);
        }
    }
}

} // namespace VexoEngine20
