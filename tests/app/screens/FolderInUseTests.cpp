// Another program plays the save folder: the game reads and writes nothing, says so on screen,
// shows no screen over that notice, and its button or the back key only ends the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "ScreenTestSupport.h"
#include "app/shell/GuildEngineHost.h"
#include "engine/core/persistence/SaveFolderLock.h"
#include "engine/core/persistence/SaveManager.h"

namespace {

namespace fs = std::filesystem;
using GuildApp::GuildEngineHost;

class FolderInUseTest : public ScreenTest::ScreenFixture {
protected:
    // The lock taken as another program would: a descriptor of its own on the lock file.
    void HoldTheFolder() {
        const fs::path root = VexoEngine20::SaveManager::GetSaveRoot();
        VexoEngine20::SaveFolderLock::Release(root);
        fs::create_directories(root);
        holder = ::open((root / VexoEngine20::SaveFolderLock::FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    }
    void TearDown() override {
        if (holder >= 0) ::close(holder);
        ScreenFixture::TearDown();
    }
    int holder = -1;
};

TEST_F(FolderInUseTest, TheNoticeNamesTheFolderAndOnlyLetsTheGameQuit) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "the button");
        HoldTheFolder();
        StartApp();
        H().Advance(0.5);
        EXPECT_EQ(StackSize(), 0u) << "no screen over the notice";
        ASSERT_TRUE(H().Get("GameScene/GuildEngine/FolderInUse").ActiveSelf());
        const std::string told = H().LabelText("GameScene/GuildEngine/FolderInUse/Panel/Text");
        EXPECT_NE(told.find("is in use by another program"), std::string::npos) << told;
        EXPECT_NE(told.find(saveRoot.HostFolder().string()), std::string::npos) << told;
        EXPECT_FALSE(GuildEngineHost::QuitRequested());
        if (byBackKey)
            H().PressBack();
        else
            ASSERT_TRUE(H().Tap("GameScene/GuildEngine/FolderInUse/Panel/Quit"));
        EXPECT_TRUE(GuildEngineHost::QuitRequested());
        EXPECT_FALSE(fs::exists(saveRoot.KeyFile(Guild::GuildEngine::PREFS_SEASON))) << "nothing written";
        harness.reset();
        Platform::ResetAllForTests();
        ::close(holder);
        holder = -1;
    }
}

} // namespace
