/*
 * Decides the chance events of a hockey action by turning player records into a probability or
 * threshold and comparing it with a draw from the shared random source. The rules keep no state of
 * their own, so the number and order of draws is part of their behaviour: a draw added, dropped or
 * moved shifts whatever is drawn after it. A game reaches them through the virtual methods of
 * HockeyGameRules, which forward to the static helper functions. The scoring and projection
 * functions further down draw nothing and only read totals.
 */
#include "engine/sports/hockey/game/HockeyGameHelper.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <vector>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/common/Log5.h"
#include "engine/sports/hockey/game/HockeyGameConfig.h"
#include "engine/sports/hockey/game/HockeyGameConsts.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {

using PlayerPtr = HockeyGameHelper::PlayerPtr;
using PlayerList = HockeyGameHelper::PlayerList;
using Ids = HockeyGameHelper::Ids;
// Held as a double so that a per-game rate divided by it stays fractional and becomes a rate per
// action.
constexpr double ACTIONS = HockeyGameConsts::ACTIONS_PER_GAME;

// A uniform pick among the list's players that pass the test: the same draw as sampling the
// filtered list; no draw and null when none passes. Those passing are noted in one walk (a
// line's few on the stack).
template <class Pass>
PlayerPtr RandomWhere(const PlayerList& list, Pass pass) {
    // Lists of up to 8 entries use the stack array. A longer one gets a vector as long as the list
    // itself, so the walk cannot write past the end even if every player passes.
    constexpr size_t INLINE = 8;
    // Points at the list's own shared pointers, which saves copying them while filtering. The list
    // must therefore stay unchanged until the pick is returned.
    const PlayerPtr* inlinePassing[INLINE];
    std::vector<const PlayerPtr*> more;
    const PlayerPtr** passing = inlinePassing;
    if (list.size() > INLINE) {
        more.resize(list.size());
        passing = more.data();
    }
    int count = 0;
    for (const auto& p : list)
        if (p && pass(*p)) passing[count++] = &p;
    if (count == 0) return nullptr;
    // At least one player passed here, so the upper bound never drops below 0.
    return *passing[RandomExtension::NextInt(0, count - 1)];
}

PlayerPtr RandomAvailable(const PlayerList& list, const Ids& penalized) {
    return RandomWhere(list, [&](const HockeyPlayer& p) { return HockeyGameHelper::IsAvailable(p, penalized); });
}

} // namespace

// The quoted keys are separate from the C++ names, so renaming a member does not require a new
// key.
void HockeyGameConfig::Visit(Platform::Archive& a) {
    a.Field("UserTeamId", UserTeamId);
    a.Field("IsHardMode", IsHardMode);
    a.Field("IsExtremeMode", IsExtremeMode);
    a.Field("IsMpMode", IsMpMode);
}

// Matches by Id, not by object. With an empty penalized list everyone is available.
bool HockeyGameHelper::IsAvailable(const HockeyPlayer& player, const Ids& penalized) {
    return std::find(penalized.begin(), penalized.end(), player.Id) == penalized.end();
}

// Training bonus 10 and potential bonus 4 give 0.10 - 0.04 = 0.06. The result is negative when the
// potential bonus is the larger one.
double HockeyGameHelper::ProgressBonus(const HockeyPlayer& p) { return p.TrainingBonus / 100.0 - p.PotentialBonus / 100.0; }

// The first roll chooses between forwards and defensemen, and only available players of that group
// are drawn. If it has none, the fallback samples the whole other group without looking at
// penalties, so the action can still go on.
PlayerPtr HockeyGameHelper::GetAttacker(const PlayerList& forwards, const PlayerList& defensemen, const Ids& penalized,
                                        int offenseStrategy) {
    if (RandomExtension::RollD100() < 85) {
        PlayerPtr p = RandomAvailable(forwards, penalized);
        if (!p) return ListExtensions::Sample(defensemen);
        // Most picks stand as drawn. Only a roll of 5 or less lets a wing or centre strategy
        // redirect the puck, and the other strategies leave the pick alone.
        if (RandomExtension::RollD100() > 5) return p;
        int wanted = -1;
        if (offenseStrategy == OFFENSE_STRATEGY_LEFT_WING) wanted = HockeyPlayer::POSITION_LEFT_WING;
        else if (offenseStrategy == OFFENSE_STRATEGY_CENTER) wanted = HockeyPlayer::POSITION_CENTER;
        else if (offenseStrategy == OFFENSE_STRATEGY_RIGHT_WING) wanted = HockeyPlayer::POSITION_RIGHT_WING;
        if (wanted < 0) return p;
        // Takes the first available forward of the wanted position in list order, with no further
        // draw. If nobody fits, the random pick stands.
        for (const auto& f : forwards)
            if (f && f->PreferedPosition == wanted && IsAvailable(*f, penalized)) return f;
        return p;
    }
    PlayerPtr d = RandomAvailable(defensemen, penalized);
    return d ? d : ListExtensions::Sample(forwards);
}

