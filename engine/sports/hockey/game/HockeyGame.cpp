/*
 * Plays a hockey game one action at a time. PlayNextAction asks the rules who attacks, who defends
 * and what comes of it, books the statistics, passes the puck and then calls AddSecondsPlayed.
 * That clock step drives the rest: penalties run down, lines change, periods end and ClosingGame
 * reports to the players. Attacker and defender lookups follow the side in possession, so a play
 * must be booked before StartNextTurn. Statistics live in per-team maps by player id, with a memo
 * by player address in front of them.
 */
#include "engine/sports/hockey/game/HockeyGame.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "engine/sports/hockey/game/HockeyGameConsts.h"
#include "platform/serialization/Archive.h"
#include "platform/system/RandomSource.h"

namespace VexoEngine20 {

namespace {

// Both are in seconds: ACTION is added to secondsPlayed and PERIOD is the total that ends a
// period. SwitchLines matches exact totals, so ACTION must divide 44, the greatest common divisor
// of its marks, or some line changes are skipped.
constexpr int PERIOD = HockeyGameConsts::QUARTER_DURATION;
constexpr int ACTION = HockeyGameConsts::ACTION_DURATION;

bool Contains(const HockeyGame::PlayerList& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p && p->Id == id; });
}

} // namespace

void HockeyGameAction::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("Player", Player);
    a.Field("Team", Team);
}

HockeyGame::HockeyGame(TeamPtr homeTeam, TeamPtr visitorTeam)
    : HomeTeam(std::move(homeTeam)), VisitorTeam(std::move(visitorTeam)) {
    Init();
}

// The statistics memos are left out because they hold raw addresses, which mean nothing in a save;
// Stats fills them again from the maps. The onIce list is also left out, being rebuilt for each
// shot.
void HockeyGame::Visit(Platform::Archive& a) {
    a.Field("HomeTeam", HomeTeam);
    a.Field("VisitorTeam", VisitorTeam);
    a.Field("currentTurn", currentTurn);
    a.Field("startTurn", startTurn);
    a.Field("HomeTeamScore", HomeTeamScore);
    a.Field("VisitorTeamScore", VisitorTeamScore);
    a.Field("ListHomeTeamAttackers", ListHomeTeamAttackers);
    a.Field("ListHomeTeamDefenders", ListHomeTeamDefenders);
    a.Field("HomeTeamGoalie", HomeTeamGoalie);
    a.Field("ListHomeTeamPenalizedPlayers", ListHomeTeamPenalizedPlayers);
    a.Field("homeTeamMapPenalizedPlayersIdAndTime", homeTeamMapPenalizedPlayersIdAndTime);
    a.Field("ListVisitorTeamAttackers", ListVisitorTeamAttackers);
    a.Field("ListVisitorTeamDefenders", ListVisitorTeamDefenders);
    a.Field("VisitorTeamGoalie", VisitorTeamGoalie);
    a.Field("ListVisitorTeamPenalizedPlayers", ListVisitorTeamPenalizedPlayers);
    a.Field("visitorTeamMapPenalizedPlayersIdAndTime", visitorTeamMapPenalizedPlayersIdAndTime);
    a.Field("IsFinished", IsFinished);
    a.Field("WentToOvertime", WentToOvertime);
    a.Field("HomeTeamStats", HomeTeamStats);
    a.Field("VisitorTeamStats", VisitorTeamStats);
    a.Field("CoachTeamId", CoachTeamId);
    a.Field("CurrentQuarter", CurrentQuarter);
    a.Field("secondsPlayed", secondsPlayed);
    a.Field("remainingHomeTimeouts", remainingHomeTimeouts);
    a.Field("remainingVisitorTimeouts", remainingVisitorTimeouts);
    a.Field("currentHomeOffenseLine", currentHomeOffenseLine);
    a.Field("currentHomeDefenseLine", currentHomeDefenseLine);
    a.Field("currentVisitorOffenseLine", currentVisitorOffenseLine);
    a.Field("currentVisitorDefenseLine", currentVisitorDefenseLine);
    a.Field("isFastBreak", isFastBreak);
    a.Field("lastAction", lastAction);
    a.Field("GameConfig", GameConfig);
    a.Field("overtimePeriods", overtimePeriods);
    a.Field("homePowerPlays", homePowerPlays);
    a.Field("visitorPowerPlays", visitorPowerPlays);
    a.Field("homePowerPlayGoals", homePowerPlayGoals);
    a.Field("visitorPowerPlayGoals", visitorPowerPlayGoals);
}

