/*
 * Runs the challenges engine over a real store with time and randomness fixed, so that tests can
 * check what is written and when. The fixture installs its counting saver in the data container,
 * stores a fresh profile and drives the engine singleton. Tests fill the engine with the model
 * builders or with hand-made challenges, then read back what reached the store. To look at a write
 * in progress, a test holds the saver, triggers the save, waits for the write to begin and
 * releases it. A held write must be released before anything waits for the save worker to go idle.
 */
#pragma once
// A career save for the challenges engine: the real store on a temporary folder (counting the
// writes of the challenges' key, and able to hold one back or fail it), a profile, a fake clock
// and a seeded generator.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/league/SportsTeam.h"
#include "platform/serialization/TypeDesc.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

namespace ChallengesTest {

using VexoEngine20::Challenge;
using VexoEngine20::ChallengeModel;
using VexoEngine20::ChallengeModels;
using VexoEngine20::ChallengesEngine;
using VexoEngine20::ChallengeState;
using VexoEngine20::ChallengeType;

// Exactly midnight UTC, so START_MS + DAY is the next midnight: 1767225600000 + 86400000 =
// 1767312000000.
constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC
constexpr int64_t DAY = 86400000;
constexpr int64_t WEEK = 7 * DAY;

// The store, counting the challenges' writes; a write can be held until released, or made to fail.
class ChallengesSaver : public VexoEngine20::DataSaver {
public:
    using DataSaver::Save;
    // Counts writes begun, not landed: a held or failed write is included. Atomic so that a test
    // can read it without taking the mutex.
    std::atomic<int> writes{0};

    void Save(const std::string& key, const void* data, const Platform::TypeDesc& desc, bool useGameId) override {
        if (key == ChallengesEngine::PREFS_CHALLENGES) {
            // The lock ends with this block, so the real write below runs outside it. Waiting also
            // gives the mutex up, which lets another thread call Release or FailNext during a
            // hold.
            std::unique_lock lock(mutex);
            // Counted before the wait, so WaitForWrite(1) returns while the first write is still
            // held.
            ++writes;
            entered.notify_all();
            released.wait(lock, [this] { return !holding; });
            // Checked after the hold, so a FailNext made while a write is held fails that very
            // write. The flag is cleared before the throw: one call fails one write, and nothing
            // of it reaches the store.
            if (failNext) {
                failNext = false;
                throw std::runtime_error("disk full");
            }
        }
        DataSaver::Save(key, data, desc, useGameId);
    }