// An empty result means the attacker meets nobody. The penalty lists are compared by length: the
// side with the longer one is short-handed.
HockeyDefenders HockeyGameHelper::GetListDefenders(const PlayerList& forwards, const PlayerList& defensemen,
                                                   const Ids& attackersPenalized, const Ids& defendersPenalized,
                                                   bool isFastBreak) {
    HockeyDefenders defenders;
    // The roll is made only on a fast break, because the && stops before it otherwise. The
    // power-play test below works the same way.
    if (isFastBreak && RandomExtension::RollD100() <= 32) return defenders;
    // On the power play the attack finds open ice more often; short-handed it meets a second man.
    if (attackersPenalized.size() < defendersPenalized.size() && RandomExtension::RollD100() <= 32) return defenders;
    // There is no fallback to the other group here. If the chosen group has nobody available,
    // first stays null and the list may remain empty.
    PlayerPtr first = RandomExtension::RollD100() < 85 ? RandomAvailable(defensemen, defendersPenalized)
                                                       : RandomAvailable(forwards, defendersPenalized);
    if (first) defenders.Add(first);
    // With one attacker penalized and no defender, 1 > 0 allows a second man. He is always a
    // defenseman and never the one already chosen, who is excluded by Id.
    if (attackersPenalized.size() > defendersPenalized.size() && RandomExtension::RollD100() <= 32) {
        PlayerPtr second = RandomWhere(defensemen, [&](const HockeyPlayer& p) {
            return IsAvailable(p, defendersPenalized) && (!first || p.Id != first->Id);
        });
        if (second) defenders.Add(second);
    }
    return defenders;
}

// The opponent's share of faceoffs won: 6 wins and 4 losses give 0.6. Someone who has taken none
// counts as even, which also avoids dividing by zero.
double HockeyGameHelper::FaceoffOpponentFactor(const HockeyPlayer* opponent) {
    if (!opponent) return 0.5;
    const int taken = opponent->FaceoffWins() + opponent->FaceoffLosses();
    return taken == 0 ? 0.5 : static_cast<double>(opponent->FaceoffWins()) / taken;
}

std::pair<bool, PlayerPtr> HockeyGameHelper::DoFaceoffForAttacker(const PlayerList& line, const HockeyPlayer* opponent) {
    if (line.empty()) return {false, nullptr};
    // Slot 1 takes most faceoffs and slots 0 and 2 share the rest. The slot is drawn before it is
    // limited to the line's length, so a short line uses the same draws as a full one. Entries of
    // the line must not be null.
    size_t index;
    if (RandomExtension::RollD100() < 80) index = 1;
    else index = RandomExtension::GetRandomBool() ? 0 : 2;
    // A short line sends its last forward.
    const PlayerPtr& taker = line[std::min(index, line.size() - 1)];
    const int taken = taker->FaceoffWins() + taker->FaceoffLosses();
    const double a = taken == 0 ? 0.0 : static_cast<double>(taker->FaceoffWins()) / taken;
    const double b = FaceoffOpponentFactor(opponent);
    // The average follows the position of the man who takes the faceoff, not that of his opponent:
    // 0.52 for a centre, 0.46 for anyone else.
    const double m = taker->IsCenterPlayer() ? HockeyGameConsts::OFFENSE_FACEOFF_CENTER_PERCENTAGE
                                             : HockeyGameConsts::OFFENSE_FACEOFF_WING_PERCENTAGE;
    return {RandomExtension::NextDouble() < Log5::AdvancedProbability(a, b, m), taker};
}