void HockeyGame::Init() {
    currentTurn = GameTurn::HomeTeamTurn;
    remainingHomeTimeouts = 7;
    remainingVisitorTimeouts = 7;
    currentHomeOffenseLine = currentHomeDefenseLine = currentVisitorOffenseLine = currentVisitorDefenseLine = 0;
    if (HomeTeam) {
        ListHomeTeamAttackers = HomeTeam->GetCurrentOffensiveLine(0);
        ListHomeTeamDefenders = HomeTeam->GetCurrentDefensiveLine(0);
        HomeTeamGoalie = HomeTeam->GetCurrentGoalie();
    }
    if (VisitorTeam) {
        ListVisitorTeamAttackers = VisitorTeam->GetCurrentOffensiveLine(0);
        ListVisitorTeamDefenders = VisitorTeam->GetCurrentDefensiveLine(0);
        VisitorTeamGoalie = VisitorTeam->GetCurrentGoalie();
    }
    if (HomeTeamGoalie) HomeTeamGoalie->InitGoalieEnergy();
    if (VisitorTeamGoalie) VisitorTeamGoalie->InitGoalieEnergy();
}

bool HockeyGame::IsOnHomeRoster(const HockeyPlayer& player) const {
    if (!HomeTeam) return false;
    // The players on the ice are the rosters' own objects: found by address first, by id only
    // for a player the rosters do not hold.
    for (const auto& p : HomeTeam->ListPlayers)
        if (p.get() == &player) return true;
    // The visitors' addresses are checked before ids are compared, so a visiting player whose id
    // also occurs on the home roster is not taken for a home player.
    if (VisitorTeam)
        for (const auto& p : VisitorTeam->ListPlayers)
            if (p.get() == &player) return false;
    for (const auto& p : HomeTeam->ListPlayers)
        if (p && p->Id == player.Id) return true;
    // A player found on neither roster is reported as not home, so GetGameStats looks for him in
    // the visitors' map.
    return false;
}

std::shared_ptr<HockeyGameStats> HockeyGame::GetGameStats(const HockeyPlayer& player, bool create) {
    StatsMap& map = GetTeamGameStats(IsOnHomeRoster(player));
    if (auto* found = map.find(player.Id)) return *found;
    // Without create a missing entry stays missing, so a query does not turn an unused player into
    // one who has played.
    if (!create) return nullptr;
    auto stats = std::make_shared<HockeyGameStats>();
    map[player.Id] = stats;
    return stats;
}

// Finds or creates a player's entry for the side the caller names, which spares the roster search
// of GetGameStats. A wrong isHome would open a second entry in the other team's map.
HockeyGameStats& HockeyGame::Stats(const HockeyPlayer& player, bool isHome) {
    StatsMemo& memo = isHome ? homeMemo : visitorMemo;
    if (HockeyGameStats* known = memo.Find(&player)) return *known;
    StatsMap& map = GetTeamGameStats(isHome);
    HockeyGameStats* stats;
    if (auto* found = map.find(player.Id)) {
        stats = found->get();
    } else {
        auto created = std::make_shared<HockeyGameStats>();
        // The raw pointer is taken before the move, which leaves created empty.
        stats = created.get();
        map[player.Id] = std::move(created);
    }
    // The memo does not own the entry: the pointer is good for as long as the map keeps its shared
    // pointer.
    memo.Add(&player, stats);
    return *stats;
}

void HockeyGame::StartNextTurn() {
    currentTurn = IsHomeInPossession() ? GameTurn::VisitorTeamTurn : GameTurn::HomeTeamTurn;
    // A fast break ends with the turn, so code that grants one must set the flag after this call.
    isFastBreak = false;
}

