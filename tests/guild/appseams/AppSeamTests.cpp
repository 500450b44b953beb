/*
 * Checks the places where the app plugs in its own services: the analytics sender, the factory
 * that supplies it, and the clipboard. The fixture gives each test a scratch save folder and a
 * fixed clock. Events are verified by reading the log file back as JSON, one document per line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FileAnalyticsSender.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/persistence/SaveManager.h"
#include "guild/appseams/AnalyticsSenderFactory.h"
#include "guild/appseams/OsTaskHelper.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Clock.h"

using VexoEngine20::AnalyticsBundle;
using VexoEngine20::FileAnalyticsSender;

namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    // Parsing throws on a broken line, so a raw line break inside a record would fail the test. A
    // missing file gives an empty list.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

class AppSeamTest : public ::testing::Test {
protected:
    VexoEngine20::ScopedSaveRoot saveRoot{"vexo-seams"};
    // Declared before scopedClock, which refers to it: members are built in this order and
    // destroyed in reverse, so the clock outlives its installation.
    Platform::FakeClock clock{1767225600000};
    Platform::ScopedClock scopedClock{clock};
};

TEST_F(AppSeamTest, AnalyticsEventsBecomeOneJsonLineEach) {
    // The test does not create the events folder itself; the sender has to cope with that.
    const auto file = saveRoot.HostFolder() / "events" / "a.log";
    FileAnalyticsSender sender(file);
    EXPECT_FALSE(sender.IsInitialised());
    sender.Init();
    // The second call must change nothing. The count of three lines below would reveal an extra
    // record.
    sender.Init();
    EXPECT_TRUE(sender.IsInitialised());

    // The name contains a line break and quotes, which have to be escaped for the record to stay
    // on one line and read back unchanged.
    const AnalyticsBundle bundle{{"guild", std::string("Iron\nOwls \"x\"")}, {"day", 3}, {"won", true}};
    sender.SendEvent("quest_done", bundle);
    sender.OnLevelStart(4);
    sender.OnCrash(std::runtime_error("boom"));
    // No remote value exists here, so the caller's default of 7 comes back, and the question
    // leaves no line in the log.
    EXPECT_EQ(sender.GetRemoteConfigInt("anything", 7), 7);

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "SendEvent");
    EXPECT_EQ(lines[0]["name"], "quest_done");
    EXPECT_EQ(lines[0]["time"], 1767225600000);
    EXPECT_EQ(lines[0]["params"]["guild"], "Iron\nOwls \"x\"");
    EXPECT_EQ(lines[0]["params"]["day"], 3);
    EXPECT_EQ(lines[0]["params"]["won"], true);
    EXPECT_EQ(lines[1]["day"], 4);
    EXPECT_EQ(lines[2]["message"], "boom");
}

TEST_F(AppSeamTest, AnalyticsDefaultFileIsUnderTheSaveRoot) {
    // The default path is built from the save root, so the root is set up before the sender is
    // constructed.
    VexoEngine20::SaveManager::Init();
    FileAnalyticsSender sender;
    EXPECT_EQ(sender.Path(), std::filesystem::path(VexoEngine20::SaveManager::GetSaveRoot()) / "analytics.log");
    // Init was not called on this sender, and the event must still reach the file.
    sender.SendEvent("hello");
    EXPECT_EQ(ReadLines(sender.Path()).size(), 1u);
}

TEST_F(AppSeamTest, AnUnwritableAnalyticsFileNeverFails) {
    const auto blocker = saveRoot.HostFolder() / "blocker";
    std::filesystem::create_directories(saveRoot.HostFolder());
    std::ofstream(blocker) << "a file where a folder should be";
    // A regular file stands where the path needs a folder, so opening the log fails whatever
    // rights the test runs with.
    FileAnalyticsSender sender(blocker / "a.log");
    EXPECT_NO_THROW(sender.SendEvent("lost"));
    EXPECT_NO_THROW(sender.OnActivityDone("lost"));
}

TEST_F(AppSeamTest, TheSenderFactoryGivesTheAppsSenderOrTheLocalFile) {
    EXPECT_NE(std::dynamic_pointer_cast<FileAnalyticsSender>(Guild::AnalyticsSenderFactory::Create()), nullptr);
    auto own = std::make_shared<FileAnalyticsSender>(saveRoot.HostFolder() / "own.log");
    // The lambda holds its own shared pointer, so the factory keeps the sender alive until another
    // function is set.
    Guild::AnalyticsSenderFactory::Set([own] { return own; });
    EXPECT_EQ(Guild::AnalyticsSenderFactory::Create(), own);
    Guild::AnalyticsSenderFactory::Set([] { return nullptr; }); // a broken factory still gives a sender
    EXPECT_NE(Guild::AnalyticsSenderFactory::Create(), nullptr);
    // An empty function removes the override, so later tests get the default sender again.
    Guild::AnalyticsSenderFactory::Set({});
}

TEST_F(AppSeamTest, CopyToClipboardReachesTheInstalledClipboard) {
    Platform::MemoryClipboard board;
    {
        Platform::ScopedClipboard scoped(board);
        Guild::OsTaskHelper::CopyToClipboard("{\"path\": 1}");
    }
    EXPECT_EQ(board.GetText(), "{\"path\": 1}");
    // The scoped clipboard has ended, so this text goes to the default one and no longer reaches
    // board.
    Guild::OsTaskHelper::CopyToClipboard("headless");
    EXPECT_EQ(Platform::GetClipboard().GetText(), "headless");
}

} // namespace
