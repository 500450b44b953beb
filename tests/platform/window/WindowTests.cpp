/*
 * Drives the real window loop with a scripted app and checks what comes out: pixels in a saved
 * PNG, translated input events, frame counts and times, run results and the active clipboard. A
 * test fixes the environment first, sets a per-frame callback on the app, then runs the loop,
 * which blocks until the app quits or the screenshot is taken. Assertions on the outcome follow
 * the run, because the callback and the test body share locals by reference. The fixture supplies
 * a scratch directory, the text engine and an empty-handed sprite store to each test.
 */
#include <atomic>
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/system/Clipboard.h"
#include "platform/window/SdlClipboard.h"
#include "platform/window/Window.h"

#if defined(__SANITIZE_ADDRESS__)
#define VEXO_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature rather than a macro of its own; the nested #if keeps a
// compiler without __has_feature from having to parse the call.
#define VEXO_LEAK_CHECKS 1
#endif
#endif
#ifdef VEXO_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// Sets or clears environment variables for one test, restoring them after.
class ScopedEnv {
public:
    void Set(const char* name, const char* value) {
        // Only the first Set of a name records the old value. Setting DISPLAY twice must still
        // restore what was there before the first call, not the value in between.
        if (!saved.count(name)) {
            const char* old = std::getenv(name);
            // The value is copied because setenv may invalidate the pointer getenv returned.
            // nullopt means the variable did not exist, which is kept apart from one that existed
            // but was empty.
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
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

// A real display when there is one (CI runs this under xvfb-run), else SDL's offscreen driver.
void UseAnyDisplay(ScopedEnv& env) {
    // A DISPLAY that is set but empty counts as no display. The caller owns env and must keep it
    // alive through the run, since its destructor undoes the driver choice.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) env.Set("SDL_VIDEODRIVER", "offscreen");
}

// SDL's video drivers leave allocations behind in the libraries they load and unload (mesa's
// EGL, dbus); they are not ours, and the leak checker cannot even name them once unloaded. The
// painter's own tests check it for leaks without a video driver.
WindowRun RunWindow(IAppLoop& app, TextEngine& text, SpriteStore& sprites, const WindowOptions& options) {
#ifdef VEXO_LEAK_CHECKS
    // Lasts until the return below has finished, so allocations this thread makes in the app's
    // callbacks during the run are exempt from the leak check too.
    __lsan::ScopedDisabler notOurs;
#endif
    return Window::Run(app, text, sprites, options);
}

// Without a screenshotPath these options give an interactive run that ends when the app quits;
// tests that want an image add the path themselves.
WindowOptions Software() {
    WindowOptions o;
    o.softwareRenderer = true;
    return o;
}

// Stands in for the game: records what the loop hands it and lets a test act from inside a frame
// through onFrame.
class ScriptedApp : public IAppLoop {
public:
    std::function<void(int frame, const InputEvents&)> onFrame;
    bool animating = false;
    // Null until the loop calls Started, so tests use it only from inside onFrame.
    ILoopHost* host = nullptr;
    int frames = 0;
    std::vector<double> dts;

    void Started(ILoopHost& h) override { host = &h; }
    void Frame(double dt, const InputEvents& input) override {
        // Counted before the callback, so a script sees its first frame as 1.
        ++frames;
        dts.push_back(dt);
        if (onFrame) onFrame(frames, input);
    }
    bool Animating() const override { return animating; }
    void Paint(DrawList& list) override {
        DrawText label;
        // Canvas units. This box and InkAroundTheLabel's bounds must change together.
        label.rect = {100, 800, 880, 140};
        label.runs.push_back(TextRun{"Hello Al", 72, true, false, Color::White(), {}});
        list.AddText(std::move(label));
    }
    Color Background() const override { return Color::FromRgba8(10, 10, 10); }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("vexo-window-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Counts lit pixels inside the label's box and fails the test if any lie outside it.
    int InkAroundTheLabel(const fs::path& png) {
        std::string error;
        auto img = PixelImage::Load(png.string(), error);
        EXPECT_TRUE(img) << error;
        // EXPECT does not stop the function, so a failed load has to return here before img is
        // dereferenced.
        if (!img) return 0;
        EXPECT_EQ(img->width, 540);
        EXPECT_EQ(img->height, 960);
        int ink = 0, outside = 0;
        for (int y = 0; y < img->height; ++y)
            for (int x = 0; x < img->width; ++x) {
                const uint8_t* p = img->Pixel(x, y);
                // The background is 10 in each channel, well under 60, so only text counts; the
                // faintest antialiased edges are ignored.
                const bool lit = p[0] > 60 || p[1] > 60 || p[2] > 60;
                // The label's box at half size: x from 100/2 = 50 to (100+880)/2 = 490, y from
                // 800/2 = 400 to (800+140)/2 = 470.
                const bool inLabel = x >= 50 && x < 490 && y >= 400 && y < 470; // the canvas is halved
                (inLabel ? ink : outside) += lit;
            }
        EXPECT_EQ(outside, 0) << "ink outside the label";
        return ink;
    }

    fs::path dir;
    TextEngine text;
    // The scripted app paints text only, so the store needs no real directory.
    SpriteStore sprites{"/nonexistent"};
};

TEST_F(WindowTest, ScreenshotHoldsTheLabel) {
    ScopedEnv env;
    UseAnyDisplay(env);
    ScriptedApp app;
    WindowOptions options; // the hardware renderer first, as the game asks
    options.screenshotPath = (dir / "shot.png").string();
    options.frames = 3;
    WindowRun run = RunWindow(app, text, sprites, options);
    ASSERT_EQ(run.result, WindowResult::Screenshot) << run.message;
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_EQ(app.frames, 3);
    for (double dt : app.dts) EXPECT_DOUBLE_EQ(dt, 1.0 / 60) << "screenshot frames step a fixed time";
    EXPECT_GT(InkAroundTheLabel(dir / "shot.png"), 500);
    std::cout << "screenshot on driver " << run.driver << ", renderer " << run.renderer << "\n";
}

TEST_F(WindowTest, MouseKeysAndTextBecomeCanvasInput) {
    ScopedEnv env;
    UseAnyDisplay(env);
    ScriptedApp app;
    std::vector<InputEvent> seen;
    // SDL_PushEvent copies the event into its queue, so passing a local is fine.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    auto button = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        push(e);
    };
    auto key = [&](SDL_Keycode sym, int repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = static_cast<Uint8>(repeat);
        push(e);
    };
    // Events pushed during frame 1 are picked up by the loop afterwards and arrive as the input of
    // frame 2, which is why the run needs two frames.
    app.onFrame = [&](int frame, const InputEvents& input) {
        if (frame == 1) {
            button(SDL_MOUSEBUTTONDOWN, 270, 480); // the window shows the canvas at half size
            // Two pixels across and one down from the press: a small slip that must still count as
            // a tap.
            button(SDL_MOUSEBUTTONUP, 272, 481);
            button(SDL_MOUSEBUTTONDOWN, 100, 100); // a drag: no tap
            SDL_Event m{};
            m.type = SDL_MOUSEMOTION;
            m.motion.x = 100, m.motion.y = 300;
            push(m);
            button(SDL_MOUSEBUTTONUP, 100, 300);
            key(SDLK_ESCAPE, 0);
            key(SDLK_ESCAPE, 1); // held: still one back
            key(SDLK_BACKSPACE, 0);
            SDL_Event t{};
            t.type = SDL_TEXTINPUT;
            std::strcpy(t.text.text, "\xC3\xA9");
            push(t);
            SDL_Event w{};
            w.type = SDL_MOUSEWHEEL;
            // Both the whole and the precise amount are filled in, as SDL does for a real wheel
            // step.
            w.wheel.y = 1;
            w.wheel.preciseY = 1;
            push(w);
        } else if (frame == 2) {
            // Moves without vertical travel are dropped, so the list keeps the drag but not a
            // stray sideways or zero move.
            for (const auto& e : input.events)
                if (e.kind != InputKind::PointerMove || e.delta.y != 0) seen.push_back(e);
        }
    };
    WindowOptions options = Software();
    options.screenshotPath = (dir / "input.png").string();
    options.frames = 2;
    WindowRun run = RunWindow(app, text, sprites, options);
    ASSERT_EQ(run.result, WindowResult::Screenshot) << run.message;

    std::vector<InputKind> kinds;
    // The wheel is checked on its own below, so its place in the order is not asserted here.
    for (const auto& e : seen)
        if (e.kind != InputKind::Wheel) kinds.push_back(e.kind);
    const std::vector<InputKind> expected = {InputKind::PointerDown, InputKind::PointerUp, InputKind::Tap,
                                             InputKind::PointerDown, InputKind::PointerMove, InputKind::PointerUp,
                                             InputKind::Back,        InputKind::Key,       InputKind::Text};
    // Must be an ASSERT: the indices below reach seen[8]. They line up with kinds because the
    // wheel event is pushed last.
    ASSERT_EQ(kinds, expected);
    // Window pixel (270, 480) doubled. The release at (272, 481) would have given (544, 962), so
    // the tap check tells the two apart.
    EXPECT_EQ(seen[0].position, (Vec2{540, 960}));
    EXPECT_EQ(seen[2].position, (Vec2{540, 960})) << "a tap is where the press went down";
    // The drag went from y 100 to y 300, 200 window pixels or 400 canvas units.
    EXPECT_EQ(seen[4].delta, (Vec2{0, 400}));
    EXPECT_EQ(seen[7].key, Key::Backspace);
    EXPECT_EQ(seen[8].text, "\xC3\xA9");
    bool wheel = false;
    for (const auto& e : seen) wheel |= e.kind == InputKind::Wheel && e.delta.y == 1;
    EXPECT_TRUE(wheel);
}

TEST_F(WindowTest, AnIdleLoopSleepsUntilWoken) {
    ScopedEnv env;
    UseAnyDisplay(env);
    ScriptedApp app;
    std::thread waker;
    std::atomic<bool> woken{false};
    app.onFrame = [&](int frame, const InputEvents&) {
        if (frame == 1) {
            // The host pointer is copied into the lambda so the thread never reads app while the
            // loop is using it.
            waker = std::thread([&woken, host = app.host] {
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                // Stored before Wake, so the frame that the wake causes already sees it and quits.
                woken = true;
                host->Wake();
            });
        } else if (woken) {
            // The host lives only as long as the loop: the waker is done with it before the loop ends.
            waker.join();
            app.host->Quit();
        }
    };
    const auto start = std::chrono::steady_clock::now();
    WindowRun run = RunWindow(app, text, sprites, Software());
    const auto waited = std::chrono::steady_clock::now() - start;
    // Covers a run that ended before a woken frame joined the thread. It comes ahead of the
    // ASSERT, whose early return would otherwise destroy a joinable thread and terminate the
    // process.
    if (waker.joinable()) waker.join();
    ASSERT_EQ(run.result, WindowResult::Closed) << run.message;
    // The window's own events (shown, exposed) may each draw a frame; a loop that ran at its frame
    // rate instead of sleeping would draw about nine in the 150 ms.
    EXPECT_GE(app.frames, 2);
    EXPECT_LE(app.frames, 5) << "frames while nothing moves";
    // The clock started before the window opened, so start-up time is included; only a lower bound
    // can be asserted.
    EXPECT_GE(waited, std::chrono::milliseconds(150));
}

TEST_F(WindowTest, AnAnimatingLoopRunsFramesUntilTheAppQuits) {
    ScopedEnv env;
    UseAnyDisplay(env);
    ScriptedApp app;
    app.animating = true;
    app.onFrame = [&](int frame, const InputEvents&) {
        if (frame == 12) app.host->Quit();
    };
    WindowRun run = RunWindow(app, text, sprites, Software());
    ASSERT_EQ(run.result, WindowResult::Closed) << run.message;
    // Exactly 12 also shows that no further frame runs once Quit has been called.
    EXPECT_EQ(app.frames, 12);
    // Starts at 1 because the first frame has no earlier one to measure from.
    for (size_t i = 1; i < app.dts.size(); ++i) {
        EXPECT_GT(app.dts[i], 0);
        EXPECT_LE(app.dts[i], 1.0 / 3);
    }
}

TEST_F(WindowTest, NoDisplayIsReportedAndScreenshotsStillWork) {
    ScriptedApp app;
    {
        ScopedEnv env;
        // nullptr removes the variable, so no inherited driver choice can stand in for the missing
        // display.
        env.Set("SDL_VIDEODRIVER", nullptr);
        env.Set("DISPLAY", nullptr);
        env.Set("WAYLAND_DISPLAY", nullptr);
        WindowRun run = RunWindow(app, text, sprites, Software());
        EXPECT_EQ(run.result, WindowResult::NoDisplay);
        EXPECT_NE(run.ExitCode(), 0);
        EXPECT_NE(run.message.find("no display"), std::string::npos) << run.message;
        EXPECT_EQ(run.message.find('\n'), std::string::npos) << "one line";
    }
    {
        ScopedEnv env;
        env.Set("SDL_VIDEODRIVER", "x11");
        env.Set("DISPLAY", ":987654"); // no such server
        WindowRun run = RunWindow(app, text, sprites, Software());
        EXPECT_EQ(run.result, WindowResult::NoDisplay);
        EXPECT_NE(run.message.find("no display"), std::string::npos) << run.message;

        // Same unreachable display, but a screenshot run must still succeed, here without asking
        // for the software renderer.
        WindowOptions shot;
        shot.screenshotPath = (dir / "memory.png").string();
        run = RunWindow(app, text, sprites, shot);
        ASSERT_EQ(run.result, WindowResult::Screenshot) << run.message;
        EXPECT_GT(InkAroundTheLabel(dir / "memory.png"), 500);
    }
    // One app serves all three runs, so the total proves that both failed runs ended before
    // calling Frame.
    EXPECT_EQ(app.frames, 1) << "only the screenshot ran a frame";
}

TEST_F(WindowTest, AnInteractiveRunUsesTheDesktopClipboardWhileItIsUp) {
    ScopedEnv env;
    UseAnyDisplay(env);
    ScriptedApp app;
    bool desktop = false;
    std::string readBack;
    app.onFrame = [&](int frame, const InputEvents&) {
        if (frame != 1) return;
        // The pointer form of dynamic_cast yields null on a mismatch, which makes it a test of
        // which clipboard is installed right now.
        desktop = dynamic_cast<SdlClipboard*>(&GetClipboard()) != nullptr;
        GetClipboard().SetText("Iron Owls, day 12");
        // Read back within the same frame, while the desktop clipboard is still installed.
        readBack = GetClipboard().GetText();
        app.host->Quit();
    };
    WindowRun run = RunWindow(app, text, sprites, Software());
    ASSERT_EQ(run.result, WindowResult::Closed) << run.message;
    EXPECT_TRUE(desktop);
    EXPECT_EQ(readBack, "Iron Owls, day 12");
    EXPECT_EQ(dynamic_cast<SdlClipboard*>(&GetClipboard()), nullptr) << "the memory clipboard is back after the run";

    // A screenshot run never touches the user's clipboard.
    bool shotDesktop = true;
    // The flag starts out true, so the check below passes only if this callback really ran and
    // found another clipboard.
    app.onFrame = [&](int, const InputEvents&) { shotDesktop = dynamic_cast<SdlClipboard*>(&GetClipboard()) != nullptr; };
    WindowOptions shot = Software();
    shot.screenshotPath = (dir / "clip.png").string();
    run = RunWindow(app, text, sprites, shot);
    ASSERT_EQ(run.result, WindowResult::Screenshot) << run.message;
    EXPECT_FALSE(shotDesktop);
}

} // namespace
