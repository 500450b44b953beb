#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sports/hockey/game/HockeyGameStats.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class HockeyGameConfig;

// The defenders chosen against one action: none, one or two.
class HockeyDefenders {
public:
    using PlayerPtr = std::shared_ptr<HockeyPlayer>;
    void Add(PlayerPtr p) { if (count < players.size()) players[count++] = std::move(p); }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const PlayerPtr& operator[](size_t i) const { return players[i]; }
    const PlayerPtr* begin() const { return players.data(); }
    const PlayerPtr* end() const { return players.data() + count; }

private:
    std::array<PlayerPtr, 2> players;
    size_t count = 0;
};

// The probability rules of one hockey action, each drawing from the shared random source and
// reading only player records. "Available" means not among the given penalized ids.
class HockeyGameHelper {
public:
    using PlayerPtr = std::shared_ptr<HockeyPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    using Ids = std::vector<std::string>;
    using StatsMap = HockeyStatsMap;

    static constexpr int OFFENSE_STRATEGY_FAST_OFFENSE = 0;
    static constexpr int OFFENSE_STRATEGY_ASSISTS = 1;
    static constexpr int OFFENSE_STRATEGY_MORE_SHOTS = 2;
    static constexpr int OFFENSE_STRATEGY_RIGHT_WING = 3;
    static constexpr int OFFENSE_STRATEGY_CENTER = 4;
    static constexpr int OFFENSE_STRATEGY_LEFT_WING = 5;
    static constexpr int DEFENSE_STRATEGY_PHYSICAL_DEFENSE = 0;
    static constexpr int DEFENSE_STRATEGY_PASSES = 1;
    static constexpr int DEFENSE_STRATEGY_INTERCEPTIONS = 2;
    static constexpr int DEFENSE_STRATEGY_WINGS = 3;
    static constexpr int DEFENSE_STRATEGY_CENTER = 4;

    // The league's goal-against-save average of the shot's log5.
    static constexpr double SHOT_LEAGUE_AVERAGE = 0.8876921483629477;
    static constexpr double MIN_SAVE_PROBABILITY = 0.78;
    static constexpr double MAX_SAVE_PROBABILITY = 0.96;

    static bool IsAvailable(const HockeyPlayer& player, const Ids& penalized);
    // The player's progress bonus: training bonus less potential bonus, in hundredths.
    static double ProgressBonus(const HockeyPlayer& player);

    // Null only when both lists are empty.
    static PlayerPtr GetAttacker(const PlayerList& forwards, const PlayerList& defensemen, const Ids& penalized,
                                 int offenseStrategy);
    static HockeyDefenders GetListDefenders(const PlayerList& forwards, const PlayerList& defensemen,
                                            const Ids& attackersPenalized, const Ids& defendersPenalized,
                                            bool isFastBreak);
    // Whether the attacker's taker won, and the taker (null for an empty line). A missing
    // opponent (a short defending line) counts as an even one.
    static std::pair<bool, PlayerPtr> DoFaceoffForAttacker(const PlayerList& line, const HockeyPlayer* opponent);
    static double FaceoffOpponentFactor(const HockeyPlayer* opponent);
    static bool TryToStealPuck(const HockeyPlayer& attacker, const HockeyPlayer& defender, bool moreThanOneDefender,
                               int offenseStrategy, int defenseStrategy);
    static double StealThreshold(const HockeyPlayer& defender, bool moreThanOneDefender, int offenseStrategy,
                                 int defenseStrategy);
    static bool HasPlayerFouled(const HockeyPlayer& player);
    static bool TryToHit(const HockeyPlayer& attacker, const HockeyPlayer& defender, int defenseStrategy);
    static bool IsStartingFastbreakAfterInterception(const HockeyPlayer& defender, int offenseStrategy);
    static bool TryToBlockShot(const HockeyPlayer& defender, const HockeyPlayer& attacker, int defenseStrategy);
    static double BlockProbability(const HockeyPlayer& defender, const HockeyPlayer& attacker, int defenseStrategy);
    // The players are the attacking side's forwards followed by its defencemen.
    static PlayerPtr GetAssistingPlayer(const PlayerList& players, const HockeyPlayer& attacker);
    // A missing goalie (a side without one) saves nothing of his own; the bounds still hold.
    static bool ShotForGoal(const HockeyTeam& team, const HockeyPlayer& attacker, const HockeyPlayer* goalie,
                            const HockeyPlayer* assister, double attackerMalus, int offenseStrategy,
                            int defenseStrategy, const HockeyGameConfig* config);
    static double SaveProbability(const HockeyTeam& team, const HockeyPlayer& attacker, const HockeyPlayer* goalie,
                                  const HockeyPlayer* assister, double attackerMalus, int offenseStrategy,
                                  int defenseStrategy, const HockeyGameConfig* config);

    static std::string GetNotablePlayerId(const StatsMap& stats);
    static int GetGameScoreForGame(const HockeyGameStats& stats);
    // Even (0.5) for a team that has neither scored nor allowed a goal.
    static double GetPythagoreanProjection(const HockeyTeam& team);
};

// The seam through which a game draws its rules: the standard one is the helper; a test may put
// in scripted outcomes.
class HockeyGameRules {
public:
    using PlayerPtr = std::shared_ptr<HockeyPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    using Ids = std::vector<std::string>;

    virtual ~HockeyGameRules() = default;
    static const HockeyGameRules& Standard();

    // The game's own rolls (artificial faceoff, penalty call, penalty length, remembered save).
    virtual int RollD100() const;
    virtual PlayerPtr GetAttacker(const PlayerList& forwards, const PlayerList& defensemen, const Ids& penalized,
                                  int offenseStrategy) const;
    virtual HockeyDefenders GetListDefenders(const PlayerList& forwards, const PlayerList& defensemen,
                                             const Ids& attackersPenalized, const Ids& defendersPenalized,
                                             bool isFastBreak) const;
    virtual std::pair<bool, PlayerPtr> DoFaceoffForAttacker(const PlayerList& line, const HockeyPlayer* opponent) const;
    virtual bool TryToStealPuck(const HockeyPlayer& defender, bool moreThanOneDefender, int offenseStrategy,
                                int defenseStrategy) const;
    virtual bool HasPlayerFouled(const HockeyPlayer& player) const;
    virtual bool TryToHit(const HockeyPlayer& defender, int defenseStrategy) const;
    virtual bool IsStartingFastbreakAfterInterception(const HockeyPlayer& defender, int offenseStrategy) const;
    virtual bool TryToBlockShot(const HockeyPlayer& defender, const HockeyPlayer& attacker, int defenseStrategy) const;
    virtual PlayerPtr GetAssistingPlayer(const PlayerList& players, const HockeyPlayer& attacker) const;
    virtual bool ShotForGoal(const HockeyTeam& team, const HockeyPlayer& attacker, const HockeyPlayer* goalie,
                             const HockeyPlayer* assister, double attackerMalus, int offenseStrategy,
                             int defenseStrategy, const HockeyGameConfig* config) const;
};

} // namespace VexoEngine20