// Returns true when the side in possession wins, and books a win for one taker and a loss for the
// other. Possession itself is left to the caller. With three forwards the opponent is index 1;
// with one, min(1, 0) gives index 0; with none he is null and just the attacking taker is booked.
bool HockeyGame::Faceoff() {
    const PlayerList& defendingLine = GetDefendersOffense();
    // The second forward of the defending line takes it; a short line sends its last one.
    const HockeyPlayer* opponent =
        defendingLine.empty() ? nullptr : defendingLine[std::min<size_t>(1, defendingLine.size() - 1)].get();
    const auto [won, taker] = rules->DoFaceoffForAttacker(GetAttackersOffense(), opponent);
    const bool offenseHome = IsHomeInPossession();
    if (taker) {
        if (won) Stats(*taker, offenseHome).IncreaseFaceoffWins();
        else Stats(*taker, offenseHome).IncreaseFaceoffLosses();
    }
    if (opponent) {
        if (won) Stats(*opponent, !offenseHome).IncreaseFaceoffLosses();
        else Stats(*opponent, !offenseHome).IncreaseFaceoffWins();
    }
    return won;
}

std::string HockeyGame::PlayNextAction() {
    // A finished game answers with a fixed text and changes nothing, so extra calls do no harm to
    // the result.
    if (IsFinished) return GAME_FINISHED_TEXT;
    // Stays in scope until the action returns, so it spans the rolls below.
    Platform::RandomSource::Hold hold;
    const HockeyTeam* offenseTeam = CurrentOffenseTeam().get();
    const HockeyTeam* defenseTeam = CurrentDefenseTeam().get();
    const int offenseStrategy = offenseTeam ? offenseTeam->GetStrategyForLine(GetCurrentOffenseLine(), true) : 0;
    const int defenseStrategy = defenseTeam ? defenseTeam->GetStrategyForLine(GetCurrentDefenseLine(), false) : 0;

    const PlayerPtr attacker =
        rules->GetAttacker(GetAttackersOffense(), GetAttackersDefense(), GetAttackersDisabledPlayers(), offenseStrategy);
    // isFastBreak still carries the flag set by the previous action's steal; it is read here
    // before StartNextTurn clears it.
    const HockeyDefenders defenders = rules->GetListDefenders(GetDefendersOffense(), GetDefendersDefense(),
                                                              GetAttackersDisabledPlayers(),
                                                              GetDefendersDisabledPlayers(), isFastBreak);
    const PlayerPtr goalie = GetDefendersGoalie();
    // Fixed before the turn can change, so the bookings below keep the right side.
    const bool offenseHome = IsHomeInPossession();

    // An artificial faceoff: lost, the puck changes sides with the clock stopped.
    if (rules->RollD100() <= 9 && !GetAttackersOffense().empty() && !Faceoff()) {
        // Faceoff comes last in the condition because it books statistics even when won. A won
        // faceoff falls through to the normal play below.
        StartNextTurn();
        return ARTIFICIAL_FACEOFF_LOST_TEXT;
    }

    // The first defender makes the play; the others matter just as the flag that he has help. With
    // no defenders the action goes straight to the shot.
    if (!defenders.empty()) {
        const PlayerPtr& d = defenders[0];
        if (rules->TryToStealPuck(*d, defenders.size() > 1, offenseStrategy, defenseStrategy)) {
            if (!rules->HasPlayerFouled(*d)) {
                if (rules->TryToHit(*d, defenseStrategy)) Stats(*d, !offenseHome).increaseHits();
            } else if (attacker && rules->RollD100() <= 9) {
                // Must run before StartNextTurn, as AddPenalty uses possession to tell the
                // attacker's side from the defender's.
                AddPenalty(*attacker, *d);
            } else if (!GetAttackersOffense().empty() && Faceoff()) {
                // The foul undid the steal: the same side keeps the puck and no time passes. An
                // empty forward line or a lost faceoff drops to the turnover below instead.
                return FACEOFF_KEPT_TEXT;
            }
            StartNextTurn();
            // The fast break belongs to the side that took the puck, on the lost side's tactic.
            isFastBreak = rules->IsStartingFastbreakAfterInterception(*d, offenseStrategy);
            AddSecondsPlayed(ACTION);
            return {};
        }
        if (attacker && rules->TryToBlockShot(*d, *attacker, defenseStrategy)) {
            // Recorded before the turn changes, while CurrentDefenseTeam still names the blocker's
            // club.
            lastAction = std::make_shared<HockeyGameAction>(ACTION_BLOCK, d, CurrentDefenseTeam());
            Stats(*d, !offenseHome).increaseBlocks();
            std::string text = BLOCK_TEXT + d->Name;
            StartNextTurn();
            AddSecondsPlayed(ACTION);
            return text;
        }
    }

    std::string text;
    // With no attacker there is no shot and the text stays empty, yet the turn still passes and
    // the clock still runs.
    if (attacker) {
        // Reuses one member list for forwards and defenders together, so its storage is kept from
        // shot to shot.
        onIce.assign(GetAttackersOffense().begin(), GetAttackersOffense().end());
        onIce.insert(onIce.end(), GetAttackersDefense().begin(), GetAttackersDefense().end());
        const PlayerPtr assister = rules->GetAssistingPlayer(onIce, *attacker);
        const PlayerList& forwards = GetAttackersOffense();
        const auto slot = std::find(forwards.begin(), forwards.end(), attacker);
        // Costs 0.04 unless the shooter stands at the index of his PreferedPosition. A forward at
        // index 2 with position 2 pays nothing, at index 1 he pays 0.04, and so does a shooting
        // defender, who is not among the forwards.
        double malus = slot != forwards.end() && slot - forwards.begin() == attacker->PreferedPosition ? 0.0 : 0.04;
        // Scoring gets harder once either side has five goals: at 5-1 a shooter out of position
        // carries 0.04 + 0.05 = 0.09.
        if (HomeTeamScore > 4 || VisitorTeamScore > 4) malus += 0.05;
        const bool goal = rules->ShotForGoal(*offenseTeam, *attacker, goalie.get(), assister.get(), malus, offenseStrategy,
                                             defenseStrategy, GameConfig.get());
        if (goal) {
            Stats(*attacker, offenseHome).IncreaseGoalsMade();
            if (goalie) Stats(*goalie, !offenseHome).IncreaseGoalsAgainst();
            if (assister) Stats(*assister, offenseHome).IncreaseAssistsMade();
            // Needs possession unchanged, since it takes the scoring side from it.
            OnGoalScored(*attacker);
            // A goal costs the goalie two points of energy, this one and the one taken below for
            // the shot; a save costs one.
            if (goalie) goalie->addOrRemoveEnergy(-1);
            text = GOAL_TEXT;
        } else {
            // The roll comes before the goalie check, so a number is drawn even with an empty net.
            // Most of what follows does not depend on it: a save counts in the statistics whether
            // or not it becomes lastAction.
            if (rules->RollD100() <= 9 && goalie) lastAction = std::make_shared<HockeyGameAction>(ACTION_SAVE, goalie, CurrentDefenseTeam());
            if (goalie) Stats(*goalie, !offenseHome).IncreaseSaves();
            text = MISS_TEXT;
        }
        if (goalie) goalie->addOrRemoveEnergy(-1);
        // Goals count as shots too, so shots made include goals made.
        Stats(*attacker, offenseHome).IncreaseShotsMade();
    }
    StartNextTurn();
    AddSecondsPlayed(ACTION);
    return text;
}

