#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VexoEngine20 {

class FootballPlayer;
class FootballGameStrategy;
class FootballTeam;

// What one snap came to.
struct GameDriveResult {
    static constexpr int32_t TYPE_PASS_FAILED = 0;
    static constexpr int32_t TYPE_PASS_SUCCESSFUL = 1;
    static constexpr int32_t TYPE_RECEPTION_FAILED = 2;
    static constexpr int32_t TYPE_PASS_AND_RUSH = 3;
    static constexpr int32_t TYPE_SACK = 4;
    static constexpr int32_t TYPE_INTERCEPTION = 5;
    static constexpr int32_t TYPE_TOUCHDOWN = 6;
    static constexpr int32_t TYPE_RUSH = 7;
    static constexpr int32_t TYPE_RUSH_FAILED = 8;
    static constexpr int32_t TYPE_PUNT = 9;
    static constexpr int32_t TYPE_FG = 10;

    int32_t actionType = TYPE_PASS_FAILED;
    // The game's own constant texts.
    std::string_view actionTitle;
    std::string_view actionText;
    bool isTouchDown = false;
    bool isFieldGoal = false;

    bool IsSuccess() const {
        return actionType == TYPE_PASS_SUCCESSFUL || actionType == TYPE_PASS_AND_RUSH || actionType == TYPE_TOUCHDOWN ||
               actionType == TYPE_RUSH || isFieldGoal;
    }
};

// The authored curve that shapes the length of a run that is not stopped (the random curves'
// instance, read for each run): as authored, a multiplier growing from 0.25 at 0 to 2 at 1
// (0.25 x 8^x), about 0.84 on average.
struct FootballRunCurve {
    static float ExponentialCurveTo2(float x);
};

// Every chance rule of a football snap. The rating for the play is the running rating on a
// running play, else the passing one. D100 is a uniform 1..100 drawn for each test. A ratio
// whose denominator is 0 counts as 0; a player's games played of 0 give him no rate.
class FootballGameHelper {
public:
    using PlayerPtr = std::shared_ptr<FootballPlayer>;
    using PlayerList = std::vector<PlayerPtr>;

    static PlayerPtr getPlayerAtPosition(const PlayerList& listPlayers, int position);
    // A random player whose code is in the list; none (and no draw) when nobody fits.
    static PlayerPtr getRandomPlayerAtPosition(const PlayerList& listPlayers, const std::vector<int32_t>& positions);
    // A random player at the play's positions, else a random wide receiver or tight end, else the
    // second player of the list (none for a shorter list).
    static PlayerPtr getBestReceiver(const PlayerList& listPlayersOnOffense, const FootballGameStrategy& strategy);

    static bool TryToPassGuard(const FootballPlayer& offender, const FootballPlayer& defender, bool hasCountered,
                               bool isRunningPlay);
    static bool TryToSackQb(const FootballPlayer& quaterback, const FootballPlayer& defender, bool hasCountered);
    static int getSackMalusForQuaterback(const std::vector<const FootballPlayer*>& listSackingPlayers, bool hasCountered);
    static bool tryToFumble(const FootballPlayer& quaterback);
    // Yards of the completed throw, 0 for an incomplete one. receiver and passingDistance are not used.
    static int TryToMakePass(const FootballPlayer& quarterback, const FootballPlayer* receiver, int malus,
                             int passingDistance, const FootballGameStrategy& offenseStrategy,
                             const FootballGameStrategy& defenseStrategy, bool hasCountered, int offenseCoachingStrategy,
                             int defenseCoachingStrategy, bool isEasyMode);
    static bool tryToReceivePass(const FootballPlayer& receiver, const FootballPlayer& defender, int yards,
                                 bool hasCountered);
    // Yards run; a run after a catch (isRunningPlay false) is most often none.
    static int TryToRush(const FootballPlayer& rusher, const FootballPlayer& defender, bool isRunningPlay,
                         const FootballGameStrategy& offenseStrategy, const FootballGameStrategy& defenseStrategy,
                         bool hasCountered, int offenseCoachingStrategy, int defenseCoachingStrategy, bool isEasyMode);
    // quarterback and defenseStrategy are not used.
    static bool TryToIntercept(const FootballPlayer* quarterback, const FootballPlayer& defender,
                               const FootballGameStrategy& offenseStrategy, const FootballGameStrategy* defenseStrategy,
                               bool hasCountered);
    static bool TryToKickForFieldGoal(const FootballPlayer& kicker, int distanceToGoal);
    // 0.5 for a team that has neither scored nor allowed a point.
    static double GetPythagoreanProjection(const FootballTeam& team);
};

