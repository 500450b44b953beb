// The game's screens in a real window: what changes by itself must keep the window drawing
// with no input, and let it sleep again afterwards. CI runs these under Xvfb; without a display
// SDL's offscreen driver stands in.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <sys/resource.h>

#include "../screens/quest/QuestScreenTestSupport.h"
#include "app/shell/NavigationArgs.h"
#include "app/screens/bounties/BountiesScreen.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/quests/QuestRunner.h"
#include "platform/ui/Label.h"
#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/window/Install.h"
#include "platform/window/SceneAppLoop.h"
#include "platform/window/Window.h"

namespace {

using namespace QuestScreenTest;
using Guild::QuestStepType;
using Guild::QuestType;

class ScopedEnv {
public:
    void Set(const char* name, const char* value) {
        if (!saved.count(name)) {
            const char* old = std::getenv(name);
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

// The test's scene in the window, with a watchdog: when `deadline` passes with the loop asleep,
// the watchdog wakes it only to end the run (that frame plays nothing).
class GameWindow final : public Platform::SceneAppLoop {
public:
    std::function<void(Platform::Scene&)> onStart;
    // Asked after every frame: true ends the run.
    std::function<bool(GameWindow&)> done;
    // Before every frame, with its time step (a clock that goes with the window's).
    std::function<void(double)> beforeFrame;
    std::chrono::seconds deadline{30};
    bool timedOut = false;
    int frames = 0;

    void Started(Platform::ILoopHost& h) override {
        SceneAppLoop::Started(h);
        host = &h;
        if (onStart) onStart(GetScene());
        watchdog = std::thread([this] {
            std::unique_lock lock(mutex);
            if (!stopped.wait_for(lock, deadline, [this] { return finished; })) {
                expired = true;
                host->Wake();
            }
        });
    }
    void Frame(double dt, const Platform::InputEvents& input) override {
        if (expired) {
            timedOut = true;
            Stop();
            return;
        }
        if (beforeFrame) beforeFrame(dt);
        SceneAppLoop::Frame(dt, input);
        ++frames;
        if (done && done(*this)) Stop();
    }
    ~GameWindow() override { Join(); }
    void Join() {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        stopped.notify_all();
        if (watchdog.joinable()) watchdog.join();
    }

private:
    void Stop() {
        Join();
        host->Quit();
    }

    Platform::ILoopHost* host = nullptr;
    std::thread watchdog;
    std::mutex mutex;
    std::condition_variable stopped;
    bool finished = false;
    std::atomic<bool> expired{false};
};

class WindowTest : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        Platform::InstallWindow();
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) env.Set("SDL_VIDEODRIVER", "offscreen");
    }

    // The game's scene of NewGame goes from the harness into a window (one frame loop at a time):
    // call before making the window.
    void LeaveHarness() { harness.reset(); }
    Platform::WindowRun Run(GameWindow& window) {
        Platform::WindowOptions options;
        options.softwareRenderer = true;
        return Platform::Window::Run(window, text, sprites, options);
    }