void HockeyGame::OnGoalScored(const HockeyPlayer& scorer) {
    const bool home = IsHomeInPossession();
    const TeamPtr& team = CurrentOffenseTeam();
    // A reference for the scoring side, so the increment reaches the member; the other score is a
    // plain copy.
    int32_t& own = home ? HomeTeamScore : VisitorTeamScore;
    const int32_t other = home ? VisitorTeamScore : HomeTeamScore;
    ++own;
    // Counts a power-play goal when the scorers have fewer players penalized than the opponents,
    // such as 0 against 1; equal numbers do not count.
    if (GetAttackersDisabledPlayers().size() < GetDefendersDisabledPlayers().size())
        ++(home ? homePowerPlayGoals : visitorPowerPlayGoals);
    const PlayerPtr scorerPtr = team ? team->GetHockeyPlayerById(scorer.Id) : nullptr;
    // Compared after the increment: 3-2 is a new lead, 4-2 a longer one and 2-2 a tie. A goal that
    // leaves the side behind, such as 2-4, keeps the previous lastAction.
    if (own > other) lastAction = std::make_shared<HockeyGameAction>(own - other == 1 ? ACTION_GOAL_LEAD : ACTION_GOAL_INCREASE_LEAD, scorerPtr, team);
    else if (own == other) lastAction = std::make_shared<HockeyGameAction>(ACTION_GOAL_TIE, scorerPtr, team);
    // Credits the skaters on the ice, the scorer included, and charges the opposing skaters below;
    // goalies are in neither pair of lists.
    for (const auto* list : {&GetAttackersOffense(), &GetAttackersDefense()})
        for (const auto& p : *list)
            if (p) Stats(*p, home).IncreaseGoalsOnIce();
    for (const auto* list : {&GetDefendersOffense(), &GetDefendersDefense()})
        for (const auto& p : *list)
            if (p) Stats(*p, !home).IncreaseGoalsAgainstOnIce();
}