// One defender with BaseHitsPerGame of 1.5 and neither strategy gives 0.75 + 1.5 * 2 / 100 = 0.78;
// with a second defender it is 0.83. The sum is not bounded here.
double HockeyGameHelper::StealThreshold(const HockeyPlayer& defender, bool moreThanOneDefender, int offenseStrategy,
                                        int defenseStrategy) {
    double threshold = moreThanOneDefender ? 0.8 : HockeyGameConsts::PUCK_INTERCEPT_PROBABILITY;
    if (offenseStrategy == OFFENSE_STRATEGY_MORE_SHOTS) threshold += 0.02;
    if (defenseStrategy == DEFENSE_STRATEGY_INTERCEPTIONS) threshold -= 0.02;
    return threshold + defender.BaseHitsPerGame * 2 / 100;
}

bool HockeyGameHelper::TryToStealPuck(const HockeyPlayer&, const HockeyPlayer& defender, bool moreThanOneDefender,
                                      int offenseStrategy, int defenseStrategy) {
    return RandomExtension::NextDouble() < StealThreshold(defender, moreThanOneDefender, offenseStrategy, defenseStrategy);
}

bool HockeyGameHelper::HasPlayerFouled(const HockeyPlayer& player) {
    // The factors come to 240 / 436, so 0.218 fouls per game give 0.12 + 0.01 = 0.13. The 0.01 is
    // the floor for a player without fouls.
    return RandomExtension::NextDouble() < player.GetFoulsPerGame() / ACTIONS * 30 * 2 * 4 + 0.01;
}

bool HockeyGameHelper::TryToHit(const HockeyPlayer&, const HockeyPlayer& defender, int defenseStrategy) {
    // The hit rate is scaled by 24 / 436: 1.09 hits per game give 0.06. A progress bonus of 0.06
    // adds 0.03, and the physical strategy another 0.01, for 0.10 in all.
    const double chance = (defenseStrategy == DEFENSE_STRATEGY_PHYSICAL_DEFENSE ? 0.01 : 0.0) +
                          defender.BaseHitsPerGame / ACTIONS * 3 * 8 + ProgressBonus(defender) * 0.5;
    return RandomExtension::NextDouble() < chance;
}

bool HockeyGameHelper::IsStartingFastbreakAfterInterception(const HockeyPlayer& defender, int offenseStrategy) {
    // This threshold is on the scale of the hundred-sided roll, not a fraction: 1.1 hits per game
    // give 33, and the fast offense raises it to 35.
    double threshold = defender.BaseHitsPerGame * 30;
    if (offenseStrategy == OFFENSE_STRATEGY_FAST_OFFENSE) threshold += 2;
    return threshold > RandomExtension::RollD100();
}

double HockeyGameHelper::BlockProbability(const HockeyPlayer& defender, const HockeyPlayer& attacker, int defenseStrategy) {
    // The factors come to 67.5 / 436, so 0.872 blocks per game give 0.135. A centre shooting
    // against the centre strategy makes it 0.155. A defense has one strategy at a time, so at most
    // one of the two additions applies.
    double x = defender.BaseBlocksPerGame / ACTIONS * 3 * 1.5 * 15 + ProgressBonus(defender) * 0.5;
    if (defenseStrategy == DEFENSE_STRATEGY_CENTER && attacker.IsCenterPlayer()) x += 0.02;
    if (defenseStrategy == DEFENSE_STRATEGY_WINGS && attacker.IsWingPlayer()) x += 0.01;
    return x;
}

bool HockeyGameHelper::TryToBlockShot(const HockeyPlayer& defender, const HockeyPlayer& attacker, int defenseStrategy) {
    return RandomExtension::NextDouble() < BlockProbability(defender, attacker, defenseStrategy);
}

// Draws the assister with weights taken from assist rates. Null means an unassisted shot, which
// can come from the first roll, from having no candidates, or from a draw beyond the last
// candidate's share.
PlayerPtr HockeyGameHelper::GetAssistingPlayer(const PlayerList& players, const HockeyPlayer& attacker) {
    if (RandomExtension::RollD100() >= 96) return nullptr;
    // The others on the ice: at most five in a game, so a fixed buffer holds them.
    constexpr size_t MAX_ON_ICE = 12;
    std::array<const PlayerPtr*, MAX_ON_ICE> candidates{};
    size_t count = 0;
    double total = 0;
    for (const auto& p : players) {
        // The shooter cannot assist himself. Players beyond the buffer's size are left out of both
        // the candidates and the total, which keeps the two in step.
        if (!p || p->Id == attacker.Id || count == MAX_ON_ICE) continue;
        total += p->BaseAssistsPerGame;
        candidates[count++] = &p;
    }
    // The range is the sum of base rates, while the walk below adds up the current rates. With
    // base rates 0.6 and 0.4 and current rates 0.5 and 0.4, a draw of 0.95 passes the final 0.9
    // and gives no assist. If the current rates are higher, the last in order lose share, so the
    // sorting affects the result.
    const double r = RandomExtension::NextDouble(0.0, total);
    // Highest base rate first, ties in list order: a stable insertion sort of the few.
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && (*candidates[j])->BaseAssistsPerGame > (*candidates[j - 1])->BaseAssistsPerGame; --j)
            std::swap(candidates[j], candidates[j - 1]);
    double running = 0;
    for (size_t i = 0; i < count; ++i) {
        running += (*candidates[i])->GetAssistsPerGame();
        if (r < running) return *candidates[i];
    }
    return nullptr;
}