// The rules a game asks at every snap: the standard ones forward to FootballGameHelper. A test
// may hand a game its own, to script outcomes.
class IFootballPlayRules {
public:
    using PlayerPtr = FootballGameHelper::PlayerPtr;
    using PlayerList = FootballGameHelper::PlayerList;
    virtual ~IFootballPlayRules() = default;

    virtual PlayerPtr getRandomPlayerAtPosition(const PlayerList& players, const std::vector<int32_t>& positions) const {
        return FootballGameHelper::getRandomPlayerAtPosition(players, positions);
    }
    virtual PlayerPtr getBestReceiver(const PlayerList& players, const FootballGameStrategy& strategy) const {
        return FootballGameHelper::getBestReceiver(players, strategy);
    }
    virtual bool TryToPassGuard(const FootballPlayer& offender, const FootballPlayer& defender, bool hasCountered,
                                bool isRunningPlay) const {
        return FootballGameHelper::TryToPassGuard(offender, defender, hasCountered, isRunningPlay);
    }
    virtual bool TryToSackQb(const FootballPlayer& quaterback, const FootballPlayer& defender, bool hasCountered) const {
        return FootballGameHelper::TryToSackQb(quaterback, defender, hasCountered);
    }
    virtual bool tryToFumble(const FootballPlayer& quaterback) const { return FootballGameHelper::tryToFumble(quaterback); }
    virtual int TryToMakePass(const FootballPlayer& quarterback, const FootballPlayer* receiver, int malus,
                              const FootballGameStrategy& offenseStrategy, const FootballGameStrategy& defenseStrategy,
                              bool hasCountered, int offenseCoachingStrategy, int defenseCoachingStrategy,
                              bool isEasyMode) const {
        return FootballGameHelper::TryToMakePass(quarterback, receiver, malus, 0, offenseStrategy, defenseStrategy,
                                                 hasCountered, offenseCoachingStrategy, defenseCoachingStrategy, isEasyMode);
    }
    virtual bool tryToReceivePass(const FootballPlayer& receiver, const FootballPlayer& defender, int yards,
                                  bool hasCountered) const {
        return FootballGameHelper::tryToReceivePass(receiver, defender, yards, hasCountered);
    }
    virtual int TryToRush(const FootballPlayer& rusher, const FootballPlayer& defender, bool isRunningPlay,
                          const FootballGameStrategy& offenseStrategy, const FootballGameStrategy& defenseStrategy,
                          bool hasCountered, int offenseCoachingStrategy, int defenseCoachingStrategy,
                          bool isEasyMode) const {
        return FootballGameHelper::TryToRush(rusher, defender, isRunningPlay, offenseStrategy, defenseStrategy,
                                             hasCountered, offenseCoachingStrategy, defenseCoachingStrategy, isEasyMode);
    }
    virtual bool TryToIntercept(const FootballPlayer& quarterback, const FootballPlayer& defender,
                                const FootballGameStrategy& offenseStrategy, const FootballGameStrategy& defenseStrategy,
                                bool hasCountered) const {
        return FootballGameHelper::TryToIntercept(&quarterback, defender, offenseStrategy, &defenseStrategy, hasCountered);
    }
    virtual bool TryToKickForFieldGoal(const FootballPlayer& kicker, int distanceToGoal) const {
        return FootballGameHelper::TryToKickForFieldGoal(kicker, distanceToGoal);
    }

    // The rules every game uses unless given others.
    static const IFootballPlayRules& Standard();
};

} // namespace VexoEngine20
