#include "engine/sports/basketball/game/BasketballGame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

bool Contains(const BasketballGame::PlayerList& list, const BasketballGame::PlayerPtr& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

bool IsRookie(const BasketballPlayer& p) { return p.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE; }

bool OnFloor(const BasketballGame::PlayerList& floor, const BasketballPlayer* p) {
    for (const auto& f : floor)
        if (f.get() == p) return true;
    return false;
}

// The energy under which a player of the lineup leaves it.
int TiredBelow(BasketballTeam::RotationStrategy policy, bool starter, const BasketballPlayer& p) {
    using RS = BasketballTeam::RotationStrategy;
    if (starter && policy == RS::KeepStarters) return 1;
    if (starter && policy == RS::ForceKeepStarters) return 10;
    if (policy == RS::MakeRookiesPlay && IsRookie(p)) return 10;
    if (policy == RS::MakeBenchPlay) return 40;
    return 20;
}

size_t StatsSlotOf(const BasketballPlayer* p, size_t mask) {
    return static_cast<size_t>(((reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

constexpr size_t FIRST_STATS_SLOTS = 64;

} // namespace

BasketballGame::BasketballGame() : GameConfig(std::make_shared<BasketGameConfig>()) {
    remainingHomeTimeouts = BasketGameConsts::TIMEOUTS_START_NUMBER;
}

BasketballGame::BasketballGame(TeamPtr homeTeam, TeamPtr visitorTeam, bool isBlacktopMode, bool isMpMode)
    : BasketballGame() {
    HomeTeam = std::move(homeTeam);
    VisitorTeam = std::move(visitorTeam);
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
    if (!config) return;
    GameConfig = config;
    isHardMode = config->IsHardMode;
    isExtremeMode = config->IsExtremeMode;
    IsBlacktopGame = config->IsStreetGame;
}

bool BasketballGame::IsCoachTeam(const TeamPtr& team) const {
    return team && !CoachTeamId.empty() && team->Id == CoachTeamId;
}

bool BasketballGame::IsOnHomeRoster(const PlayerPtr& player) const {
    return HomeTeam && Contains(HomeTeam->ListPlayers, player);
}

std::shared_ptr<BasketGameStats> BasketballGame::GetGameStats(const PlayerPtr& player) {
    StatsMap& map = IsOnHomeRoster(player) ? homeTeamStats : visitorTeamStats;
    if (auto* found = map.find(player->Id); found && *found) return *found;
    auto stats = std::make_shared<BasketGameStats>();
    stats->IsBlacktopMode = IsBlacktopGame;
    map[player->Id] = stats;
    return stats;
}

inline BasketGameStats& BasketballGame::Stats(const PlayerPtr& player) {
    const BasketballPlayer* key = player.get();
    if (!statsByPlayer.empty()) {
        const size_t mask = statsByPlayer.size() - 1;
        for (size_t i = StatsSlotOf(key, mask);; i = (i + 1) & mask) {
            const StatsSlot& slot = statsByPlayer[i];
            if (slot.player == key) return *slot.stats;
            if (!slot.player) break;
        }
    }
    return AddStats(player);
}

BasketGameStats& BasketballGame::AddStats(const PlayerPtr& player) {
    const BasketballPlayer* key = player.get();
    std::shared_ptr<BasketGameStats> stats = GetGameStats(player);
    if ((statsByPlayerCount + 1) * 2 > statsByPlayer.size()) {
        std::vector<StatsSlot> old = std::move(statsByPlayer);
        statsByPlayer.assign(std::max(FIRST_STATS_SLOTS, old.size() * 2), StatsSlot{});
        const size_t mask = statsByPlayer.size() - 1;
        for (auto& slot : old) {
            if (!slot.player) continue;
            size_t i = StatsSlotOf(slot.player, mask);
            while (statsByPlayer[i].player) i = (i + 1) & mask;
            statsByPlayer[i] = std::move(slot);
        }
    }
    const size_t mask = statsByPlayer.size() - 1;
    size_t i = StatsSlotOf(key, mask);
    while (statsByPlayer[i].player) i = (i + 1) & mask;
    statsByPlayer[i] = {key, stats};
    ++statsByPlayerCount;
    return *stats;
}

void BasketballGame::IncreaseGameSuccess(const PlayerPtr& player, int bonus) { Stats(player).IncreaseGameSuccess(bonus); }

void BasketballGame::playNextAction(IOnCourtPersonaEngine* engine) {
    if (IsFinished) return;
    actionRunning = true;
    PlayAction(engine);
    actionRunning = false;
    // The game ends after the action that ends it.
    if (periodEndDue) {
        periodEndDue = false;
        EndOfRegulationPeriod();
    }
    if (closingDue) {
        closingDue = false;
        ClosingGame();
    }
}

void BasketballGame::PlayAction(IOnCourtPersonaEngine* engine) {
    // An action takes some thirty draws: one hold instead of a lock for each.
    Platform::RandomSource::Hold hold;
    ActionScope scope(*this);
    if (isInTimeout) Logger::Log("Game is in timeout");
    PlayerList& offense = OffensePlayers();
    PlayerList& defense = DefensePlayers();
    if (currentBallOwnerIndex < 0 || currentBallOwnerIndex >= static_cast<int>(offense.size()))
        currentBallOwnerIndex = 0;
    if (offense.empty() || defense.empty()) {
        // A side with nobody on the floor cannot play: the clock runs on so the game still ends.
        AddSecondsPlayed(ACTION_DURATION);
        if (!IsFinished) StartNextTurn();
        return;
    }
    PlayerPtr shooter = offense[static_cast<size_t>(currentBallOwnerIndex)];
    size_t defenderSlot = static_cast<size_t>(currentBallOwnerIndex);
    if (defenderSlot >= defense.size()) defenderSlot = 0;
    PlayerPtr defender = defense[defenderSlot];
    AddSecondsPlayed(ACTION_DURATION);
    if (RandomExtension::RollD100() < 15)
        PlayStealAction(shooter, defender, engine);
    else
        DoShoot(shooter, defender, engine);
}

BasketballGame::ActionScope::ActionScope(BasketballGame& g) : game(g) {
    game.CheckBenches();
    game.bonusesChecked = 0;
    game.inAction = true;
}

// One clock step's cost for a floor: a roll below 50 spends a point, not below 0 (an energy under
// 0 comes back to 0). The roll masks the cost instead of choosing a path: a branch on a coin flip
// is guessed wrong half the time.
static void SpendFloorEnergy(const BasketballGame::PlayerPtr* floor, size_t count, const int32_t* rolls) {
    for (size_t i = 0; i < count; ++i) {
        int32_t& energy = floor[i]->GameEnergy;
        const int32_t now = energy;
        const int32_t cost = now > 0 ? 1 : now;
        energy = now - (cost & -static_cast<int32_t>(rolls[i] < 50));
    }
}

void BasketballGame::UseFloorEnergy() {
    const size_t home = HomePlayersOnFloor.size();
    const size_t visitor = VisitorPlayersOnFloor.size();
    constexpr size_t MOST = 16;
    if (home + visitor > MOST) {
        for (const auto& p : HomePlayersOnFloor) p->UseGameEnergy(1);
        for (const auto& p : VisitorPlayersOnFloor) p->UseGameEnergy(1);
        return;
    }
    // The floor's rolls in one go, home first, in slot order, as one roll per player would come.
    int32_t rolls[MOST];
    RandomExtension::RollD100s(rolls, home + visitor);
    SpendFloorEnergy(HomePlayersOnFloor.data(), home, rolls);
    SpendFloorEnergy(VisitorPlayersOnFloor.data(), visitor, rolls + home);
}

void BasketballGame::AddSecondsPlayed(double seconds) {
    secondsPlayed += seconds;
    secondsSinceLastManualTimeout += seconds;
    UseFloorEnergy();
    if (!inAction || homeBench.stale || visitorBench.stale) CheckBenches();
    if (inAction && !benchesShared)
        ++benchSteps; // restored together before anything reads a bench player's energy
    else {
        RegenBench(homeBench, 1);
        RegenBench(visitorBench, 1);
    }

    if (IsBlacktopGame) {
        if (HomeTeamScore >= BLACKTOP_PTS || VisitorTeamScore >= BLACKTOP_PTS) {
            if (actionRunning)
                closingDue = true;
            else
                ClosingGame();
        }
        return;
    }
    if (secondsPlayed == KEEP_STARTERS_SECOND && CurrentQuarter == 4) ReplaceTiredPlayers(false);
    if (secondsPlayed >= BasketGameConsts::QUARTER_DURATION) {
        currentBallOwnerIndex = 0;
        ++CurrentQuarter;
        if (CurrentQuarter == 3)
            for (const auto* floor : {&HomePlayersOnFloor, &VisitorPlayersOnFloor})
                for (const auto& p : *floor) p->ResetHalfGameEnergy();
        if (CurrentQuarter >= 2 && CurrentQuarter <= 4) ReplaceTiredPlayers(false);
        secondsPlayed = 0;
        if (CurrentQuarter >= 5) {
            CurrentQuarter = 5;
            // The action that runs the clock out is played to its end first: its points decide.
            if (actionRunning)
                periodEndDue = true;
            else
                EndOfRegulationPeriod();
        }
    }
}

void BasketballGame::EndOfRegulationPeriod() {
    if (HomeTeamScore != VisitorTeamScore) {
        ClosingGame();
    } else if (++overtimePeriods > MAX_OVERTIME_PERIODS) {
        Logger::LogWarning("Basketball game still tied after the last overtime: ended as it stands");
        ClosingGame();
    }
}

void BasketballGame::PlayStealAction(const PlayerPtr& shooter, const PlayerPtr& defender, IOnCourtPersonaEngine* engine) {
    if (BasketballGameHelper::TryToSteal(*shooter, *defender, GameConfig.get())) {
        ++defender->SeasonSteals;
        ++shooter->SeasonTurnovers;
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
        PlayFreeThrows(shooter);
        Stats(defender).IncreaseFouls();
        ReplaceTiredPlayers(true);
        StartNextTurn();
    }
}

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
    const StrategyBonuses& offense = Bonuses(true);
    const StrategyBonuses& defense = Bonuses(false);
    const bool bigMan = shooter->Position == BasketballPlayer::POSITION_PF ||
                        shooter->Position == BasketballPlayer::POSITION_CENTER;
    double p3 = shooter->Base3FieldGoalPercentage;
    if (bigMan) p3 += Bonus(offense, Type::THREE) / 100.0;
    p3 -= Bonus(defense, Type::THREE) / 100.0;
    if (shooter->Base3FieldGoalPercentage < 0.2) p3 /= 2;
    const bool isThreePointer = RandomExtension::NextDouble() < p3;
    if (isThreePointer)
        ++shooter->Season3FieldGoalsAttempts;
    else
        ++shooter->SeasonFieldGoalsAttempts;

    const double assistChance = BasketGameConsts::ASSISTED_SHOT_PERCENTAGE + Bonus(offense, Type::ASSISTS) / 100.0 -
                                Bonus(defense, Type::ASSISTS) / 100.0;
    if (RandomExtension::NextDouble() < assistChance) {
        assistingPlayer = BasketballGameHelper::GetAssistingPlayer(*shooter, OffensePlayers());
        if (assistingPlayer) stats.ShotBonus += Stats(assistingPlayer).ShotAssistBonus;
    }

    const int offenseScore = OffenseTeam() == HomeTeam ? HomeTeamScore : VisitorTeamScore;
    if (offenseScore > 130)
        stats.ShotBonus -= 25;
    else if (offenseScore > 120)
        stats.ShotBonus -= 10;

    double e = 10.0 * shooter->Position + 35 + Bonus(offense, Type::PAINT) - Bonus(defense, Type::PAINT);
    if (shooter->Position == BasketballPlayer::POSITION_PF) e += 5;
    if (shooter->Position == BasketballPlayer::POSITION_CENTER) e += 10;
    bool isPaintShot = false;
    if (!isThreePointer) isPaintShot = e > RandomExtension::RollD100();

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

    const bool made = BasketballGameHelper::ShootBall(*shooter, *defender, isThreePointer, isPaintShot, &stats);
    if (isThreePointer)
        stats.IncreaseThreePointsFGAttempts();
    else
        stats.IncreaseTwoPointsFGAttempts();
    if (!made) {
        OnShotFailed(shooter, isThreePointer);
        return;
    }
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
    int points = 2;
    if (isThreePointer) {
        if (config.AreThreePointersAllowed) points += 1;
        if (config.IsFourPointsBonusEnabled && RandomExtension::RollD100() < 33) points += 1;
    }
    if (IsBlacktopGame) points -= 1;
    if (isPaintShot && config.IsDunkBonusEnabled) points += 1;

    const bool coachOffense = challengesEngine && IsCoachTeam(OffenseTeam());
    if (OffenseTeam()->Id == HomeTeam->Id)
        HomeTeamScore += points;
    else
        VisitorTeamScore += points;
    if (coachOffense) challengesEngine->AddPointsScore(points);

    if (assistingPlayer) {
        ++assistingPlayer->SeasonAssists;
        BasketGameStats& passer = Stats(assistingPlayer);
        passer.IncreaseGameSuccess(1);
        passer.IncreaseAssists();
        if (coachOffense) challengesEngine->AddAssists();
    }
    BasketGameStats& stats = Stats(shooter);
    stats.IncreaseGameSuccess(1);
    if (isThreePointer) {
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
    StartNextTurn();
}

void BasketballGame::OnShotFailed(const PlayerPtr& shooter, bool isThreePointer) {
    Stats(shooter).IncreaseGameSuccess(-1);
    PlayerList& offense = OffensePlayers();
    PlayerList& defense = DefensePlayers();
    // Entries of the floors, which stay as they are until the change of possession.
    static const PlayerPtr nobody;
    const PlayerPtr* offPick = BasketballGameHelper::PickRebounder(shooter.get(), offense, isThreePointer, true);
    const PlayerPtr* defPick = BasketballGameHelper::PickRebounder(nullptr, defense, isThreePointer, false);
    const PlayerPtr& offRebounder = offPick ? *offPick : nobody;
    const PlayerPtr& defRebounder = defPick ? *defPick : nobody;
    if (assistingPlayer) Stats(assistingPlayer).OnShotAssistFailed();

    if (BasketballGameHelper::AttackerTryingToRebound(offRebounder.get(), defRebounder.get(),
                                                      Bonus(Bonuses(true), Type::REBOUNDS),
                                                      Bonus(Bonuses(false), Type::REBOUNDS))) {
        BasketGameStats& stats = Stats(offRebounder);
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
            if (slot >= rebounderSlot) ++slot;
            currentBallOwnerIndex = slot;
            assistingPlayer = offRebounder;
        }
        if (challengesEngine && IsCoachTeam(OffenseTeam())) challengesEngine->AddRebounds();
        return;
    }
    if (defRebounder) {
        BasketGameStats& stats = Stats(defRebounder);
        if (RandomExtension::RollD100() > 40 && (stats.ReboundsMade() < 16 || RandomExtension::RollD100() <= 8)) {
            ++defRebounder->SeasonDefensiveRebounds;
            stats.IncreaseDefensiveRebounds();
            if (challengesEngine && IsCoachTeam(DefenseTeam())) challengesEngine->AddRebounds();
        }
        stats.IncreaseGameSuccess(1);
    }
    StartNextTurn();
}

int BasketballGame::FieldGoalAttempts(const PlayerList& list, size_t slot) {
    if (slot >= list.size()) return 0;
    return Stats(list[slot]).GetFieldGoalsAttempts();
}

void BasketballGame::StartNextTurn() {
    currentTurn = currentTurn == GameTurn::HomeTeam ? GameTurn::VisitorTeam : GameTurn::HomeTeam;
    PlayerList& list = OffensePlayers();
    const int size = static_cast<int>(list.size());
    currentBallOwnerIndex = RandomExtension::NextInt(0, std::max(0, size - 1));
    const int t = 5 * CurrentQuarter - 5;
    const size_t last = list.empty() ? 0 : list.size() - 1;
    auto coin = [](int a, int b) { return RandomExtension::GetRandomBool() ? a : b; };

    // Each slot's attempts looked up once (the look-up creates a missing box score, in this order).
    constexpr size_t KNOWN = 8;
    int known[KNOWN];
    bool isKnown[KNOWN] = {};
    auto fga = [&](size_t slot) {
        if (slot >= KNOWN) return FieldGoalAttempts(list, slot);
        if (!isKnown[slot]) {
            known[slot] = FieldGoalAttempts(list, slot);
            isKnown[slot] = true;
        }
        return known[slot];
    };
    const StrategyBonuses& offense = Bonuses(true);
    double b = Bonus(offense, Type::BIG_MEN);
    if (fga(last) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = coin(3, 4);

    b = Bonus(offense, Type::GUARDS);
    if (fga(0) < t || fga(1) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = coin(0, 1);

    b = Bonus(offense, Type::SF);
    if (fga(2) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = 2;

    b = Bonus(offense, Type::FORWARDS);
    if (fga(2) < t || fga(3) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = coin(2, 3);

    b = Bonus(offense, Type::SG_SF);
    if (fga(last) < t) b *= 2;
    if (b > RandomExtension::RollD100()) currentBallOwnerIndex = coin(1, 2);

    for (int i = 0; i < size; ++i) {
        const double ppg = list[static_cast<size_t>(i)]->GetCareerPtsPerGame();
        if ((ppg > 25 && RandomExtension::RollD100() < 7) || (ppg > 20 && RandomExtension::RollD100() <= 2)) {
            currentBallOwnerIndex = i;
            break;
        }
    }
    if (currentBallOwnerIndex >= 0 && currentBallOwnerIndex < size &&
        fga(static_cast<size_t>(currentBallOwnerIndex)) > 32 && RandomExtension::RollD100() < 50)
        currentBallOwnerIndex = RandomExtension::NextInt(0, std::max(0, size - 1));

    assistingPlayer = nullptr;
    AddSecondsPlayed(NEXT_TURN_DURATION);
}

std::shared_ptr<BasketballGameStrategy> BasketballGame::GetStrategy(bool isOffenseTeam, bool isMainStrategy) const {
    const auto& strategies = BasketballDataContainer::Instance().GameStrategies;
    if (!strategies) return nullptr;
    const TeamPtr& team = isOffenseTeam ? OffenseTeam() : DefenseTeam();
    int id = isOffenseTeam ? (isMainStrategy ? team->MainOffenseStrategy : team->SecondaryOffenseStrategy)
                           : (isMainStrategy ? team->MainDefenseStrategy : team->SecondaryDefenseStrategy);
    return strategies->GetStrategyById(id, isOffenseTeam);
}

double BasketballGame::GetBonusForStrategyType(BasketballGameStrategy::StrategyType type, bool isOffense) const {
    const auto index = static_cast<size_t>(type);
    if (index < STRATEGY_TYPES_COUNT) return Bonuses(isOffense).bonus[index];
    double bonus = 0;
    if (auto main = GetStrategy(isOffense, true); main && main->Type == type) bonus += main->MainBonus;
    if (auto second = GetStrategy(isOffense, false); second && second->Type == type) bonus += second->SecondaryBonus;
    return bonus;
}

const BasketballGame::StrategyBonuses& BasketballGame::Bonuses(bool isOffense) const {
    const TeamPtr& team = isOffense ? OffenseTeam() : DefenseTeam();
    if (!inAction || !team) return CheckBonuses(team, isOffense);
    const unsigned bit = 1u << ((team == HomeTeam ? 0 : 2) + (isOffense ? 0 : 1));
    if (bonusesChecked & bit) return bonuses[team == HomeTeam ? 0 : 1][isOffense ? 0 : 1];
    bonusesChecked |= bit;
    return CheckBonuses(team, isOffense);
}

const BasketballGame::StrategyBonuses& BasketballGame::CheckBonuses(const TeamPtr& team, bool isOffense) const {
    static const StrategyBonuses none{};
    if (!team) return none;
    const auto* strategies = BasketballDataContainer::Instance().GameStrategies.get();
    const int32_t mainId = isOffense ? team->MainOffenseStrategy : team->MainDefenseStrategy;
    const int32_t secondaryId = isOffense ? team->SecondaryOffenseStrategy : team->SecondaryDefenseStrategy;
    StrategyBonuses& b = bonuses[team == HomeTeam ? 0 : 1][isOffense ? 0 : 1];
    if (b.valid && b.strategies == strategies && b.team == team.get() && b.mainId == mainId &&
        b.secondaryId == secondaryId)
        return b;
    b = StrategyBonuses{strategies, team.get(), mainId, secondaryId, true, {}};
    const auto main = strategies ? strategies->GetStrategyById(mainId, isOffense) : nullptr;
    const auto second = strategies ? strategies->GetStrategyById(secondaryId, isOffense) : nullptr;
    for (size_t t = 0; t < STRATEGY_TYPES_COUNT; ++t) {
        const auto type = static_cast<BasketballGameStrategy::StrategyType>(t);
        double bonus = 0;
        if (main && main->Type == type) bonus += main->MainBonus;
        if (second && second->Type == type) bonus += second->SecondaryBonus;
        b.bonus[t] = bonus;
    }
    return b;
}

double BasketballGame::Bonus(const StrategyBonuses& side, BasketballGameStrategy::StrategyType type) const {
    return side.bonus[static_cast<size_t>(type)];
}

void BasketballGame::ReplaceTiredPlayers(bool checkCoachTeamTimeout) {
    if (IsBlacktopGame) return;
    FlushBenches();
    const bool protectCoach = checkCoachTeamTimeout && secondsSinceLastManualTimeout < MIN_TIME_FOR_TIMEOUT_PLAYERS;
    if (!(protectCoach && IsCoachTeam(HomeTeam)) && !KeepsLineup(*HomeTeam)) {
        HomePlayersOnFloor = ReplaceTiredPlayers(*HomeTeam);
        homeBench.stale = true;
    }
    if (!(protectCoach && IsCoachTeam(VisitorTeam)) && !KeepsLineup(*VisitorTeam)) {
        VisitorPlayersOnFloor = ReplaceTiredPlayers(*VisitorTeam);
        visitorBench.stale = true;
    }
}

bool BasketballGame::KeepsLineup(const BasketballTeam& team) const {
    const PlayerList& current = &team == HomeTeam.get() ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    if (HasManualSubsEnabled && !CoachTeamId.empty() && team.Id == CoachTeamId) return true;
    if (current.size() != static_cast<size_t>(BasketGameConsts::STARTERS_COUNT)) return false;
    const int quarter = CurrentQuarter >= 2 && CurrentQuarter <= 4 ? CurrentQuarter : 1;
    const auto policy = team.GetRotationStrategyForQuarter(quarter);
    using RS = BasketballTeam::RotationStrategy;
    if (CurrentQuarter == 4 && (policy == RS::KeepStarters || policy == RS::ForceKeepStarters) &&
        secondsPlayed >= KEEP_STARTERS_SECOND)
        return false;
    const PlayerList& roster = team.ListPlayers;
    const size_t firstFive = std::min(roster.size(), static_cast<size_t>(BasketGameConsts::STARTERS_COUNT));
    for (const PlayerPtr& p : current) {
        bool starter = false;
        for (size_t k = 0; k < firstFive; ++k) starter |= roster[k] == p;
        if (p->GameEnergy < TiredBelow(policy, starter, *p)) return false;
    }
    return true;
}

BasketballGame::PlayerList BasketballGame::ReplaceTiredPlayers(const BasketballTeam& team) {
    FlushBenches();
    PlayerList& current = &team == HomeTeam.get() ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    if (HasManualSubsEnabled && !CoachTeamId.empty() && team.Id == CoachTeamId) return current;
    const int quarter = CurrentQuarter >= 2 && CurrentQuarter <= 4 ? CurrentQuarter : 1;
    const auto policy = team.GetRotationStrategyForQuarter(quarter);
    using RS = BasketballTeam::RotationStrategy;
    if (CurrentQuarter == 4 && (policy == RS::KeepStarters || policy == RS::ForceKeepStarters) &&
        secondsPlayed >= KEEP_STARTERS_SECOND)
        return team.GetStarters();

    // The bench by energy, then by rating, the roster's order among equals. A rating is only
    // worked out when two energies tie, once per player.
    struct BenchPlayer {
        const PlayerPtr* player;
        int32_t energy;
        int32_t rating;
        bool rated;
        int Rating() {
            if (!rated) {
                rating = (*player)->GetPlayerRating();
                rated = true;
            }
            return rating;
        }
    };
    const PlayerList& roster = team.ListPlayers;
    constexpr size_t INLINE = 24;
    BenchPlayer inlineBench[INLINE];
    std::vector<BenchPlayer> heapBench;
    if (roster.size() > INLINE) heapBench.resize(roster.size());
    BenchPlayer* bench = heapBench.empty() ? inlineBench : heapBench.data();
    size_t benchCount = 0;
    for (const auto& p : roster)
        if (p && !Contains(current, p)) bench[benchCount++] = {&p, p->GameEnergy, 0, false};
    // Stable insertion sort: a player moves up past those strictly behind him only.
    for (size_t i = 1; i < benchCount; ++i) {
        BenchPlayer moving = bench[i];
        size_t j = i;
        for (; j > 0; --j) {
            BenchPlayer& ahead = bench[j - 1];
            const bool before = moving.energy != ahead.energy ? moving.energy > ahead.energy
                                                              : moving.Rating() > ahead.Rating();
            if (!before) break;
            bench[j] = ahead;
        }
        bench[j] = moving;
    }

    const size_t firstFive = std::min(roster.size(), static_cast<size_t>(BasketGameConsts::STARTERS_COUNT));
    PlayerList lineup;
    lineup.reserve(static_cast<size_t>(BasketGameConsts::STARTERS_COUNT));
    for (size_t i = 0; i < current.size() && i < static_cast<size_t>(BasketGameConsts::STARTERS_COUNT); ++i) {
        const PlayerPtr& p = current[i];
        bool starter = false;
        for (size_t k = 0; k < firstFive; ++k) starter |= roster[k] == p;
        if (p->GameEnergy >= TiredBelow(policy, starter, *p)) {
            lineup.push_back(p);
            continue;
        }
        if (benchCount == 0) continue; // nobody fresher: the slot stays empty and the starters come back
        size_t pick = 0;
        while (pick < benchCount && (*bench[pick].player)->Position != static_cast<int>(i)) ++pick;
        if (pick == benchCount) pick = 0;
        lineup.push_back(*bench[pick].player);
        std::copy(bench + pick + 1, bench + benchCount, bench + pick);
        --benchCount;
    }
    if (lineup.size() == static_cast<size_t>(BasketGameConsts::STARTERS_COUNT)) return lineup;
    return team.GetStarters();
}

void BasketballGame::RegenEnergyForBench(const BasketballTeam& team, const PlayerList& listPlayersOnFloor) {
    for (const auto& p : team.ListPlayers)
        if (p && !OnFloor(listPlayersOnFloor, p.get())) p->RegenGameEnergy(1);
}

void BasketballGame::RegenBench(BenchCache& cache, int32_t steps) {
    // A point back for each step, up to his cap, without a call or a branch per player. Steps in
    // a row add up: once at the cap, a player stays there.
    BasketballPlayer* const* bench = cache.bench.data();
    const size_t count = cache.bench.size();
    // The cap and the sum both widened, one saturation for the two (min and saturation commute).
    for (size_t i = 0; i < count; ++i) {
        BasketballPlayer& p = *bench[i];
        const int64_t up = int64_t{p.GameEnergy} + steps;
        p.GameEnergy = Platform::SaturateToInt32(std::min(p.WideGameEnergyCap(), up));
    }
}

void BasketballGame::FlushBenches() {
    if (benchSteps == 0) return;
    const int32_t steps = benchSteps;
    benchSteps = 0;
    RegenBench(homeBench, steps);
    RegenBench(visitorBench, steps);
}

void BasketballGame::CheckBenches() {
    const bool homeHolds = BenchHolds(homeBench, *HomeTeam, HomePlayersOnFloor);
    const bool visitorHolds = BenchHolds(visitorBench, *VisitorTeam, VisitorPlayersOnFloor);
    if (homeHolds && visitorHolds) return;
    FlushBenches(); // the steps still owed belong to the benches as they were
    if (!homeHolds) RebuildBench(homeBench, *HomeTeam, HomePlayersOnFloor);
    if (!visitorHolds) RebuildBench(visitorBench, *VisitorTeam, VisitorPlayersOnFloor);
    // A bench player who is also on the other floor, or on both benches, is spent and restored in
    // the same step: such benches are restored step by step, in order.
    benchesShared = false;
    for (const BasketballPlayer* p : homeBench.bench)
        benchesShared |= OnFloor(VisitorPlayersOnFloor, p) ||
                         std::find(visitorBench.bench.begin(), visitorBench.bench.end(), p) != visitorBench.bench.end();
    for (const BasketballPlayer* p : visitorBench.bench) benchesShared |= OnFloor(HomePlayersOnFloor, p);
}

bool BasketballGame::BenchHolds(BenchCache& cache, const BasketballTeam& team, const PlayerList& floor) {
    cache.stale = false;
    const PlayerList& roster = team.ListPlayers;
    const size_t rosterBytes = roster.size() * sizeof(PlayerPtr);
    const size_t floorBytes = floor.size() * sizeof(PlayerPtr);
    // Compared as two runs of bytes: the answer is nearly always yes.
    return cache.roster.size() == rosterBytes && cache.floor.size() == floorBytes &&
           (rosterBytes == 0 || std::memcmp(cache.roster.data(), roster.data(), rosterBytes) == 0) &&
           (floorBytes == 0 || std::memcmp(cache.floor.data(), floor.data(), floorBytes) == 0);
}

void BasketballGame::RebuildBench(BenchCache& cache, const BasketballTeam& team, const PlayerList& floor) {
    const PlayerList& roster = team.ListPlayers;
    const auto* rosterStart = reinterpret_cast<const unsigned char*>(roster.data());
    const auto* floorStart = reinterpret_cast<const unsigned char*>(floor.data());
    cache.roster.assign(rosterStart, rosterStart + roster.size() * sizeof(PlayerPtr));
    cache.floor.assign(floorStart, floorStart + floor.size() * sizeof(PlayerPtr));
    cache.bench.clear();
    for (const auto& p : roster)
        if (p && !OnFloor(floor, p.get())) cache.bench.push_back(p.get());
}

void BasketballGame::SwapPlayers(const BasketballTeam& team, const PlayerPtr& player, const PlayerPtr& replacement) {
    FlushBenches();
    PlayerList& floor = &team == HomeTeam.get() ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    auto it = std::find(floor.begin(), floor.end(), player);
    if (it == floor.end()) return; // not on this floor: nothing to swap
    *it = replacement;
    (&floor == &HomePlayersOnFloor ? homeBench : visitorBench).stale = true;
}

void BasketballGame::AskForTimeout() {
    isInTimeout = true;
    --remainingHomeTimeouts;
}

void BasketballGame::OnTimeoutDone() {
    isInTimeout = false;
    secondsSinceLastManualTimeout = 0;
}

int BasketballGame::QuarterProgress() const {
    return static_cast<int>(secondsPlayed) * 100 / BasketGameConsts::QUARTER_DURATION;
}

void BasketballGame::ClosingGame() {
    FlushBenches();
    IsFinished = true;
    if (IsBlacktopGame || IsMpgame) return;
    const bool homeWon = HomeTeamScore > VisitorTeamScore;
    for (const auto& [team, won] : {std::pair{HomeTeam, homeWon}, std::pair{VisitorTeam, !homeWon}}) {
        for (size_t k = 0; k < team->ListPlayers.size(); ++k) {
            const auto& p = team->ListPlayers[k];
            if (!p) continue;
            auto stats = GetGameStats(p);
            p->FinishGame(won, stats->HasPlayed(), stats->GameSuccess, k < 5);
        }
    }
}

} // namespace VexoEngine20