    ScopedEnv env;
    Platform::TextEngine text;
    Platform::SpriteStore sprites;
};

TEST_F(WindowTest, AFightLeftAloneReachesItsEndAndTheWindowSleepsAfter) {
    // Three rats against a sturdy but clumsy avatar: a fight of many rounds, at the shipped pace.
    Author(QuestType::Campaign, {Step(QuestStepType::Combat, "Rats.", {WEAK_MONSTER, WEAK_MONSTER, WEAK_MONSTER}),
                                 Step(QuestStepType::Dialogue, "Quiet again.")});
    NewGame();
    MakeAvatar(true);
    Avatar().Attack = 2;

    GuildApp::QuestScreen* screen = nullptr;
    float roundSeconds = 0;
    std::optional<int> endFrame;
    LeaveHarness();
    GameWindow window;
    window.onStart = [&](Platform::Scene& scene) {
        scene.Instantiate("Tests/Game");
        auto* manager = scene.Root().GetComponentInChildren<GuildApp::ScreenManager>();
        ASSERT_NE(manager, nullptr);
        auto& loaded = manager->LoadScreen(GuildApp::QuestScreen::SCREEN_PATH,
                                           std::make_shared<GuildApp::QuestArgs>(QuestType::Campaign), true);
        screen = dynamic_cast<GuildApp::QuestScreen*>(&loaded);
        ASSERT_NE(screen, nullptr);
        roundSeconds = screen->SecondsBetweenCombatRounds;
    };
    bool sawFight = false;
    window.done = [&](GameWindow& w) {
        if (!screen) return true;
        sawFight |= screen->IsCombatStarted();

        if (!endFrame && sawFight && !screen->CurrentCombat()) endFrame = w.frames;
        // Ended, and nothing left that moves: the loop would sleep now.
        return endFrame && !w.Animating();
    };
    const auto start = std::chrono::steady_clock::now();
    Platform::WindowRun run = Run(window);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_NE(run.result, Platform::WindowResult::NoDisplay) << run.message;
    ASSERT_EQ(run.result, Platform::WindowResult::Closed) << run.message;
    ASSERT_TRUE(screen);
    ASSERT_TRUE(sawFight) << "the fight never started";
    ASSERT_TRUE(endFrame) << "with no input the fight stopped, unfinished, after " << window.frames << " frames";
    EXPECT_FALSE(window.timedOut) << "the fight ended, but the window kept drawing";
    // Played at its own pace: rounds apart, not one a frame.
    EXPECT_GT(seconds, 3 * roundSeconds);
}


// The processor time this process has used, user and system, in seconds.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A countdown shown with nothing else moving: the window draws when its second changes, not
// sixty times a second. The game's clock follows the frames' time, so the text counts down in
// the window as it would in play; the frames between three changes of the text are counted.
TEST_F(WindowTest, ACountdownDrawsAboutOnceASecond) {
    NewGame();
    Guild::BountyEngine::Instance().UpdateChallenges(Engine().GameMasterData());
    LeaveHarness();
    GameWindow window;
    Platform::Label* label = nullptr;
    window.onStart = [&](Platform::Scene& scene) {
        scene.Instantiate("Tests/Game");
        auto* manager = scene.Root().GetComponentInChildren<GuildApp::ScreenManager>();
        ASSERT_NE(manager, nullptr);
        manager->LoadScreen("Bounties/Bounties", nullptr, true);
        auto* refresh = scene.Find("Game/Screens/BountiesScreen/Refresh");
        ASSERT_NE(refresh, nullptr);
        label = refresh->GetComponent<Platform::Label>();
    };
    // The game's clock goes with the window's frames.
    double elapsed = 0;
    int64_t advancedMs = 0;
    window.beforeFrame = [&](double dt) {
        elapsed += dt;
        const auto ms = static_cast<int64_t>(std::llround(elapsed * 1000));
        clock.Advance(ms - advancedMs);
        advancedMs = ms;
    };
    // Counted from the second change of the text, once the screen's opening fade is over.
    std::string lastText;
    int changes = 0;
    std::optional<int> startFrame;
    int framesBetween = 0;
    double cpuAtStart = 0;
    std::chrono::steady_clock::time_point wallAtStart;
    window.done = [&](GameWindow& w) {
        if (!label) return true;
        const std::string text = label->GetText();
        if (text != lastText) {
            if (!lastText.empty()) ++changes;
            lastText = text;
            if (changes == 2) {
                startFrame = w.frames;
                cpuAtStart = CpuSeconds();
                wallAtStart = std::chrono::steady_clock::now();
            }
        }
        if (startFrame) framesBetween = w.frames - *startFrame;
        return changes >= 5;
    };
    Platform::WindowRun run = Run(window);
    ASSERT_NE(run.result, Platform::WindowResult::NoDisplay) << run.message;
    ASSERT_EQ(run.result, Platform::WindowResult::Closed) << run.message;
    ASSERT_FALSE(window.timedOut) << "the countdown stopped: " << changes << " changes of \"" << lastText << "\"";
    const double cpu = CpuSeconds() - cpuAtStart;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallAtStart).count();
    RecordProperty("FramesForThreeSeconds", framesBetween);
    RecordProperty("CpuPercent", std::to_string(wall > 0 ? 100 * cpu / wall : 0));
    std::cout << "countdown: " << framesBetween << " frames for 3 changes of the text, " << 100 * cpu / wall
              << "% of a core over " << wall << " s\n";
    // One frame a change, and a few for the clock's edges; sixty a second would be 180.
    EXPECT_LE(framesBetween, 3 * 2) << "the window drew more than the countdown needs";
    EXPECT_GE(framesBetween, 3);
}

} // namespace