// Advances the clock in a fixed order: penalties first, so a returning player can fill a gap, then
// the line change for the new total, then the end of the period or game.
void HockeyGame::AddSecondsPlayed(int seconds) {
    secondsPlayed += seconds;
    HandlePenaltiesDuration(seconds);
    SwitchLines();
    if (secondsPlayed >= PERIOD) {
        EndOfPeriod();
        // EndOfPeriod closes a decided game itself. Falling through after the last regular period
        // would find CurrentQuarter equal to OVERTIME_QUARTER with unequal scores and close the
        // game twice, giving the players a second FinishGame.
        return;
    }
    // Sudden death: the overtime action that breaks the tie ends the game.
    if (CurrentQuarter == OVERTIME_QUARTER && HomeTeamScore != VisitorTeamScore) ClosingGame();
}

void HockeyGame::EndOfPeriod() {
    if (HomeTeam) ApplyCoachingBonus(*HomeTeam);
    if (VisitorTeam) ApplyCoachingBonus(*VisitorTeam);
    ++CurrentQuarter;
    // Seconds beyond the period are dropped. The exact 0 makes SwitchLines bring back the first
    // line and first pair.
    secondsPlayed = 0;
    SwitchLines();
    if (CurrentQuarter < OVERTIME_QUARTER) return;
    if (HomeTeamScore == VisitorTeamScore) {
        // overtimePeriods counts the overtimes already begun, so the last one allowed is played in
        // full before the game is given away.
        if (overtimePeriods >= MAX_OVERTIME_PERIODS) {
            // Neither side can score: the game is given to one of them rather than left tied.
            ++(RandomExtension::GetRandomBool() ? HomeTeamScore : VisitorTeamScore);
            ClosingGame();
            return;
        }
        // After a tied overtime the increment above has moved one past OVERTIME_QUARTER; setting
        // it back keeps sudden death active for the next one.
        CurrentQuarter = OVERTIME_QUARTER;
        WentToOvertime = true;
        ++overtimePeriods;
        return;
    }
    ClosingGame();
}

void HockeyGame::SwitchLines() {
    // -1 means no change for that group. Forwards change at 0, 484, 924 and 1188 seconds and
    // defenders at 0, 660 and 1100, so after the restart at 0 the two groups change at different
    // times. Any other total returns at once.
    int line = -1, pair = -1;
    switch (secondsPlayed) {
    case 0: line = 0; pair = 0; break;
    case 484: line = 1; break;
    case 660: pair = 1; break;
    case 924: line = 2; break;
    case 1100: pair = 2; break;
    case 1188: line = 3; break;
    default: return;
    }
    for (bool home : {true, false}) {
        const TeamPtr& team = home ? HomeTeam : VisitorTeam;
        if (!team) continue;
        if (line >= 0) ChangeOffensiveLine(*team, home, line);
        if (pair >= 0) ChangeDefensiveLine(*team, home, pair);
    }
}

void HockeyGame::ChangeOffensiveLine(const HockeyTeam& team, bool isHome, int index) {
    PlayerList& list = isHome ? ListHomeTeamAttackers : ListVisitorTeamAttackers;
    list = team.GetCurrentOffensiveLine(index);
    (isHome ? currentHomeOffenseLine : currentVisitorOffenseLine) = index;
    // Called for its side effect: it opens an entry for the forwards coming on, so ClosingGame
    // counts them as having played even if they record nothing.
    for (const auto& p : list)
        if (p) Stats(*p, isHome);
}