// Works from the defending side's view: a higher value means fewer goals. The shooter's chance of
// missing and the goalie's save rate are combined first, then fixed adjustments are added, and the
// bounds come last so that no adjustment can escape them.
double HockeyGameHelper::SaveProbability(const HockeyTeam& team, const HockeyPlayer& attacker, const HockeyPlayer* goalie,
                                         const HockeyPlayer* assister, double attackerMalus, int offenseStrategy,
                                         int defenseStrategy, const HockeyGameConfig* config) {
    const double miss = 1 - attacker.BaseFieldGoalPercentage - ProgressBonus(attacker) * 0.5 + attackerMalus;
    const double save = goalie ? goalie->BaseGoalieSavesPercentage + ProgressBonus(*goalie) * 0.5 : 0.0;
    double s = Log5::AdvancedProbability(miss, save, SHOT_LEAGUE_AVERAGE);
    if (goalie && goalie->Energy <= 0) s -= 0.02;
    // Both modes may be on together, and then their shifts add up: +0.15 when the team passed in
    // is the user's, -0.10 when it is not. The +0.02 applies only with both modes off. Without a
    // config nothing is shifted.
    if (config) {
        const bool user = team.Id == config->UserTeamId;
        if (config->IsHardMode) s += user ? 0.05 : -0.05;
        if (config->IsExtremeMode) s += user ? 0.1 : -0.05;
        if (!config->IsHardMode && !config->IsExtremeMode && user) s += 0.02;
    }
    // The float constant widened to double differs slightly from the double 0.03, so writing it as
    // a plain double would change the probability in its last digits.
    s += static_cast<double>(0.03f);
    // An assister with 0.5 assists per game takes 0.01 off the save probability, or 0.03 with the
    // assists strategy. Without an assister the passes defense makes this negative, which raises
    // the save probability instead.
    double assist = assister ? assister->BaseAssistsPerGame / 100 * 2 : 0.0;
    if (offenseStrategy == OFFENSE_STRATEGY_ASSISTS) assist += 0.02;
    if (defenseStrategy == DEFENSE_STRATEGY_PASSES) assist -= 0.02;
    // With s at 0.93 and assist at 0.03 the result is 0.90. The bounds keep a shot's chance of
    // scoring between 4 and 22 percent.
    return std::clamp(s - assist, MIN_SAVE_PROBABILITY, MAX_SAVE_PROBABILITY);
}

bool HockeyGameHelper::ShotForGoal(const HockeyTeam& team, const HockeyPlayer& attacker, const HockeyPlayer* goalie,
                                   const HockeyPlayer* assister, double attackerMalus, int offenseStrategy,
                                   int defenseStrategy, const HockeyGameConfig* config) {
    // A goal needs a draw above the save probability, so 0.90 leaves about one shot in ten.
    return RandomExtension::NextDouble() >
           SaveProbability(team, attacker, goalie, assister, attackerMalus, offenseStrategy, defenseStrategy, config);
}

std::string HockeyGameHelper::GetNotablePlayerId(const StatsMap& stats) {
    std::string best;
    int bestScore = 0;
    // Needed because scores can be negative: a goalie who let in 7 has -2, which would never beat
    // a starting score of 0. On equal scores the earlier entry stays, and with no usable entry the
    // result is an empty string.
    bool any = false;
    for (const auto& [id, s] : stats) {
        if (!s) continue;
        const int score = GetGameScoreForGame(*s);
        if (!any || score > bestScore) {
            best = id;
            bestScore = score;
            any = true;
        }
    }
    return best;
}

int HockeyGameHelper::GetGameScoreForGame(const HockeyGameStats& s) {
    // Having faced a shot is what marks a goalie here. Two goals against give 5 - 2 = 3, while a
    // skater with a goal, an assist and two hits gets 4.
    if (s.ShotsAgainst > 0) return 5 - s.GoalsAgainst;
    return s.Goals + s.Assists + s.Blocks + s.Hits;
}