    void Hold() {
        std::lock_guard lock(mutex);
        holding = true;
    }
    // Blocks until a held write has begun.
    void WaitForWrite(int count) {
        // The count is the total since the saver was made, not a number of further writes: after
        // two writes, WaitForWrite(2) returns at once. There is no timeout, so a write that never
        // begins blocks the test.
        std::unique_lock lock(mutex);
        entered.wait(lock, [&] { return writes.load() >= count; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            holding = false;
        }
        // Wakes every waiting write, once the mutex is free for them to take.
        released.notify_all();
    }
    void FailNext() {
        std::lock_guard lock(mutex);
        failNext = true;
    }

private:
    std::mutex mutex;
    std::condition_variable entered;
    std::condition_variable released;
    bool holding = false;
    bool failNext = false;
};

// The user's team: only its training points matter here.
class ClaimTeam final : public VexoEngine20::SportsTeam {
    VEXO_RECORD(ClaimTeam)
public:
    std::string teamCompleteName() const override { return Name; }
    double currentPayroll() const override { return 0; }
    double nextYearPayroll() const override { return 0; }
    std::vector<VexoEngine20::Pair<std::string, double>> listTeamNeeds() const override { return {}; }
    std::string getTeamCompleteName(bool) const override { return Name; }
    std::shared_ptr<VexoEngine20::SportsPlayer> getPlayerById(const std::string&) const override { return nullptr; }
    std::shared_ptr<VexoEngine20::SportsPlayer> getPlayerByName(const std::string&) const override { return nullptr; }
    std::shared_ptr<VexoEngine20::SportsPlayer> GetBestPlayer() const override { return nullptr; }
    std::vector<std::shared_ptr<VexoEngine20::SportsPlayer>> GetListAllPlayers() const override { return {}; }
    void AddNewPlayer(const std::shared_ptr<VexoEngine20::SportsPlayer>&, bool) override {}
    void ApplyMoraleBonus(int) override {}
    void ApplyEnergyBonus(int) override {}
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<VexoEngine20::SportsPlayer>>&) override {}
};

inline std::shared_ptr<ChallengeModel> Model(ChallengeType type, float min, float max, float factor = 1, bool daily = true,
                                             bool weekly = true, std::string title = "") {
    auto m = std::make_shared<ChallengeModel>();
    // Without a title, models of different types get different ones from the enum's number, but
    // two of the same type share theirs.
    m->Title = title.empty() ? "T" + std::to_string(static_cast<int>(type)) : std::move(title);
    m->Description = "Do X things";
    m->Type = type;
    m->XFactor = factor;
    m->XMinValue = min;
    m->XMaxValue = max;
    m->IsDaily = daily;
    m->IsWeekly = weekly;
    return m;
}

inline std::shared_ptr<ChallengeModel> Starter(int32_t id, std::vector<int32_t> unlocks,
                                               ChallengeType type = ChallengeType::STARTER) {
    // Neither daily nor weekly.
    auto m = Model(type, 1, 2, 3, false, false, "Starter " + std::to_string(id));
    m->StarterId = id;
    m->UnlockedChallengeId = std::move(unlocks);
    return m;
}

inline std::shared_ptr<ChallengeModels> Models(std::vector<std::shared_ptr<ChallengeModel>> list) {
    auto m = std::make_shared<ChallengeModels>();
    m->ListChallengeModels = std::move(list);
    return m;
}

class ChallengesFixture : public ::testing::Test {
protected:
    VexoEngine20::ScopedSaveRoot root{"vexo-challenges"};
    Platform::ScopedRandomSeed seed{116};
    Platform::FakeClock clock{START_MS};
    // Declared after the clock it installs, so it is destroyed before it.
    Platform::ScopedClock scopedClock{clock};
    std::shared_ptr<ChallengesSaver> saver = std::make_shared<ChallengesSaver>();
    ChallengesEngine& engine = ChallengesEngine::GetInstance();
    std::shared_ptr<VexoEngine20::PlayerProfile> profile;

    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        auto& container = VexoEngine20::DataContainer::Instance();
        container.DataSaver = saver;
        container.Type = VexoEngine20::DataContainer::GameType::Baseball;
        container.SavePlayer(std::make_shared<VexoEngine20::PlayerProfile>());
        profile = container.GetPlayer();
    }
    void TearDown() override {
        // A test that stops early may leave a write held; waiting for the worker before releasing
        // it would then never end. The wait in turn lets the last writes land before the members,
        // with the temporary folder, are destroyed.
        saver->Release();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
    }

    // What the store holds under the challenges' key, once every write has landed.
    ChallengesEngine::ChallengeList Stored() {
        VexoEngine20::SaveWorker::WaitIdle();
        return saver->Load<ChallengesEngine::ChallengeList>(ChallengesEngine::PREFS_CHALLENGES, true);
    }
    // An open challenge added by hand.
    std::shared_ptr<Challenge> Open(ChallengeType type, float target, bool daily = true, int64_t endMs = START_MS + DAY) {
        auto c = std::make_shared<Challenge>();
        // Ids follow the list's size (c0, c1 and so on), so they stay unique only while nothing is
        // removed between two calls.
        c->Id = "c" + std::to_string(engine.ListChallenges.size());
        c->Type = type;
        c->ValueToAchieve = target;
        c->IsDaily = daily;
        c->IsWeekly = !daily;
        c->RewardValue = 40;
        c->EndChallengeTs = static_cast<double>(endMs);
        engine.ListChallenges.push_back(c);
        return c;
    }
};

} // namespace ChallengesTest
