/*
 * Simulates a soccer match one action at a time and settles it at the end. On a running match,
 * PlayNextAction picks a ball holder and an opponent from the ball's line and wing, then resolves
 * a pass, a dribble or a shot with dice rolls; ChangeBallOwner hands the ball over and turns the
 * line to the new owner's view. A few carry-over fields, such as assistPlayerId, movingPlayerId
 * and isShootingFreeKick, link one action to the next. Once IsFinished turns true, ClosingGame
 * books the result with the players and restores the tactics saved at construction.
 */
#include "engine/sports/soccer/game/SoccerGame.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/text/SoccerInGameMessages.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"
#include "platform/system/RandomSource.h"

namespace VexoEngine20 {

namespace {
using Line = SoccerPlayer::PositionType;
using Wing = SoccerPlayer::WingPosition;
using Strategy = SoccerPlayer::IndividualStrategy;
using Badge = SoccerPlayer::BadgeType;

int D100() { return RandomExtension::RollD100(); }

// Lines are named from the side of the team that holds the ball, so its Attack is where the
// opponent's Defense stands. Middle faces Middle, and the other values pass through unchanged.
Line Mirror(Line line) {
    if (line == Line::Attack) return Line::Defense;
    if (line == Line::Defense) return Line::Attack;
    return line;
}

// Moves the ball forward by a number of lines and stops at ReadyToShoot, so the cast cannot
// produce a value past that one; a ball already there stays there.
Line Up(Line line, int steps) { return static_cast<Line>(std::min(static_cast<int>(line) + steps, static_cast<int>(Line::ReadyToShoot))); }

// Used when a match is played without its options: every mode off.
const SoccerGameConfig& NoOptions() {
    static const SoccerGameConfig none;
    return none;
}
} // namespace

// Leaves the teams unset, for Visit to fill. The kick-off state still matters, since IsFinished
// reports a game without GameMetadata as over.
SoccerGame::SoccerGame() { InitKickOff(); }

SoccerGame::SoccerGame(std::shared_ptr<SoccerTeam> home, std::shared_ptr<SoccerTeam> visitor)
    : HomeTeam(std::move(home)), VisitorTeam(std::move(visitor)) {
    InitKickOff();
    // A side with ten starters or fewer cannot field eleven, so it is lined up afresh. This has to
    // come before the kick-off lookup below, which searches the lineup for a midfielder.
    for (auto* team : {HomeTeam.get(), VisitorTeam.get()})
        if (team && team->GetListStarters().size() <= 10) team->OrganizePositions();
    if (auto kickOff = HomeTeam ? HomeTeam->GetPlayerClosestTooCoords(Wing::PureCenter, Line::Middle) : nullptr)
        CurrentBallPositionX = kickOff->CurrentLineupWing;
    PrepareStrategiesForCoachGames();
}

// Shared by both constructors. The match gets its own metadata object, built from the container's,
// so changing the tuning of one match does not touch the others.
void SoccerGame::InitKickOff() {
    IsBallAtHomeTeam = true;
    CurrentBallPositionX = Wing::PureCenter;
    CurrentBallPositionY = Line::Middle;
    RemainingSubs = MAX_SUBS;
    GameMetadata = std::make_shared<SoccerGameMetadata>(SoccerDataContainer::Instance().GetGameMetadata());
}

// Besides teams and score this covers the carry-over state between actions, the substitutions and
// the tactics snapshots, so a match stored halfway can go on and still be closed properly. A new
// field that must survive from one action to the next belongs here too.
void SoccerGame::Visit(Platform::Archive& a) {
    a.Field("HomeTeam", HomeTeam);
    a.Field("VisitorTeam", VisitorTeam);
    a.Field("IsBallAtHomeTeam", IsBallAtHomeTeam);
    a.Field("CurrentBallPositionX", CurrentBallPositionX);
    a.Field("CurrentBallPositionY", CurrentBallPositionY);
    a.Field("HomeScore", HomeScore);
    a.Field("VisitorScore", VisitorScore);
    a.Field("HomeTeamStats", HomeTeamStats);
    a.Field("VisitorTeamStats", VisitorTeamStats);
    a.Field("CoachTeamId", CoachTeamId);
    a.Field("GameConfig", GameConfig);
    a.Field("GameMetadata", GameMetadata);
    a.Field("ActionsPlayed", ActionsPlayed);
    a.Field("isShootingFreeKick", isShootingFreeKick);
    a.Field("assistPlayerId", assistPlayerId);
    a.Field("isRealAssist", isRealAssist);
    a.Field("movingPlayerId", movingPlayerId);
    a.Field("isBallFromGoalKeeper", isBallFromGoalKeeper);
    a.Field("MessageToDisplay", MessageToDisplay);
    a.Field("RemainingSubs", RemainingSubs);
    a.Field("LastLoopGoalPlayerId", LastLoopGoalPlayerId);
    a.Field("LastLoopStopPlayerId", LastLoopStopPlayerId);
    a.Field("homeTeamOriginalStrategiesJson", homeTeamOriginalStrategiesJson);
    a.Field("visitorTeamOriginalStrategiesJson", visitorTeamOriginalStrategiesJson);
    a.Field("mapHomeSubReplacedAndReplacingId", mapHomeSubReplacedAndReplacingId);
    a.Field("mapVisitorSubReplacedAndReplacingId", mapVisitorSubReplacedAndReplacingId);
}

// Keeps both teams' tactics as JSON text, so changes made during the match cannot reach the
// snapshot; ClosingGame reads it back. With either team missing, nothing is saved or checked.
void SoccerGame::PrepareStrategiesForCoachGames() {
    if (!HomeTeam || !VisitorTeam) return;
    homeTeamOriginalStrategiesJson = Platform::Json::WriteRecord(HomeTeam->GetStrategies());
    visitorTeamOriginalStrategiesJson = Platform::Json::WriteRecord(VisitorTeam->GetStrategies());
    HomeTeam->CheckLineupSanity();
    VisitorTeam->CheckLineupSanity();
}

// A league match ends at ActionsPerGame whatever the score. A knockout, which includes a game
// without GameConfig, goes on while level, up to a fixed number of extra lengths: with 100 actions
// and a limit of 2, it would stop at 300. The max with 1 keeps that bound above zero for a tuning
// without actions, and the 64-bit product cannot overflow.
bool SoccerGame::IsFinished() const {
    if (!GameMetadata) return true;
    if (ActionsPlayed < GameMetadata->ActionsPerGame) return false;
    if (!GameConfig || GameConfig->IsEliminationGame)
        return HomeScore != VisitorScore ||
               ActionsPlayed >= int64_t{std::max(GameMetadata->ActionsPerGame, 1)} * (1 + MAX_EXTRA_TIME_LENGTHS);
    return true;
}

bool SoccerGame::IsOvertime() const { return GameMetadata && ActionsPlayed >= GameMetadata->ActionsPerGame; }

// Percentage of regular time, not capped: 45 of 90 actions give 50, and 108 of 90 in extra time
// give 120. Callers should test for a threshold, as ShootToGoal does with 90, and not for equality
// with 100.
int SoccerGame::GameProgress() const {
    if (!GameMetadata) return 0;
    // A tuning without actions is over before it starts.
    if (GameMetadata->ActionsPerGame <= 0) return 100;
    return static_cast<int>(int64_t{ActionsPlayed} * 100 / GameMetadata->ActionsPerGame);
}

std::shared_ptr<SoccerTeam> SoccerGame::WinnerTeam() const {
    if (HomeScore == VisitorScore) return nullptr;
    return HomeScore > VisitorScore ? HomeTeam : VisitorTeam;
}

std::shared_ptr<SoccerTeam> SoccerGame::LoserTeam() const {
    if (HomeScore == VisitorScore) return nullptr;
    return HomeScore > VisitorScore ? VisitorTeam : HomeTeam;
}

// An empty UserTeamId matches no team, not even one whose own id is empty, so a match without a
// user gets no user adjustments.
bool SoccerGame::IsUserTeam(const SoccerTeam& team) const {
    return GameConfig && !GameConfig->UserTeamId.empty() && team.Id == GameConfig->UserTeamId;
}

// Finds the side first and then the entry in that side's map. Identity is tried on both rosters
// before ids are compared, so a player object on the visitors' roster is not taken for a home
// player who shares its id. With addToStats false the call only reads and may return null; with
// true a missing entry is created.
std::shared_ptr<SoccerGameStats> SoccerGame::GetGameStats(const SoccerPlayer& player, bool addToStats) {
    // The roster's own objects are found by identity; a copy of a player by its id.
    auto onRoster = [&](const SoccerTeam& team) {
        return std::any_of(team.ListPlayers.begin(), team.ListPlayers.end(), [&](const PlayerPtr& p) { return p.get() == &player; });
    };
    bool home = onRoster(*HomeTeam);
    if (!home && !onRoster(*VisitorTeam))
        home = std::any_of(HomeTeam->ListPlayers.begin(), HomeTeam->ListPlayers.end(),
                           [&](const PlayerPtr& p) { return p->Id == player.Id; });
    auto& stats = home ? HomeTeamStats : VisitorTeamStats;
    if (auto* found = stats.find(player.Id)) return *found;
    if (!addToStats) return nullptr;
    return stats.set(player.Id, std::make_shared<SoccerGameStats>(player.Id, player.Position));
}

bool SoccerGame::HasRedCard(const PlayerPtr& player) {
    // Asks without creating, so checking for a card does not add a stats entry for a player who
    // has done nothing yet.
    auto stats = GetGameStats(*player, false);
    return stats && stats->HasRedCard();
}

// The finish test runs before and after the action. The second one closes the match in the same
// call that ends it, and the first turns later calls away, so ClosingGame is not run again and
// players are not credited twice.
void SoccerGame::PlayNextAction() {
    if (IsFinished()) {
        Logger::Log(GAME_OVER_LOG);
        return;
    }
    {
        // An action takes a dozen draws: one hold of the generator instead of a lock for each.
        Platform::RandomSource::Hold hold;
        PlayAction();
    }
    // The match ends after the action that ends it.
    if (IsFinished()) ClosingGame();
}

void SoccerGame::PlayAction() {
    ++ActionsPlayed;
    MessageToDisplay.clear();
    LastLoopGoalPlayerId.clear();
    SoccerTeam& attack = GetTeamWithBall();
    SoccerTeam& defense = GetDefensiveTeam();
    // A player who dribbled past his man keeps the ball: movingPlayerId takes precedence over
    // whoever stands closest to the ball's position.
    PlayerPtr holder = movingPlayerId.empty() ? nullptr : attack.GetSoccerPlayerById(movingPlayerId);
    PlayerPtr defender;
    if (CurrentBallPositionY == Line::ReadyToShoot) {
        if (!holder) holder = attack.GetPlayerClosestTooCoords(CurrentBallPositionX, Line::Attack);
        defender = defense.GetPlayingGoalie();
    } else {
        if (!holder) holder = attack.GetPlayerClosestTooCoords(CurrentBallPositionX, CurrentBallPositionY);
        defender = defense.GetPlayerClosestTooCoords(CurrentBallPositionX, Mirror(CurrentBallPositionY));
    }
    // A line left empty (a roster short of eleven): the ball is lost or, with nobody to contest it,
    // carried on; the action still counts, so the match ends on time.
    if (!holder) {
        ChangeBallOwner();
        return;
    }
    if (!defender) {
        CurrentBallPositionY = Up(CurrentBallPositionY, 1);
        return;
    }
    int range = 1;
    if (CurrentBallPositionY == Line::Attack) {
        // Patience is half the passing rating, capped by the tuning: a rating of 70 gives 35, or
        // 30 under a cap of 30. The team's strategy then adjusts it, and the player's own strategy
        // moves it by 5 either way.
        int patience = std::min(holder->PassingRating / 2, GameMetadata->MaxPassingPatienceProbability);
        patience = attack.GetStrategies().GetFinalProbabilityToUsePassingPatience(patience);
        if (holder->Strategy == Strategy::OFFENSE_SHOT) patience -= 5;
        if (holder->Strategy == Strategy::OFFENSE_PASS) patience += 5;
        // A ball that has just come from an ordinary pass is not passed sideways again:
        // assistPlayerId is set while isRealAssist is false. The condition stops there, so no
        // patience roll is drawn in that case.
        if ((!assistPlayerId.empty() && !isRealAssist) || D100() >= patience) {
            if (D100() < attack.GetStrategies().GetFinalProbabilityToShootLongRange(GameMetadata->ProbabilityToShootLongRange)) {
                // Setting the line here makes the branch below call ShootToGoal in this same
                // action, with the keeper as opponent and range 2 to mark the longer distance.
                CurrentBallPositionY = Line::ReadyToShoot;
                defender = defense.GetPlayingGoalie();
                range = 2;
            }
        } else {
            PatiencePass(holder, defender);
        }
    }
    if (holder && defender) {
        if (CurrentBallPositionY == Line::ReadyToShoot) ShootToGoal(holder, defender, range);
        else MovingByDefenseOrPassing(holder, defender);
    }
}

void SoccerGame::PatiencePass(PlayerPtr& holder, PlayerPtr& defender) {
    SoccerTeam& attack = GetTeamWithBall();
    SoccerTeam& defenseTeam = GetDefensiveTeam();
    if (auto onAttackLine = defenseTeam.GetPlayerClosestTooCoords(CurrentBallPositionX, Line::Attack)) defender = onAttackLine;
    int tackle = defenseTeam.GetStrategies().GetFinalProbabilityToTackle(GameMetadata->ProbabilityToDoAggressiveTackle);
    if (defender->Strategy == Strategy::DEFENSE_PLAY_SAFE || defender->Strategy == Strategy::DEFENSE_PLAY_AGGRESSIVE) tackle -= 5;
    int offense = 0, defense = 0;
    if (tackle < D100()) {
        defense = GameMetadata->AggressiveTackleRollBonus;
        if (defender->HasBadge(Badge::AGGRESSIVE_DEFENDER)) defense += 10;
    }
    if (defender->Strategy == Strategy::MIDDLE_DEFENSE) defense += 1;
    // In extra time the passing side gets 15 more.
    if (ActionsPlayed >= GameMetadata->ActionsPerGame) offense += 15;
    if (HasRedCard(holder)) offense -= 100;
    if (HasRedCard(defender)) defense -= 100;
    const auto r = SoccerGameHelper::TryToPass(*holder, *defender, 1, offense, defense);
    GetGameStats(*holder, true)->OnPass(r.IsSuccess);
    if (r.IsSuccess) {
        // The ball goes to the first other playing teammate on the attack line, in roster order,
        // and takes over his wing; the line itself does not change. Only on a roll of 14 or less
        // does the passer get a real assist, the kind that also helps the next shot.
        for (const auto& mate : attack.ListPlayers) {
            if (mate == holder || !mate->IsPlaying() || mate->CurrentLineupPosition != Line::Attack) continue;
            if (D100() <= 14) {
                assistPlayerId = holder->Id;
                isRealAssist = true;
            }
            CurrentBallPositionX = mate->CurrentLineupWing;
            break;
        }
    } else {
        CurrentBallPositionY = Line::Attack;
        GetGameStats(*defender, true)->OnInterception();
        ChangeBallOwner();
    }
    movingPlayerId.clear();
}

// Plays the ball forward from the current line. On the attack line the holder has to beat his man;
// further back he passes or, in midfield, may dribble. Success moves the ball up; failure is an
// interception unless, in the two back lines, a foul lets the attackers keep it.
void SoccerGame::MovingByDefenseOrPassing(const PlayerPtr& holder, const PlayerPtr& defender) {
    SoccerTeam& attack = GetTeamWithBall();
    SoccerTeam& defenseTeam = GetDefensiveTeam();
    const SoccerGameConfig& config = GameConfig ? *GameConfig : NoOptions();
    const int tackle = defenseTeam.GetStrategies().GetFinalProbabilityToTackle(GameMetadata->ProbabilityToDoAggressiveTackle);
    const bool aggressive = tackle < D100();
    int defense = aggressive ? GameMetadata->AggressiveTackleRollBonus : 0;
    int offense = 0;
    if (HasRedCard(holder)) offense = -100;
    if (HasRedCard(defender)) defense -= 100;

    const Line line = CurrentBallPositionY;
    // The red card and tackle figures for the defender are already in defense at this point, and
    // PlayAttackAction adds to them. It starts its own offense figure from zero.
    if (line != Line::Defense && line != Line::Middle) {
        if (PlayAttackAction(holder, defender, defense)) {
            CurrentBallPositionY = Up(line, 1);
            AdjustBallOwner();
        } else {
            GetGameStats(*defender, true)->OnInterception();
            ChangeBallOwner();
        }
        return;
    }

    int range = 1;
    // The roll stands before the line test, so it is drawn in midfield as well, where it has no
    // effect. Swapping the two would change how many draws an action takes.
    if (D100() < attack.GetStrategies().GetFinalProbabilityToDoLongPass(GameMetadata->ProbabilityToTryLongPass) &&
        line == Line::Defense)
        range = 2;
    if (range == 1 && line == Line::Middle) {
        // A poor kick from the keeper helps the defenders by 15 once; the flag is lowered here so
        // that it weighs on a single midfield action.
        if (isBallFromGoalKeeper) {
            defense += 15;
            isBallFromGoalKeeper = false;
        }
        // Numbers in midfield count as a flat 10 for the larger side, whatever the margin: 5
        // against 3 is worth the same as 4 against 3.
        const size_t defenders = defenseTeam.GetListPlayingPlayersAtPosition(Line::Middle).size();
        const size_t attackers = attack.GetListPlayingPlayersAtPosition(Line::Middle).size();
        if (defenders > attackers) defense += 10;
        else if (attackers > defenders) offense += 10;
    }
    const bool userAttacks = IsUserTeam(attack);
    // The malus falls on the attackers when the user's team has the ball and on the defenders
    // otherwise. Both modes together add up, to 30 points.
    if (config.IsHardMode) (userAttacks ? offense : defense) -= 10;
    if (config.IsExtremeMode) (userAttacks ? offense : defense) -= 20;
    if (config.IsMpMode) {
        if (config.IsSuperTech) offense += 15;
        if (config.IsSuperDefense) defense += 15;
    }
    // The badge doubles the base before the strategy adds its 5: a base of 10 becomes 20 and then
    // 25, not 30. The team's strategy has the last word.
    int move = GameMetadata->ProbabilityToMoveInsteadOfPass;
    if (holder->HasBadge(Badge::OFFENSIVE_MID)) move *= 2;
    if (holder->Strategy == Strategy::MIDDLE_MOVE_OFFENSE) move += 5;
    move = attack.GetStrategies().GetFinalProbabilityForToMoveMidfielder(move);

    if (range == 1 && line == Line::Middle && D100() < move) {
        const auto r = SoccerGameHelper::TryToDodgeDefender(*holder, *defender, offense, defense);
        if (r.IsSuccess) {
            // Remembering the dribbler makes him the holder of the next action and earns 5 points
            // if he gets to shoot. The earlier passer is forgotten, since the run was the holder's
            // own work.
            movingPlayerId = holder->Id;
            assistPlayerId.clear();
            CurrentBallPositionY = Up(line, 1);
            AdjustBallOwner();
        } else if (SimulatePotentialFoul(defender, r, aggressive)) {
            CurrentBallPositionY = Up(line, 1);
            AdjustBallOwner();
        } else {
            GetGameStats(*defender, true)->OnInterception();
            ChangeBallOwner();
        }
        return;
    }
    const auto r = SoccerGameHelper::TryToPass(*holder, *defender, range, offense, defense);
    GetGameStats(*holder, true)->OnPass(r.IsSuccess);
    bool foul = false;
    if (r.IsSuccess) OnPassSuccessful(holder, defender, r);
    else foul = SimulatePotentialFoul(defender, r, aggressive);
    if (r.IsSuccess || foul) {
        // The line has to be set before AdjustBallOwner, which looks for the nearest player on the
        // new line. A long pass gains two lines instead of one.
        CurrentBallPositionY = Up(line, range == 2 ? 2 : 1);
        AdjustBallOwner();
    } else {
        GetGameStats(*defender, true)->OnInterception();
        ChangeBallOwner();
    }
}

// Pits the holder against his marker and returns whether he got past. A foul is decided separately
// from that result: a critical defensive failure makes one outright, otherwise hard pressing and
// then the ordinary chance are rolled, each only if nothing before it gave a foul.
bool SoccerGame::PlayAttackAction(const PlayerPtr& holder, const PlayerPtr& defender, int& defense) {
    const SoccerGameConfig& config = GameConfig ? *GameConfig : NoOptions();
    const bool hardPress = GetDefensiveTeam().GetStrategies().PressingStrategy == SoccerGameStrategies::PressingStrategies::Hard;
    if (hardPress) defense += 5;
    int offense = 0;
    const bool userAttacks = IsUserTeam(GetTeamWithBall());
    // The two malus values add up when both modes are on: the user's attackers then start at -45.
    if (config.IsHardMode && userAttacks) offense = -20;
    if (config.IsExtremeMode && userAttacks) offense -= 25;
    if (holder->HasBadge(Badge::ROULETTE_MAN) && D100() <= 4) offense += 20;
    const auto r = SoccerGameHelper::TryToDodgeDefender(*holder, *defender, offense, defense);
    bool foul = r.IsCriticalFailForDefense;
    if (!foul && hardPress && D100() < GameMetadata->ProbabilityToFoulHardPressing) foul = true;
    if (!foul && D100() < GameMetadata->ProbabilityToFoul) foul = true;
    if (foul) {
        BookFoul(defender);
        if (CurrentBallPositionY == Line::Attack) isShootingFreeKick = true;
    }
    return r.IsSuccess;
}

// Tells the caller whether a lost duel is rescued by a foul, so that the attackers keep the ball.
// A defender who already has a red card commits no foul here, whatever was rolled.
bool SoccerGame::SimulatePotentialFoul(const PlayerPtr& defender, const SoccerSkillTestResult& r, bool aggressive) {
    bool foul = r.IsCriticalFailForDefense;
    if (!foul && aggressive && D100() < GameMetadata->ProbabilityToFoulHardPressing) foul = true;
    if (!foul && D100() < GameMetadata->ProbabilityToFoul) foul = true;
    if (!foul || HasRedCard(defender)) return false;
    BookFoul(defender);
    if (CurrentBallPositionY == Line::Attack) isShootingFreeKick = true;
    return true;
}

// A defender with two or more recorded fouls is booked whatever the roll says. A red card is drawn
// only on top of a yellow one, on a roll below 3.
void SoccerGame::BookFoul(const PlayerPtr& defender) {
    auto stats = GetGameStats(*defender, true);
    const bool yellow = D100() < GameMetadata->ProbabilityToGetYellowCard || stats->Fouls >= 2;
    const bool red = yellow && D100() < 3;
    stats->OnFoul(yellow, red);
}

void SoccerGame::OnPassSuccessful(const PlayerPtr& holder, const PlayerPtr& defender, const SoccerSkillTestResult& r) {
    if (r.IsCriticalFailForDefense || D100() < GameMetadata->ProbabilityToFoul) {
        auto stats = GetGameStats(*defender, true);
        // BookFoul returns nothing, so the card is detected by comparing the totals before and
        // after; the message differs for a plain foul and a booking.
        const int cardsBefore = stats->YellowCards + stats->RedCards;
        BookFoul(defender);
        const bool isCard = stats->YellowCards + stats->RedCards > cardsBefore;
        MessageToDisplay = SoccerDataContainer::Instance().GetInGameMessages().OnFoulOrCard(*this, *defender, *holder, isCard);
    }
    int center = 33, left = 33;
    switch (GetTeamWithBall().GetStrategies().OffenseStrategy) {
    case SoccerGameStrategies::OffenseStrategies::Wings: center = 20; left = 40; break;
    case SoccerGameStrategies::OffenseStrategies::Center: center = 50; left = 25; break;
    default: break;
    }
    // One roll is cut into three ranges, and the right wing takes what is left. With the Wings
    // strategy, a roll below 20 is the center, 20 to 59 the left and 60 or more the right; with
    // Center, the cuts are at 50 and 75.
    const int roll = D100();
    CurrentBallPositionX = roll < center ? Wing::PureCenter : roll < center + left ? Wing::Left : Wing::Right;
    // The passer is noted only provisionally. If the next man scores, ShootToGoal still credits
    // the assist, but with isRealAssist false the shot gets no bonus for it.
    assistPlayerId = holder->Id;
    isRealAssist = false;
}

// Moves the ball's wing, not its possession: the wing becomes that of the nearest player of the
// team in possession, so the ball lies where someone stands. In front of goal and with the keeper
// the wing is left alone.
void SoccerGame::AdjustBallOwner() {
    const Line line = CurrentBallPositionY;
    if (line != Line::Defense && line != Line::Middle && line != Line::Attack) return;
    if (auto nearest = GetTeamWithBall().GetPlayerClosestTooCoords(CurrentBallPositionX, line))
        CurrentBallPositionX = nearest->CurrentLineupWing;
}

// Ends everything the losing side had built up: dribble, assist and free kick. Possession flips
// before the switch, so the team read there is already the new owner, and the keeper flag is
// cleared before it because the Goalkeeper case may raise it again.
void SoccerGame::ChangeBallOwner() {
    movingPlayerId.clear();
    IsBallAtHomeTeam = !IsBallAtHomeTeam;
    assistPlayerId.clear();
    isShootingFreeKick = false;
    isRealAssist = false;
    isBallFromGoalKeeper = false;
    switch (CurrentBallPositionY) {
    case Line::Goalkeeper: {
        SoccerTeam& team = GetTeamWithBall();
        const int longPass = team.GetStrategies().GetFinalProbabilityForLongGoaliePass(GameMetadata->ProbabilityToDoLongGoaliePass);
        if (longPass < D100()) {
            CurrentBallPositionY = Line::Middle;
            auto keeper = team.GetPlayingGoalie();
            // A keeper whose passing rating is beaten by the roll makes the next midfield action
            // harder for his own team. A missing keeper counts as rating 0.
            if (D100() > (keeper ? keeper->PassingRating : 0)) isBallFromGoalKeeper = true;
        } else {
            CurrentBallPositionY = Line::Defense;
        }
        break;
    }
    // The place on the pitch stays the same, but the new owner sees it from the other end. Middle
    // looks the same from both sides and needs no case.
    case Line::Defense: CurrentBallPositionY = Line::Attack; break;
    case Line::Attack: CurrentBallPositionY = Line::Defense; break;
    default: break;
    }
    AdjustBallOwner();
}

// Adds up the modifiers, rolls the shot, books it for shooter and keeper and then hands the ball
// over, whether it went in or not.
void SoccerGame::ShootToGoal(const PlayerPtr& holder, const PlayerPtr& goalKeeper, int range) {
    const SoccerGameConfig& config = GameConfig ? *GameConfig : NoOptions();
    SoccerTeam& attack = GetTeamWithBall();
    // Goals of the shooting side before this shot. From the third goal on, they feed goalBonus, 10
    // for each goal above two: 5 goals give 30.
    const int goals = IsBallAtHomeTeam ? HomeScore : VisitorScore;
    const int goalBonus = 10 * std::max(0, goals - 2);
    int shot = 0;
    if (isShootingFreeKick) shot += GameMetadata->FreeKickBonus;
    if (!assistPlayerId.empty() && assistPlayerId != holder->Id && isRealAssist) shot += 10;
    if (!movingPlayerId.empty()) shot += 5;
    if (HomeScore == 0 && VisitorScore == 0) shot += 15;
    // A brake on runaway scores, which grows with each goal: -20 at 4 goals, -30 at 5.
    if (goals >= 4) shot += 20 - 10 * goals;
    const bool userDefends = IsUserTeam(GetDefensiveTeam());
    if (config.IsHardMode && userDefends) shot += 25;
    if (config.IsExtremeMode && userDefends) shot += 40;
    // Applies only to the user's own shots, and only when none of the three modes is on.
    if (!config.IsMpMode && !config.IsExtremeMode && !config.IsHardMode && IsUserTeam(attack)) shot -= config.EasyModeMalus;
    if (GameProgress() >= 90 && holder->HasBadge(Badge::CLUTCH_SHOOTER)) shot += 10;
    if (config.IsMpMode) {
        if (config.IsSuperAttack) shot += 10;
        if (config.IsSuperGks) shot -= 10;
    }
    const auto r = SoccerGameHelper::TryToKickToGoal(*holder, *goalKeeper, shot, goalBonus, range);
    const bool goal = r.IsSuccess;
    // A miss still counts as on target when it failed by 30 or less. The keeper is then booked
    // with a shot on target, and a save message is written.
    const bool onTarget = goal || std::abs(r.Difference) <= 30;
    auto shooterStats = GetGameStats(*holder, true);
    shooterStats->OnShot(goal, onTarget);
    shooterStats->AddXG(r.XG);
    GetGameStats(*goalKeeper, true)->OnStopOrGoal(goal, onTarget);
    if (!goal) {
        if (onTarget) MessageToDisplay = SoccerDataContainer::Instance().GetInGameMessages().OnStop(*this, *holder, *goalKeeper);
        CurrentBallPositionX = Wing::PureCenter;
        // Marks the ball as the keeper's, so that ChangeBallOwner below gives it to his team and
        // chooses the line it restarts from.
        CurrentBallPositionY = Line::Goalkeeper;
        LastLoopStopPlayerId = goalKeeper->Id;
    } else {
        // Both real and provisional passers are credited here, except a shooter who would be
        // assisting himself.
        if (!assistPlayerId.empty() && assistPlayerId != holder->Id) {
            if (auto passer = attack.GetSoccerPlayerById(assistPlayerId)) GetGameStats(*passer, true)->OnAssist();
            assistPlayerId.clear();
        }
        LastLoopGoalPlayerId = holder->Id;
        // Runs before OnGoal is handed this game to write its message, and before ChangeBallOwner,
        // while IsBallAtHomeTeam still points to the scoring side.
        IncreaseScore();
        MessageToDisplay = SoccerDataContainer::Instance().GetInGameMessages().OnGoal(*this, *holder, *goalKeeper);
    }
    ChangeBallOwner();
}

// The drawn goal comes first, so that the players' results below already see a winner.
// Substitutions are undone only for the coached team, and multiplayer matches leave the players'
// records alone.
void SoccerGame::ClosingGame() {
    // A knockout never ends level: past the bound of extra time the lot gives one side the goal.
    if ((!GameConfig || GameConfig->IsEliminationGame) && HomeScore == VisitorScore)
        ++(D100() <= 50 ? HomeScore : VisitorScore);
    if (!CoachTeamId.empty()) ResetSubsAndLineup(GetPlayerTeam(CoachTeamId));
    if (!(GameConfig && GameConfig->IsMpMode)) {
        // The arguments are win, draw and no goal conceded, from the player's own side. Stats are
        // created when missing, so players who never took part are finished as well, with an empty
        // entry.
        for (const auto& p : HomeTeam->ListPlayers)
            p->FinishGame(HomeScore > VisitorScore, HomeScore == VisitorScore, VisitorScore == 0, *GetGameStats(*p, true));
        for (const auto& p : VisitorTeam->ListPlayers)
            p->FinishGame(VisitorScore > HomeScore, HomeScore == VisitorScore, HomeScore == 0, *GetGameStats(*p, true));
    }
    // A snapshot that does not read back leaves the team's tactics as they are.
    try {
        if (!homeTeamOriginalStrategiesJson.empty())
            HomeTeam->SetStrategies(Platform::Json::ReadShared<SoccerGameStrategies>(homeTeamOriginalStrategiesJson));
        if (!visitorTeamOriginalStrategiesJson.empty())
            VisitorTeam->SetStrategies(Platform::Json::ReadShared<SoccerGameStrategies>(visitorTeamOriginalStrategiesJson));
    } catch (const std::exception& e) {
        Logger::Log(std::string("Soccer tactics snapshot unreadable: ") + e.what());
    }
}

SoccerGame::SubMap& SoccerGame::SubsOf(const SoccerTeam& team) {
    return &team == HomeTeam.get() ? mapHomeSubReplacedAndReplacingId : mapVisitorSubReplacedAndReplacingId;
}

// Offers players who are not on the field and have not been taken off earlier. The map is keyed by
// the replaced player, so a key found there means he may not come back.
SoccerTeam::PlayerList SoccerGame::GetPotentialSubs(const std::string& teamId) const {
    const SoccerTeam& team = GetPlayerTeam(teamId);
    const SubMap& subs = &team == HomeTeam.get() ? mapHomeSubReplacedAndReplacingId : mapVisitorSubReplacedAndReplacingId;
    SoccerTeam::PlayerList list;
    for (const auto& p : team.ListPlayers)
        if (!p->IsPlaying() && !subs.contains(p->Id)) list.push_back(p);
    return list;
}

void SoccerGame::SubPlayer(const std::string& teamId, const std::string& replacedPlayerId, const std::string& replacingPlayerId) {
    --RemainingSubs;
    SoccerTeam& team = GetPlayerTeam(teamId);
    auto replaced = team.GetSoccerPlayerById(replacedPlayerId);
    const auto potential = GetPotentialSubs(teamId);
    auto it = std::find_if(potential.begin(), potential.end(), [&](const PlayerPtr& p) { return p->Id == replacingPlayerId; });
    if (!replaced || it == potential.end()) return;
    const PlayerPtr& replacing = *it;
    // The place is copied before the replaced player's wing is cleared; the other way round, the
    // newcomer would inherit Wing::None.
    replacing->CurrentLineupWing = replaced->CurrentLineupWing;
    replacing->CurrentLineupPosition = replaced->CurrentLineupPosition;
    replaced->CurrentLineupWing = Wing::None;
    SubsOf(team).set(replacedPlayerId, replacingPlayerId);
    GetGameStats(*replaced, true)->IsReplacingOrIsReplaced = true;
    GetGameStats(*replacing, true)->IsReplacingOrIsReplaced = true;
}

void SoccerGame::ResetSubsAndLineup(SoccerTeam& team) {
    SubMap& subs = SubsOf(team);
    const auto keys = subs.keys();
    // Goes backwards because substitutions can chain. If B came on for A and C then came on for B,
    // undoing the second gives B his wing back, and undoing the first passes it on to A. Forwards,
    // A would take B's already cleared wing.
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
        auto replaced = team.GetSoccerPlayerById(*k);
        auto replacing = team.GetSoccerPlayerById(subs.at(*k));
        if (!replaced || !replacing) continue;
        replaced->CurrentLineupWing = replacing->CurrentLineupWing;
        replacing->CurrentLineupWing = Wing::None;
    }
}

} // namespace VexoEngine20
