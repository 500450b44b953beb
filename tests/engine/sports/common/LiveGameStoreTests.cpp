// The live-game store: saves serialised on the caller's thread, a save skipped while the last one
// is being written, the delete never skipped and through the same worker, loading and reset.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/FixtureRecords.h"
#include "common/LogCapture.h"
#include "common/TestRecords.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/sports/common/LiveGameStore.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using VexoTest::FxLeaf;

namespace {

constexpr char KEY[] = "PREFS_CURRENT_GAME";

// The real store; it notes each SaveAsync (the calling thread, whether the value deletes) and,
// while held, keeps every future it returns unfinished, as a write still running would be.
class WatchingSaver : public DataSaver {
public:
    struct Call {
        std::thread::id thread;
        bool deletes;
    };
    std::vector<Call> calls;
    bool hold = false;
    std::optional<std::exception_ptr> failWith;

    std::shared_future<void> SaveAsync(const std::string& key, const void* data, const Platform::TypeDesc& desc,
                                       bool useGameId) override {
        calls.push_back({std::this_thread::get_id(), IsEmptyValue(data, desc)});
        auto written = DataSaver::SaveAsync(key, data, desc, useGameId);
        if (!hold && !failWith) return written;
        auto gate = std::make_shared<std::promise<void>>();
        gates.push_back(gate);
        return gate->get_future().share();
    }
    // The held writes finish (or fail, with failWith).
    void Release() {
        WaitForWrites();
        for (auto& g : gates) {
            if (failWith) g->set_exception(*failWith);
            else g->set_value();
        }
        gates.clear();
        hold = false;
    }

private:
    std::vector<std::shared_ptr<std::promise<void>>> gates;
};

std::shared_ptr<FxLeaf> Leaf(const std::string& name) {
    auto leaf = std::make_shared<FxLeaf>();
    leaf->Name = name;
    return leaf;
}

struct LiveGameStoreTest : VexoTest::WithRecords<FxLeaf> {
    ScopedSaveRoot root{"vexo-live-game"};
    std::shared_ptr<WatchingSaver> saver = std::make_shared<WatchingSaver>();
    LiveGameStore<FxLeaf> store{KEY};

    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
    }
    void TearDown() override {
        saver->Release();
        store.Wait();
        Platform::ResetAllForTests();
    }
    std::shared_ptr<FxLeaf> Stored() {
        saver->WaitForWrites();
        return saver->Load<std::shared_ptr<FxLeaf>>(KEY, true);
    }
};

TEST_F(LiveGameStoreTest, ASaveIsSerialisedOnTheCallersThreadSoTheGameMayGoOnAtOnce) {
    auto game = Leaf("first half");
    store.Save(game);
    game->Name = "second half"; // the caller plays on before the write
    store.Wait();
    ASSERT_EQ(saver->calls.size(), 1u);
    EXPECT_EQ(saver->calls[0].thread, std::this_thread::get_id());
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->Name, "first half");
    EXPECT_EQ(store.Get(), game);
}

TEST_F(LiveGameStoreTest, ASaveWhileTheLastIsBeingWrittenIsSkippedButTheDeleteIsNot) {
    saver->hold = true;
    auto first = Leaf("first");
    store.Save(first);
    EXPECT_TRUE(store.IsSaveLocked());
    store.Save(Leaf("second")); // skipped: neither cached nor handed over
    EXPECT_EQ(saver->calls.size(), 1u);
    EXPECT_EQ(store.Get(), first);

    store.Save(nullptr); // the delete goes through the same worker, after the write
    ASSERT_EQ(saver->calls.size(), 2u);
    EXPECT_TRUE(saver->calls[1].deletes);
    EXPECT_EQ(saver->calls[1].thread, std::this_thread::get_id());
    saver->Release();
    store.Wait();
    EXPECT_FALSE(store.IsSaveLocked());
    EXPECT_EQ(Stored(), nullptr);
    EXPECT_EQ(store.Get(), nullptr);

    store.Save(Leaf("third")); // not locked any more
    store.Wait();
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->Name, "third");
}

TEST_F(LiveGameStoreTest, AStoredGameIsLoadedOnFirstUseAndResetForgetsTheCachedOne) {
    store.Save(Leaf("saved"));
    store.Wait();
    saver->WaitForWrites();

    LiveGameStore<FxLeaf> next{KEY};
    auto loaded = next.Get();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name, "saved");
    EXPECT_EQ(next.Get(), loaded); // cached
    next.Reset();
    auto again = next.Get();
    ASSERT_TRUE(again);
    EXPECT_NE(again, loaded); // read from the store again

    DataContainer::Instance().DataSaver = nullptr;
    next.Reset();
    EXPECT_EQ(next.Get(), nullptr); // no store: no game, no crash
    next.Save(Leaf("unsaved"));     // cached only
    EXPECT_EQ(next.Get()->Name, "unsaved");
}

TEST_F(LiveGameStoreTest, AFailedWriteIsLoggedNotThrown) {
    VexoTest::LogCapture log;
    saver->failWith = std::make_exception_ptr(std::runtime_error("disk full"));
    store.Save(Leaf("lost"));
    saver->Release();
    EXPECT_NO_THROW(store.Wait());
    EXPECT_TRUE(log.Has("Live game not saved (PREFS_CURRENT_GAME): disk full"));
    saver->failWith.reset();
    store.Save(Leaf("kept"));
    store.Wait();
    EXPECT_EQ(Stored()->Name, "kept");
}

} // namespace