void HockeyGame::ChangeDefensiveLine(const HockeyTeam& team, bool isHome, int index) {
    (isHome ? ListHomeTeamDefenders : ListVisitorTeamDefenders) = team.GetCurrentDefensiveLine(index);
    (isHome ? currentHomeDefenseLine : currentVisitorDefenseLine) = index;
}

void HockeyGame::HandlePenaltiesDuration(int seconds) {
    HandlePenaltiesForTeam(seconds, HomeTeam.get(), ListHomeTeamAttackers, ListHomeTeamDefenders,
                           homeTeamMapPenalizedPlayersIdAndTime, ListHomeTeamPenalizedPlayers);
    HandlePenaltiesForTeam(seconds, VisitorTeam.get(), ListVisitorTeamAttackers, ListVisitorTeamDefenders,
                           visitorTeamMapPenalizedPlayersIdAndTime, ListVisitorTeamPenalizedPlayers);
}

void HockeyGame::HandlePenaltiesForTeam(int seconds, const HockeyTeam* team, PlayerList& forwards, PlayerList& defenders,
                                        PenaltyMap& penalties, std::vector<std::string>& penalized) {
    // Leaves early in the common case of no penalties, as this runs for both teams on every clock
    // step.
    if (penalties.size() == 0 && penalized.empty()) return;
    // Served ids are gathered first and erased afterwards, because erasing while walking the map
    // would disturb the loop.
    std::vector<std::string> served;
    for (auto& [id, remaining] : penalties) {
        remaining -= seconds;
        // Zero counts as served, and time beyond the penalty is not carried anywhere.
        if (remaining <= 0) served.push_back(id);
    }
    for (const auto& id : served) {
        penalties.erase(id);
        std::erase(penalized, id);
        const PlayerPtr player = team ? team->GetHockeyPlayerById(id) : nullptr;
        // He was never taken off his line: back only where the line is short of him.
        if (!player || Contains(forwards, id) || Contains(defenders, id)) continue;
        // A forward returns to a line of fewer than three and a defender to a pair with at most
        // one. If the group is full he is no longer penalized but waits for a line change to come
        // on.
        if (player->IsOffensivePlayer() && forwards.size() < 3) forwards.push_back(player);
        else if (player->IsDefensivePlayer() && defenders.size() <= 1) defenders.push_back(player);
    }
}

void HockeyGame::AddPenalty(const HockeyPlayer& attacker, const HockeyPlayer& defender) {
    const int d = rules->RollD100();
    // One roll sets the length and who is punished: 59 gives the defender 120 seconds, 75 gives
    // him 180, and 90 gives 300 to him and the attacker alike.
    const int seconds = d < 60 ? 120 : d < 90 ? 180 : 300;
    const bool offenseHome = IsHomeInPossession();
    const size_t offenseDownBefore = GetAttackersDisabledPlayers().size();
    const size_t defenseDownBefore = GetDefendersDisabledPlayers().size();
    AddPenaltyToPlayer(defender, seconds, !offenseHome);
    if (d >= 90) AddPenaltyToPlayer(attacker, seconds, offenseHome);
    const bool advantageBefore = defenseDownBefore > offenseDownBefore;
    const bool advantageNow = GetDefendersDisabledPlayers().size() > GetAttackersDisabledPlayers().size();
    // Counts a power play when the advantage appears, not while it lasts. From 0-0, a penalty on
    // the defender alone adds one; a second while he is still off adds none; a double penalty
    // leaves 1-1 and adds none.
    if (advantageNow && !advantageBefore) ++(offenseHome ? homePowerPlays : visitorPowerPlays);
}

void HockeyGame::AddPenaltyToPlayer(const HockeyPlayer& player, int seconds, bool isHome) {
    auto& list = isHome ? ListHomeTeamPenalizedPlayers : ListVisitorTeamPenalizedPlayers;
    auto& map = isHome ? homeTeamMapPenalizedPlayersIdAndTime : visitorTeamMapPenalizedPlayersIdAndTime;
    if (std::find(list.begin(), list.end(), player.Id) == list.end()) list.push_back(player.Id);
    // A new penalty replaces the time left instead of adding to it: 40 seconds remaining become
    // 120. The id stays in the list once, while the player's statistics receive the full length of
    // both, in seconds.
    map[player.Id] = seconds;
    Stats(player, isHome).IncreasePenaltiesMinutes(seconds);
}

