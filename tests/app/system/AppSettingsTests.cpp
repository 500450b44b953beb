/*
 * Checks that settings come from a JSON resource, that absent members keep their defaults, and
 * that bad values raise an error naming the file and the member. The fixture points the
 * process-wide resource root at its own folder, where a test writes a file and then calls Load,
 * which throws, or Current, which falls back to the defaults. Separate tests cover the app's
 * version, device model and data folder, and the round trip of two record types.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#if defined(__GNUC__) && !defined(__clang__)
// libstdc++ 12's <regex> trips a false "may be used uninitialized" inside std::function.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <string>

#include "app/system/AppInfo.h"
#include "app/system/AppSettings.h"
#include "app/system/OsTaskHelper.h"
#include "app/ui/UiScalerUtils.h"
#include "common/LogCapture.h"
#include "common/RecordSweep.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/Resources.h"

using GuildApp::AppInfo;
using GuildApp::AppSettings;
namespace fs = std::filesystem;

namespace {

// A resource root of the test's own, with the settings file it writes.
class SettingsTest : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, and the settings are reset after the switch so
    // that none read from another root are reused. The process id in the folder name keeps test
    // processes running side by side apart.
    void SetUp() override {
        previousRoot = Platform::Resources::Root();
        root = fs::temp_directory_path() / ("vexo-settings-" + std::to_string(::getpid()));
        fs::create_directories(root / "App");
        Platform::Resources::SetRoot(root.string());
        AppSettings::ResetForTests();
    }
    void TearDown() override {
        Platform::Resources::SetRoot(previousRoot);
        AppSettings::ResetForTests();
        fs::remove_all(root);
    }
    void Write(const std::string& text) { std::ofstream(root / "App" / "Settings.json") << text; }
    // An empty result means the load succeeded. An exception of another type is not caught here
    // and fails the test.
    std::string LoadError() {
        try {
            AppSettings::Load();
        } catch (const Platform::SerializationError& e) {
            return e.what();
        }
        return "";
    }

    std::string previousRoot;
    fs::path root;
};

TEST(AppSettingsShippedTest, TheShippedSettingsLoadAndTheirLinksOpen) {
    AppSettings::ResetForTests();
    auto settings = AppSettings::Load();
    // Load also succeeds with the defaults when there is no file, so without this check a missing
    // shipped file would go unnoticed.
    ASSERT_TRUE(Platform::Resources::Exists(AppSettings::RESOURCE_PATH));
    // The links the support button and the chat-server button open.
    EXPECT_TRUE(GuildApp::OsTaskHelper::LinkToOpen("mailto:" + settings->SupportAddress + "?subject=ZMR"));
    EXPECT_TRUE(GuildApp::OsTaskHelper::LinkToOpen(settings->DiscordLink));
    EXPECT_EQ(AppSettings::Current()->DiscordLink, settings->DiscordLink);
}

TEST_F(SettingsTest, AMissingFileOrMemberKeepsTheDefaults) {
    auto none = AppSettings::Load();
    EXPECT_EQ(none->SupportAddress, "support@varnok-guild.example");
    EXPECT_EQ(none->DiscordLink, "https://discord.gg/varnok-guild");

    Write(R"({"DiscordLink": "https://discord.gg/another-server", "Unknown": 1})");
    // There is no reset between the two loads, so Load has to read the file again rather than
    // return the earlier result.
    auto some = AppSettings::Load();
    EXPECT_EQ(some->SupportAddress, AppSettings::DEFAULT_SUPPORT_ADDRESS);
    EXPECT_EQ(some->DiscordLink, "https://discord.gg/another-server");
}

TEST_F(SettingsTest, ABrokenFileNamesTheFileAndTheMember) {
    Write(R"({"SupportAddress": 3})");
    std::string error = LoadError();
    EXPECT_NE(error.find("Settings.json"), std::string::npos) << error;
    EXPECT_NE(error.find("SupportAddress"), std::string::npos) << error;

    // Both members are wrong at once and both must be named, so checking cannot stop at the first
    // bad one.
    Write(R"({"SupportAddress": "help@example.org?cc=everyone@example.org", "DiscordLink": "file:///etc/passwd"})");
    error = LoadError();
    EXPECT_NE(error.find("Settings.json: SupportAddress"), std::string::npos) << error;
    EXPECT_NE(error.find("Settings.json: DiscordLink"), std::string::npos) << error;

    // The settings are stricter than the link opener, which accepts http links too.
    Write(R"({"DiscordLink": "http://discord.gg/plain"})");
    EXPECT_NE(LoadError().find("DiscordLink"), std::string::npos) << "the chat link is https";

    // The game goes on with the defaults, and says why once.
    Write("{\"SupportAddress\": ");
    VexoTest::LogCapture log;
    // Load throws on this cut-off text, while Current logs and carries on. The second call adds no
    // line, so the failed read is not reported again.
    EXPECT_EQ(AppSettings::Current()->SupportAddress, AppSettings::DEFAULT_SUPPORT_ADDRESS);
    AppSettings::Current();
    EXPECT_EQ(log.HostLines(), 1u);
}

TEST(AppInfoTest, VersionModelAndDataFolderComeFromTheBuildAndTheHost) {
    EXPECT_TRUE(std::regex_match(AppInfo::Version(), std::regex(R"(\d+\.\d+\.\d+)"))) << AppInfo::Version();
    const std::string model = AppInfo::DeviceModel();
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(model.rfind("Desktop", 0), 0u) << model;
    EXPECT_EQ(GuildApp::UiScalerUtils::DeviceModel(), model) << "InstallApp gives the tablet adjustments the model";
    EXPECT_FALSE(GuildApp::UiScalerUtils::IsIpad());

    VexoEngine20::ScopedSaveRoot saveRoot{"vexo-app-info"};
    EXPECT_EQ(AppInfo::DataFolder(), saveRoot.HostFolder() / "pelk");
}

TEST(AppRecordsTest, TheAppsRecordsRoundTrip) {
    for (const char* type : {"AppSettings", "LeaderboardSubmission"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace
