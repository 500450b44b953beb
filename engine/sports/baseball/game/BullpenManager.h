#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One team's bullpen during one game: who is pitching in relief, the runs he and the whole
// bullpen allowed, who has pitched already, a pitching change the user's coach asked for, and the
// pitch count. The game decides when the starter leaves; this decides who comes in and when a
// reliever has had enough.
//
// Every operation takes the team's relievers (BaseballTeam::ListRelievers) in staff order, the
// freshest first. Relievers come in in that order; only a closer or a requested reliever breaks it.
class BullpenManager : public Platform::Record {
    VEXO_RECORD(BullpenManager)
public:
    using PitcherPtr = std::shared_ptr<BaseballPitcher>;
    using PitcherList = std::vector<PitcherPtr>;

    // A reliever who has allowed more runs than this is replaced.
    static constexpr int32_t RUNS_BEFORE_RELIEVER_CHANGE = 2;
    static constexpr int32_t CLOSER_INNING = 9;
    static constexpr int32_t CLOSER_MAX_LEAD = 2;
    static constexpr int32_t CLOSER_MIN_ENERGY = 50;
    static inline const std::string CLOSER_LOG = "Bring on the closer!";
    static inline const std::string NO_RELIEVER_LOG = "No reliever left: the pitcher on the mound stays on";

    // Pitches since the current reliever first came in (before any reliever, since the first
    // pitch of the game).
    int32_t CurrentPitchesCount = 0;
    // The reliever on the mound, or who pitched last; empty before the first call to the bullpen.
    std::string currentRelieverId;
    int32_t bullpenAllowedRuns = 0;
    int32_t currentRelieverAllowedRuns = 0;
    // In order of first entry.
    std::vector<std::string> listUsedRelieversId;
    bool isChangedRequested = false;
    std::string requestPitcherId;
    // Once set, the starter cannot come back.
    bool hasBullpenBeenCalled = false;

    BullpenManager() = default;
    explicit BullpenManager(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // The pitcher who pitches now. With an empty bullpen: none, and nothing changes (the caller
    // keeps its pitcher).
    PitcherPtr GetNextReliever(const PitcherList& listBullpenPitchers, int currentInning, int runsDifferential);
    bool ShouldChangeRelieverBecauseOfRunsOrEnergy(const PitcherList& listBullpenPitchers) const;
    bool ShouldChangeForCloser(const PitcherList& listBullpenPitchers, int currentInning, int runsDifferential) const;
    // The closer is still pitching after the ninth: the next reliever takes over.
    bool ShouldReplaceCloser(const PitcherList& listBullpenPitchers, int currentInning) const;
    // The first closer of the list who has not pitched in this game, or none.
    PitcherPtr GetCloser(const PitcherList& listBullpenPitchers) const;
    // 0 when nobody has the id.
    int GetPitcherIndex(const PitcherList& listBullpenPitchers, const std::string& pitcherId) const;
    PitcherPtr GetPitcherById(const PitcherList& listBullpenPitchers, const std::string& pitcherId) const;

    // A run against the team; before the first reliever it is not the bullpen's.
    void IncreaseAllowedRuns();
    void CallToBullpen(const std::string& relieverId);
    // Whether the pitcher is the one who finished the game for the team.
    bool HasRelieverFinished(const PitcherList& listBullpenPitchers, const BaseballPitcher& pitcher) const;
    bool HasRelieverPlayed(const BaseballPitcher& pitcher) const;
    void AddPitchesToCount(int pitches);
    bool HasCalledForPitchingChange() const { return isChangedRequested; }
    bool HasBullpenBeenCalled() const { return hasBullpenBeenCalled; }

private:
    bool HasPlayed(const std::string& pitcherId) const;
    // Index of the pitcher with the id, or -1.
    static int FindIndex(const PitcherList& listBullpenPitchers, const std::string& pitcherId);
    bool IsLastOfList(const PitcherList& listBullpenPitchers) const;
};

} // namespace VexoEngine20