void HockeyGame::ApplyCoachingBonus(const HockeyTeam& team) {
    if (team.CoachingStyle != SportsTeam::COACHING_TEAM_BUILDING) return;
    // The side is told by address, so team must be the game's own object and not a copy.
    const bool home = HomeTeam && &team == HomeTeam.get();
    const StatsMemo& memo = home ? homeMemo : visitorMemo;
    const StatsMap& map = GetTeamGameStats(home);
    for (const auto& p : team.ListPlayers) {
        if (!p) continue;
        // Rewards just the players who already have an entry. Creating one here would make
        // ClosingGame count the bench as having played. The map is tried second because the memo
        // may not know a player, for example after a load.
        if (HockeyGameStats* known = memo.Find(p.get())) known->IncreaseGameSuccess(1);
        else if (auto* found = map.find(p->Id)) (*found)->IncreaseGameSuccess(1);
    }
}

void HockeyGame::ClosingGame() {
    IsFinished = true;
    // The >= decides no tie: sudden death, a decided period and the awarded goal all arrive here
    // with unequal scores.
    const bool homeWon = HomeTeamScore >= VisitorTeamScore;
    for (bool home : {true, false}) {
        const TeamPtr& team = home ? HomeTeam : VisitorTeam;
        if (!team) continue;
        // Sorted before the loop, which then renumbers the players from 0 in that order; null
        // entries take no number, so the result has no gaps.
        team->ResortByOrder();
        const StatsMap& map = GetTeamGameStats(home);
        int32_t order = 0;
        for (const auto& p : team->ListPlayers) {
            if (!p) continue;
            const auto* entry = map.find(p->Id);
            const HockeyGameStats* stats = entry ? entry->get() : nullptr;
            // home == homeWon is true for the winner on either side: after a home loss it is false
            // for the home club and false == false, so true, for the visitors. A player without an
            // entry is reported as not having played.
            p->FinishGame(home == homeWon, stats != nullptr, stats);
            p->Order = order++;
        }
    }
}

// Spends a timeout and returns true, or returns false with nothing spent when the club has none
// left or is not in this game.
bool HockeyGame::OnTimeoutCalled(const HockeyTeam& team) {
    if (HomeTeam && team.Id == HomeTeam->Id) {
        if (remainingHomeTimeouts <= 0) return false;
        --remainingHomeTimeouts;
        return true;
    }
    if (VisitorTeam && team.Id == VisitorTeam->Id && remainingVisitorTimeouts > 0) {
        --remainingVisitorTimeouts;
        return true;
    }
    return false;
}

bool HockeyGame::CanTeamAskForTimeout(const HockeyTeam& team) const {
    if (HomeTeam && team.Id == HomeTeam->Id) return remainingHomeTimeouts > 0;
    return VisitorTeam && team.Id == VisitorTeam->Id && remainingVisitorTimeouts > 0;
}

int HockeyGame::GetRemainingTimeouts(const HockeyTeam& team) const {
    // Any club other than the home one gets the visitors' count, even a club that is not playing.
    return HomeTeam && team.Id == HomeTeam->Id ? remainingHomeTimeouts : remainingVisitorTimeouts;
}

// Exchanges two players' places in the current forward line or defense pair. Both must already be
// in that list, or nothing happens. Place matters: PlayNextAction compares a forward's index with
// his PreferedPosition, so a swap can add or remove the 0.04 shooting penalty.
void HockeyGame::SwapPlayers(const HockeyTeam& team, const HockeyPlayer& player, const PlayerPtr& benchPlayer) {
    if (!benchPlayer || player.IsGoalie()) return;
    const bool home = HomeTeam && team.Id == HomeTeam->Id;
    PlayerList& list = player.IsOffensivePlayer() ? (home ? ListHomeTeamAttackers : ListVisitorTeamAttackers)
                                                  : (home ? ListHomeTeamDefenders : ListVisitorTeamDefenders);
    auto a = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p && p->Id == player.Id; });
    auto b = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p && p->Id == benchPlayer->Id; });
    if (a != list.end() && b != list.end()) std::iter_swap(a, b);
}

} // namespace VexoEngine20
