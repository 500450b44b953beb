/*
 * Gives each test its own save folder and undoes the global state afterwards. SetUp must point the
 * save manager at the folder before the saver is initialised, and TearDown releases the lock
 * before the folder is deleted.
 */
#pragma once
// A fresh save root, saver and seeded random source per test, for the feed, inbox and journal.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/system/Resources.h"

namespace VexoTests {

class TextEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test programs running side by side, and the counter separates
        // the tests within one program.
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("vexo-text-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        VexoEngine20::SaveManager::SetHostDataFolder(root);
        Platform::ResetAllForTests();
        auto& container = VexoEngine20::DataContainer::Instance();
        saver = std::make_shared<VexoEngine20::DataSaver>();
        saver->Init();
        container.DataSaver = saver;
        // Created once and kept for later tests, unlike the saver, which is replaced each time.
        if (!container.ProceduralTextEngine)
            container.ProceduralTextEngine = std::make_shared<VexoEngine20::BaseProceduralTextEngine>();
        Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
    }

    void TearDown() override {
        Platform::ResetAllForTests();
        // Back to no root at all: an Init would take the lock of the user's own save folder.
        VexoEngine20::SaveManager::ReleaseLock((root / "pelk").string());
        VexoEngine20::SaveManager::SetHostDataFolder(std::nullopt);
        VexoEngine20::SaveManager::RestoreSaveRoot("");
        Platform::Resources::SetRoot("");
        std::filesystem::remove_all(root);
    }

    // For example, key "abc" gives pelk/Save/abc.binary under the root.
    std::filesystem::path KeyFile(const std::string& key) const { return root / "pelk" / "Save" / (key + ".binary"); }

    // The folders are made first because an output stream creates a file but not its missing
    // directories.
    void WriteGarbage(const std::string& key) {
        std::filesystem::create_directories(KeyFile(key).parent_path());
        std::ofstream(KeyFile(key), std::ios::binary) << "this is not a save file";
    }

    std::filesystem::path root;
    std::shared_ptr<VexoEngine20::DataSaver> saver;
    Platform::ScopedRandomSeed seed{20260101};
    Platform::FakeClock clock;
    // Declared after the clock it refers to, so it is destroyed first and never outlives it.
    Platform::ScopedClock scopedClock{clock};
};

} // namespace VexoTests
