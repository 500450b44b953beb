#pragma once
// Teams, plays and scripted rules for the football tests.
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/game/FootballGameHelper.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/roster/FootballTeam.h"

namespace FootballTest {

using namespace VexoEngine20;

inline const std::vector<std::string>& Names() {
    static const std::vector<std::string> names{"Ashdown", "Brackley", "Corran", "Dunmore", "Elstow", "Fenwick",
                                                "Garside", "Holloway", "Ibbetson", "Jarrold"};
    return names;
}

inline std::shared_ptr<FootballTeam> Generated(const std::string& id) {
    auto team = std::make_shared<FootballTeam>("City" + id, "Team" + id, "green");
    team->Id = id;
    team->GenerateTeam(Names(), nullptr, true);
    return team;
}

inline std::shared_ptr<FootballGameStrategy> Play(const std::string& id, int type, std::vector<int32_t> positions = {}) {
    auto s = std::make_shared<FootballGameStrategy>();
    s->id = id;
    s->name = id;
    s->type = type;
    s->IsOffense = true;
    s->isLongPass = type == FootballGameStrategy::TYPE_PASSING_LONG_PLAY;
    s->listPlayerPositions = std::move(positions);
    return s;
}

// A defence play that counters nothing a test throws at it.
inline std::shared_ptr<FootballGameStrategy> Defence(const std::string& id, int counter = 3) {
    auto s = std::make_shared<FootballGameStrategy>();
    s->id = id;
    s->name = id;
    s->type = counter;
    s->counter = counter;
    return s;
}

// Rules whose outcomes the test lists in advance; each outcome must be asked for in order. Player
// choices take the first candidate.
struct ScriptedRules : IFootballPlayRules {
    mutable std::deque<bool> guards;   // TryToPassGuard, per blocker pair
    mutable std::deque<bool> sacks;    // TryToSackQb
    mutable std::deque<bool> fumbles;  // tryToFumble
    mutable std::deque<int> passes;    // TryToMakePass yards
    mutable std::deque<bool> catches;  // tryToReceivePass
    mutable std::deque<int> rushes;    // TryToRush yards (runs and runs after a catch)
    mutable std::deque<bool> picks;    // TryToIntercept
    mutable std::deque<bool> kicks;    // TryToKickForFieldGoal
    // Guards default to "held" so that a test need not list every pair.
    bool guardsHold = true;
    // The malus the game handed to the last throw.
    mutable int lastMalus = 0;

    template <class T>
    static T Next(std::deque<T>& q, const char* what) {
        if (q.empty()) throw std::logic_error(std::string("no scripted outcome left for ") + what);
        T v = q.front();
        q.pop_front();
        return v;
    }
    PlayerPtr getRandomPlayerAtPosition(const PlayerList& players, const std::vector<int32_t>& positions) const override {
        return FootballGameHelper::getPlayerAtPosition(players, positions.empty() ? -1 : positions.front());
    }
    PlayerPtr getBestReceiver(const PlayerList& players, const FootballGameStrategy& s) const override {
        for (int code : s.listPlayerPositions)
            if (auto p = FootballGameHelper::getPlayerAtPosition(players, code)) return p;
        return FootballGameHelper::getPlayerAtPosition(players, FootballPlayer::POSITION_WIDE_RECEIVER);
    }
    bool TryToPassGuard(const FootballPlayer&, const FootballPlayer&, bool, bool) const override {
        if (guards.empty() && guardsHold) return false;
        return Next(guards, "guard");
    }
    bool TryToSackQb(const FootballPlayer&, const FootballPlayer&, bool) const override { return Next(sacks, "sack"); }
    bool tryToFumble(const FootballPlayer&) const override { return Next(fumbles, "fumble"); }
    int TryToMakePass(const FootballPlayer&, const FootballPlayer*, int malus, const FootballGameStrategy&,
                      const FootballGameStrategy&, bool, int, int, bool) const override {
        lastMalus = malus;
        return Next(passes, "pass");
    }
    bool tryToReceivePass(const FootballPlayer&, const FootballPlayer&, int, bool) const override {
        return Next(catches, "catch");
    }
    int TryToRush(const FootballPlayer&, const FootballPlayer&, bool, const FootballGameStrategy&,
                  const FootballGameStrategy&, bool, int, int, bool) const override {
        return Next(rushes, "rush");
    }
    bool TryToIntercept(const FootballPlayer&, const FootballPlayer&, const FootballGameStrategy&,
                        const FootballGameStrategy&, bool) const override {
        return Next(picks, "interception");
    }
    bool TryToKickForFieldGoal(const FootballPlayer&, int) const override { return Next(kicks, "kick"); }
};

} // namespace FootballTest
