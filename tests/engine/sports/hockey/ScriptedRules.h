#pragma once
// Rules whose outcomes a test sets: the game draws every step of an action through them.
#include <deque>
#include <memory>

#include "engine/sports/hockey/game/HockeyGameHelper.h"

namespace VexoTest {

struct ScriptedRules : VexoEngine20::HockeyGameRules {
    using HockeyPlayer = VexoEngine20::HockeyPlayer;
    using HockeyDefenders = VexoEngine20::HockeyDefenders;

    // The game's own D100s in order, then `roll` (50: no artificial faceoff, no penalty call).
    mutable std::deque<int> rolls;
    int roll = 50;
    bool attack = false;    // the first available forward shoots
    bool defend = false;    // the first available defenceman stands in front of him
    bool steal = false;
    bool foul = false;
    mutable int goalsLeft = 0; // shots that go in, then every shot is saved
    // What the last defender choice saw: the penalized players of each side.
    mutable size_t attackersPenalized = 0, defendersPenalized = 0;

    int RollD100() const override {
        if (rolls.empty()) return roll;
        const int r = rolls.front();
        rolls.pop_front();
        return r;
    }
    PlayerPtr GetAttacker(const PlayerList& forwards, const PlayerList&, const Ids& penalized, int) const override {
        if (!attack) return nullptr;
        for (const auto& f : forwards)
            if (VexoEngine20::HockeyGameHelper::IsAvailable(*f, penalized)) return f;
        return nullptr;
    }
    HockeyDefenders GetListDefenders(const PlayerList&, const PlayerList& defensemen, const Ids& attackers,
                                     const Ids& defenders, bool) const override {
        attackersPenalized = attackers.size();
        defendersPenalized = defenders.size();
        HockeyDefenders list;
        if (defend)
            for (const auto& d : defensemen)
                if (VexoEngine20::HockeyGameHelper::IsAvailable(*d, defenders)) {
                    list.Add(d);
                    break;
                }
        return list;
    }
    std::pair<bool, PlayerPtr> DoFaceoffForAttacker(const PlayerList& line, const HockeyPlayer*) const override {
        return {true, line.empty() ? nullptr : line[0]};
    }
    bool TryToStealPuck(const HockeyPlayer&, bool, int, int) const override { return steal; }
    bool HasPlayerFouled(const HockeyPlayer&) const override { return foul; }
    bool TryToHit(const HockeyPlayer&, int) const override { return false; }
    bool IsStartingFastbreakAfterInterception(const HockeyPlayer&, int) const override { return false; }
    bool TryToBlockShot(const HockeyPlayer&, const HockeyPlayer&, int) const override { return false; }
    PlayerPtr GetAssistingPlayer(const PlayerList&, const HockeyPlayer&) const override { return nullptr; }
    bool ShotForGoal(const VexoEngine20::HockeyTeam&, const HockeyPlayer&, const HockeyPlayer*, const HockeyPlayer*, double,
                     int, int, const VexoEngine20::HockeyGameConfig*) const override {
        if (goalsLeft <= 0) return false;
        --goalsLeft;
        return true;
    }
};

} // namespace VexoTest
