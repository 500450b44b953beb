/*
 * Drives an AnalyticsSender over a service that only records calls, and the file-writing service
 * over real files under a save root. The base fixture fixes the clock and owns both recorder and
 * sender, so a test acts on the sender and then compares the recorder's list of calls. The file
 * tests inherit the save root and clock, but build their own service and read its JSON lines back
 * from disk. The order around Init matters throughout, because the sender drops what arrives
 * before a successful start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/system/AnalyticsNames.h"
#include "app/system/AnalyticsSender.h"
#include "app/system/LocalAnalyticsEventService.h"
#include "common/LogCapture.h"
#include "engine/core/JsonLinesFile.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "guild/appseams/AnalyticsSenderFactory.h"
#include "guild/season/NotImplemented.h"
#include "platform/system/Clock.h"

using GuildApp::AnalyticsSender;
using GuildApp::LocalAnalyticsEventService;
namespace fs = std::filesystem;

namespace {

// A missing file gives an empty vector, since the first getline fails; a line that is not valid
// JSON makes parse throw and so fails the calling test.
std::vector<nlohmann::json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Records what the sender asks of the service.
class RecordingService final : public GuildApp::IAnalyticsEventService {
public:
    // Holds one string per call, in call order and with the arguments joined by spaces, so a
    // single vector comparison checks the calls, their order and their arguments.
    std::vector<std::string> calls;
    bool failInit = false;

    void Initialise() override {
        calls.push_back("Initialise");
        // The call is noted before the throw, so a failed start still leaves "Initialise" in the
        // list.
        if (failInit) throw std::runtime_error("no analytics today");
    }
    void EnableErrorSubmission() override { calls.push_back("EnableErrorSubmission"); }
    void SendEvent(const std::string& name) override { calls.push_back("SendEvent " + name); }
    void ReportError(const std::string& severity, const std::string& message) override {
        calls.push_back("ReportError " + severity + " " + message);
    }
};

using Calls = std::vector<std::string>;

class AnalyticsTest : public ::testing::Test {
protected:
    VexoEngine20::ScopedSaveRoot saveRoot{"vexo-app-analytics"};
    Platform::FakeClock clock{1767225600000};
    // Declared after clock because it refers to it; members are destroyed in reverse order, so the
    // clock outlives this object.
    Platform::ScopedClock scopedClock{clock};
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    AnalyticsSender sender{service};
};

TEST_F(AnalyticsTest, EventsGoOutOnlyOnceInitialisedAndWithAName) {
    sender.SendEvent("EVENT_QUEST_START");
    sender.OnCrash(std::runtime_error("too early"));
    EXPECT_TRUE(service->calls.empty()) << "nothing before Init";

    // What was sent before this point is dropped, not held back: the list checked below begins
    // with "Initialise". It ends up with five entries: two from the first Init, two named events
    // and one error.
    sender.Init();
    sender.Init(); // a second Init does nothing
    EXPECT_TRUE(sender.IsInit());
    sender.SendEvent("");
    sender.SendEvent("", {{"day", 3}});
    sender.SendEvent(GuildApp::AnalyticsNames::EVENT_QUEST_START);
    sender.SendEvent("SCREEN_MORE", {{"day", 3}, {"guild", std::string("Owls")}});
    sender.OnCrash(std::runtime_error("boom"));
    sender.SetUserProperty("class", "knight");
    EXPECT_EQ(service->calls, (Calls{"Initialise", "EnableErrorSubmission", "SendEvent EVENT_QUEST_START",
                                     "SendEvent SCREEN_MORE", "ReportError warning boom"}))
        << "the bundle is not sent; empty names and user properties send nothing";
}

TEST_F(AnalyticsTest, AFailedInitIsLoggedAndDropsEveryEvent) {
    VexoTest::LogCapture log;
    service->failInit = true;
    // Init catches the service's exception and logs its text instead of passing it on.
    // EnableErrorSubmission comes after Initialise, so it is not reached and the list stays at one
    // entry.
    sender.Init();
    EXPECT_FALSE(sender.IsInit());
    EXPECT_TRUE(log.Has("no analytics today"));
    sender.SendEvent("EVENT_TEAM_CREATED");
    sender.OnCrash(std::runtime_error("boom"));
    EXPECT_EQ(service->calls, (Calls{"Initialise"}));
}

TEST_F(AnalyticsTest, RemoteConfigGivesTheDefaultsAndTheUnsupportedCallsThrow) {
    EXPECT_EQ(sender.GetRemoteConfigDouble("any_key", 1), 1);
    EXPECT_EQ(sender.GetRemoteConfigDouble("", 0.25), 0.25);
    EXPECT_EQ(sender.GetRemoteConfigInt("any_key", 7), 7);
    EXPECT_TRUE(sender.GetRemoteConfigBool("any_key", true));
    EXPECT_FALSE(sender.GetRemoteConfigBool("any_key", false));

    // Initialising first rules out that a call below merely met the silent drop that applies
    // before Init. The one-argument config getters throw, unlike the overloads above that take a
    // default.
    sender.Init();
    const std::vector<std::pair<const char*, std::function<void()>>> unsupported = {
        {"OnLevelStart", [&] { sender.OnLevelStart(3); }},
        {"OnLevelComplete", [&] { sender.OnLevelComplete(true, 3, {}); }},
        {"SendAttributionOnlyEvent", [&] { sender.SendAttributionOnlyEvent("EVENT_X", {}); }},
        {"OnActivityDone", [&] { sender.OnActivityDone("quest"); }},
        {"ReportActivityScore", [&] { sender.ReportActivityScore("quest", 4); }},
        {"OnNotificationOpened", [&] { sender.OnNotificationOpened("daily"); }},
        {"GetRemoteConfigBool(key)", [&] { sender.GetRemoteConfigBool("k"); }},
        {"GetRemoteConfigInt(key)", [&] { sender.GetRemoteConfigInt("k"); }},
        {"OnStadiumMoneyEarned", [&] { sender.OnStadiumMoneyEarned(10); }},
        {"OnStadiumMoneySpent", [&] { sender.OnStadiumMoneySpent(10); }},
    };
    for (const auto& [name, call] : unsupported) EXPECT_THROW(call(), Guild::NotImplementedError) << name;
    EXPECT_EQ(service->calls.size(), 2u) << "nothing reached the service";
}

TEST_F(AnalyticsTest, TheGuildEngineMakesTheAppsSender) {
    auto made = Guild::AnalyticsSenderFactory::Create();
    auto* app = dynamic_cast<AnalyticsSender*>(made.get());
    ASSERT_NE(app, nullptr) << "InstallApp fills the guild engine's slot";
    EXPECT_FALSE(app->IsInit());

    made->Init();
    made->SendEvent(GuildApp::AnalyticsNames::TutorialStepEvent(4));
    made->OnCrash(std::runtime_error("lost \"save\"\nfile"));
    // Read while the sender still exists, so each record has to be in the file by the time its
    // call returns. The line break in the crash message must be escaped, or there would be more
    // than two lines.
    const auto lines = ReadLines(saveRoot.HostFolder() / "pelk" / LocalAnalyticsEventService::FILE_NAME);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time":1767225600000,"type":"event","name":"EVENT_TUTORIAL_STEP_4"})"));
    EXPECT_EQ(lines[1]["type"], "error");
    EXPECT_EQ(lines[1]["severity"], "warning");
    EXPECT_EQ(lines[1]["message"], "lost \"save\"\nfile");
}

// The desktop service's file: one line per event whatever the name holds, capped and rotated.
class AnalyticsFileTest : public AnalyticsTest {
protected:
    fs::path file = saveRoot.HostFolder() / "events" / "analytics.jsonl";
};

TEST_F(AnalyticsFileTest, NamesAreEscapedOneLineEach) {
    LocalAnalyticsEventService local(file);
    local.Initialise();
    const std::string awkward = "EVENT_\"QUOTED\"\nSECOND_LINE\\\t\x01";
    local.SendEvent(awkward);
    local.SendEvent("EVENT_QUEST_END");
    local.ReportError("warning", "before errors are on");
    local.EnableErrorSubmission();
    local.ReportError("warning", "after");

    // Raw lines are counted before parsing, to tell an escaped record from one split over two
    // lines. Four calls leave three lines, because the first error is dropped rather than kept
    // until submission is on.
    std::ifstream in(file);
    std::vector<std::string> raw;
    for (std::string line; std::getline(in, line);) raw.push_back(line);
    ASSERT_EQ(raw.size(), 3u) << "the line break inside the name is escaped";
    EXPECT_EQ(nlohmann::json::parse(raw[0])["name"], awkward);
    EXPECT_EQ(nlohmann::json::parse(raw[1])["name"], "EVENT_QUEST_END");
    EXPECT_EQ(nlohmann::json::parse(raw[2])["message"], "after") << "errors only once their submission is on";
}

TEST_F(AnalyticsFileTest, AFullFileMovesAsideKeepingOneOlderFile) {
    // A record such as {"time":1767225600000,"type":"event","name":"EVENT_NUMBER_0"} takes 61
    // characters, so at most six fit in 400 bytes. Forty events therefore force several moves, and
    // the two files together can hold no more than twelve of them.
    constexpr uintmax_t CAP = 400;
    LocalAnalyticsEventService local(file, CAP);
    local.Initialise();
    const fs::path older = VexoEngine20::JsonLinesFile::RotatedPath(file);
    EXPECT_EQ(older.filename(), "analytics.jsonl.1");

    std::vector<std::string> sent;
    for (int i = 0; i < 40; ++i) {
        sent.push_back("EVENT_NUMBER_" + std::to_string(i));
        local.SendEvent(sent.back());
        // Checked after each send, so the move has to happen before the write that would pass the
        // cap, not after it.
        ASSERT_LE(fs::file_size(file), CAP) << "after event " << i;
    }
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(older), CAP);
    EXPECT_FALSE(fs::exists(fs::path(file.string() + ".2")));
    // The two files hold the latest events, in order, with nothing lost between them.
    std::vector<std::string> kept;
    // The older file is read first, so kept runs from the oldest surviving event to the newest.
    for (const auto& f : {older, file})
        for (const auto& line : ReadLines(f)) kept.push_back(line["name"]);
    ASSERT_GE(kept.size(), 2u);
    ASSERT_LT(kept.size(), sent.size());
    // Compares kept with the equally long tail of sent: with 10 kept, they must be events 30 to
    // 39. A gap or a duplicate at a move would break the match.
    EXPECT_EQ(kept, std::vector<std::string>(sent.end() - static_cast<std::ptrdiff_t>(kept.size()), sent.end()));
    EXPECT_GT(fs::file_size(file) + fs::file_size(older), CAP) << "the older file was full when it moved";
}

TEST_F(AnalyticsFileTest, AnUnwritableFileLosesEventsWithOneWarning) {
    VexoTest::LogCapture log;
    {
        LocalAnalyticsEventService local(file, 100);
        local.Initialise();
        local.SendEvent(std::string(200, 'E')); // longer than the cap on its own
        EXPECT_FALSE(fs::exists(file) && fs::file_size(file) > 0);
    }
    EXPECT_EQ(log.Warnings(), 1u);

    log.Clear();
    // The service cannot write to a path that is a folder. Neither the start nor the sends may
    // throw for it, so the single warning is the only sign of the loss.
    fs::create_directories(file); // a folder where the file should be
    LocalAnalyticsEventService local(file);
    EXPECT_NO_THROW(local.Initialise());
    EXPECT_NO_THROW(local.SendEvent("EVENT_ONE"));
    EXPECT_NO_THROW(local.SendEvent("EVENT_TWO"));
    EXPECT_EQ(log.Warnings(), 1u) << "one warning, not one per event";

    // A link planted at the name is not written through.
    const fs::path target = saveRoot.HostFolder() / "elsewhere.txt";
    std::ofstream(target) << "keep\n";
    const fs::path linked = saveRoot.HostFolder() / "linked.jsonl";
    fs::create_symlink(target, linked);
    LocalAnalyticsEventService throughLink(linked);
    throughLink.SendEvent("EVENT_ONE");
    std::ifstream in(target);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "keep\n");
}

TEST_F(AnalyticsFileTest, AFolderThatCannotBeMadeFailsTheStart) {
    const fs::path blocker = saveRoot.HostFolder() / "blocker";
    // With a plain file in the folder's place, the directory cannot be created and Initialise
    // throws. Putting the same service under a sender then shows that the exception stops at Init.
    std::ofstream(blocker) << "a file where a folder should be";
    auto local = std::make_shared<LocalAnalyticsEventService>(blocker / "analytics.jsonl");
    EXPECT_THROW(local->Initialise(), std::runtime_error);
    AnalyticsSender withLocal(local);
    withLocal.Init();
    EXPECT_FALSE(withLocal.IsInit());
}

} // namespace