// Expected share of wins from goals for and against. Totals come from the players now on the
// roster, with goals against read from goalies only. 110 goals for and 100 against give about
// 0.79, since the high exponent magnifies small differences.
double HockeyGameHelper::GetPythagoreanProjection(const HockeyTeam& team) {
    double goals = 0, against = 0;
    for (const auto& p : team.ListPlayers) {
        if (!p) continue;
        goals += p->SeasonGoals;
        if (p->IsGoalie()) against += p->SeasonGoalsAgainst;
    }
    const double g = std::pow(goals, 13.91);
    const double a = std::pow(against, 13.91);
    // With both totals zero the division would be 0 / 0 and give NaN.
    if (g + a == 0) return 0.5;
    return g / (g + a);
}

// Built on first use and kept until the program ends, so the pointer each game holds to it stays
// valid. Games can share it because it has no data members.
const HockeyGameRules& HockeyGameRules::Standard() {
    static const HockeyGameRules rules;
    return rules;
}

// Overriding this changes only the rolls a game makes through its rules. The helper functions call
// RandomExtension directly, so their outcomes have to be scripted by overriding the other methods.
int HockeyGameRules::RollD100() const { return RandomExtension::RollD100(); }

HockeyGameRules::PlayerPtr HockeyGameRules::GetAttacker(const PlayerList& forwards, const PlayerList& defensemen,
                                                        const Ids& penalized, int offenseStrategy) const {
    return HockeyGameHelper::GetAttacker(forwards, defensemen, penalized, offenseStrategy);
}

HockeyDefenders HockeyGameRules::GetListDefenders(const PlayerList& forwards, const PlayerList& defensemen,
                                                  const Ids& attackersPenalized, const Ids& defendersPenalized,
                                                  bool isFastBreak) const {
    return HockeyGameHelper::GetListDefenders(forwards, defensemen, attackersPenalized, defendersPenalized, isFastBreak);
}

std::pair<bool, HockeyGameRules::PlayerPtr> HockeyGameRules::DoFaceoffForAttacker(const PlayerList& line,
                                                                                  const HockeyPlayer* opponent) const {
    return HockeyGameHelper::DoFaceoffForAttacker(line, opponent);
}

bool HockeyGameRules::TryToStealPuck(const HockeyPlayer& defender, bool moreThanOneDefender, int offenseStrategy,
                                     int defenseStrategy) const {
    // The defender also fills the attacker's place, since the helper does not read that argument.
    // TryToHit below does the same.
    return HockeyGameHelper::TryToStealPuck(defender, defender, moreThanOneDefender, offenseStrategy, defenseStrategy);
}

bool HockeyGameRules::HasPlayerFouled(const HockeyPlayer& player) const { return HockeyGameHelper::HasPlayerFouled(player); }

bool HockeyGameRules::TryToHit(const HockeyPlayer& defender, int defenseStrategy) const {
    return HockeyGameHelper::TryToHit(defender, defender, defenseStrategy);
}

bool HockeyGameRules::IsStartingFastbreakAfterInterception(const HockeyPlayer& defender, int offenseStrategy) const {
    return HockeyGameHelper::IsStartingFastbreakAfterInterception(defender, offenseStrategy);
}

bool HockeyGameRules::TryToBlockShot(const HockeyPlayer& defender, const HockeyPlayer& attacker, int defenseStrategy) const {
    return HockeyGameHelper::TryToBlockShot(defender, attacker, defenseStrategy);
}

HockeyGameRules::PlayerPtr HockeyGameRules::GetAssistingPlayer(const PlayerList& players, const HockeyPlayer& attacker) const {
    return HockeyGameHelper::GetAssistingPlayer(players, attacker);
}

// An override replaces the whole shot decision, including the save probability and its bounds.
bool HockeyGameRules::ShotForGoal(const HockeyTeam& team, const HockeyPlayer& attacker, const HockeyPlayer* goalie,
                                  const HockeyPlayer* assister, double attackerMalus, int offenseStrategy,
                                  int defenseStrategy, const HockeyGameConfig* config) const {
    return HockeyGameHelper::ShotForGoal(team, attacker, goalie, assister, attackerMalus, offenseStrategy, defenseStrategy,
                                         config);
}

} // namespace VexoEngine20
