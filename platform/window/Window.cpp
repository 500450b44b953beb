/*
 * Opens a window, or an in-memory target for screenshots when there is no display, and runs the
 * app's frames in it. SDL events go through a mapper that turns them into canvas input; the main
 * loop collects that input, gives it to the app with the time passed, then paints and presents.
 * Between frames it waits for the next tick, for a time the app asked for, or for an event.
 * Another thread can end a wait only by pushing an event. Screenshot runs do not wait and use a
 * fixed time step.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/system/Clipboard.h"
#include "platform/window/SdlClipboard.h"

namespace Platform {
namespace {

// After a stall of 5 s the app is stepped by a third of a second. Only a sleep the app asked for
// may go beyond this, through allowedDt.
constexpr double MAX_DT = 1.0 / 3.0; // a frame after a long sleep or a stall does not jump further

bool IsHeadlessDriver(const char* name) {
    return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

bool EnvSet(const char* name) {
    const char* env = std::getenv(name);
    // A variable set to the empty string counts as not set.
    return env && *env;
}

bool DriverRequested() { return EnvSet("SDL_VIDEODRIVER"); }

// No X or Wayland display named and no driver asked for: SDL would probe them noisily and end
// on its offscreen driver.
bool NoDisplayNamed() { return !DriverRequested() && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY"); }

// Key::Count for keys the app has no use for.
Key EditKeyOf(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    default: return Key::Count;
    }
}

InputEvent Event(InputKind kind, Vec2 position = {}, Vec2 delta = {}) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.delta = delta;
    return e;
}

// Turns SDL events into canvas-space input and keeps the state a tap needs.
class InputMapper {
public:
    void SetViewport(const Viewport& v, SDL_Window* window, SDL_Renderer* renderer) {
        viewport = v;
        // Mouse positions come in window units, the viewport works in output pixels, and the two
        // differ on a high-density display: a window 800 wide with an output 1600 wide gives a
        // scale of 2. A size of 0 leaves the scale at 1.
        int ww = 0, wh = 0, ow = 0, oh = 0;
        if (window) SDL_GetWindowSize(window, &ww, &wh);
        if (renderer) SDL_GetRendererOutputSize(renderer, &ow, &oh);
        pixelScaleX = ww > 0 && ow > 0 ? static_cast<float>(ow) / ww : 1;
        pixelScaleY = wh > 0 && oh > 0 ? static_cast<float>(oh) / wh : 1;
    }

    // True when the event asks for a frame.
    bool Map(const SDL_Event& e, InputEvents& out) {
        switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            Vec2 p = ToCanvas(e.button.x, e.button.y);
            // A press outside the canvas is dropped before pressed is set, so its moves and its
            // release are ignored as well. Once a press has begun inside, moves and release count
            // wherever they are.
            if (!InCanvas(p)) return false;
            pressed = true;
            downAt = p;
            last = p;
            travelled = 0;
            out.Add(Event(InputKind::PointerDown, p));
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (!pressed) return false; // no hover on a phone
            Vec2 p = ToCanvas(e.motion.x, e.motion.y);
            Vec2 d{p.x - last.x, p.y - last.y};
            // The furthest distance from the press, not the last one: a pointer that goes 30 units
            // out and comes back keeps 30, which is over TAP_SLOP, so no tap follows.
            travelled = std::max(travelled, std::hypot(p.x - downAt.x, p.y - downAt.y));
            last = p;
            out.Add(Event(InputKind::PointerMove, p, d));
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT || !pressed) return false;
            pressed = false;
            Vec2 p = ToCanvas(e.button.x, e.button.y);
            // Measured once more, as the release may lie beyond the last reported move.
            travelled = std::max(travelled, std::hypot(p.x - downAt.x, p.y - downAt.y));
            out.Add(Event(InputKind::PointerUp, p));
            // Comes after the PointerUp of the same press. The limit itself still counts: 24 is a
            // tap.
            if (travelled <= InputEvents::TAP_SLOP) out.Add(Event(InputKind::Tap, downAt));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // Gives window units, like the button and motion events, so ToCanvas fits here too.
            SDL_GetMouseState(&mx, &my);
            Vec2 p = ToCanvas(mx, my);
            float dy = e.wheel.preciseY, dx = e.wheel.preciseX;
            // Flipped means the system has already reversed the values; negating them brings back
            // the wheel's own direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy, dx = -dx;
            if (dx == 0 && dy == 0) return false;
            out.Add(Event(InputKind::Wheel, p, {dx, dy}));
            return true;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode sym = e.key.keysym.sym;
            if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
                if (e.key.repeat) return false; // once per press
                out.Add(Event(InputKind::Back));
                return true;
            }
            Key k = EditKeyOf(sym);
            // Letters end here: they arrive as SDL_TEXTINPUT, already composed by the system.
            if (k == Key::Count) return false;
            InputEvent ev = Event(InputKind::Key);
            ev.key = k;
            out.Add(std::move(ev));
            return true;
        }
        case SDL_TEXTINPUT: {
            InputEvent ev = Event(InputKind::Text);
            ev.text = e.text.text;
            if (ev.text.empty()) return false;
            out.Add(std::move(ev));
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pressed = false;
            // An idle loop paints only when asked, so a window that was uncovered, resized, shown
            // or restored has to ask for a frame.
            return e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                   e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED;
        default:
            return false;
        }
    }

private:
    Vec2 ToCanvas(int x, int y) const { return viewport.ToCanvas({x * pixelScaleX, y * pixelScaleY}); }
    // The far edges lie outside: on a canvas 1000 wide, 999.5 is in and 1000 is not.
    bool InCanvas(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < viewport.canvas.x && p.y < viewport.canvas.y; }

    Viewport viewport;
    float pixelScaleX = 1, pixelScaleY = 1;
    bool pressed = false;
    Vec2 downAt, last;
    float travelled = 0;
};

// The loop may be asleep inside SDL when a worker calls Wake, so a pushed event is what reaches
// it. Quit only sets a flag, which the loop reads at its next turn, after the current frame is
// done.
class LoopHost final : public ILoopHost {
public:
    explicit LoopHost(Uint32 wakeEvent) : wakeEvent(wakeEvent) {}
    void Wake() override {
        // SDL_RegisterEvents returns this value when it has no event type left. The in-memory run
        // passes it on purpose: it never sleeps, so it needs no waking.
        if (wakeEvent == static_cast<Uint32>(-1)) return;
        SDL_Event e{};
        e.type = wakeEvent;
        SDL_PushEvent(&e); // thread-safe; wakes a waiting loop
    }
    void Quit() override { quit = true; }
    std::atomic<bool> quit{false};

private:
    Uint32 wakeEvent;
};

// Screenshots with no video driver at all: paint into memory.
WindowRun ScreenshotInMemory(IAppLoop& app, TextEngine& text, SpriteStore& sprites, const WindowOptions& o,
                             const std::string& why) {
    WindowRun run;
    std::string error;
    auto target = OffscreenTarget::Create(o.width, o.height, text, sprites, error);
    if (!target) {
        run.message = error;
        return run;
    }
    run.driver = "none (" + why + ")";
    run.renderer = target->GetPainter().RendererName();
    LoopHost host(static_cast<Uint32>(-1));
    app.Started(host);
    InputEvents input;
    DrawList list;
    // A fixed step instead of measured time, so the app's clock does not depend on how fast the
    // machine paints. A rate below 1 counts as 1.
    const double dt = 1.0 / std::max(1.0, o.frameRate);
    // At least one frame, so there is a picture to write. With several, only the last one ends up
    // in the file, and the input stays empty throughout.
    for (int i = 0; i < std::max(1, o.frames); ++i) {
        app.Frame(dt, input);
        list.Clear();
        app.Paint(list);
        target->GetPainter().Paint(list, target->Fit(o.canvas), app.Background(), o.letterbox);
        ++run.frames;
    }
    if (!target->WritePng(o.screenshotPath, error)) {
        run.message = error;
        return run;
    }
    run.result = WindowResult::Screenshot;
    return run;
}

// The name of the GL implementation behind an OpenGL renderer when it is a software rasteriser
// (mesa's llvmpipe and kin), else empty.
std::string SoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Compares the first six letters only, which takes in "opengl" as well as "opengles2".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so no GL header or library is needed here. glGetString answers only
    // while a GL context is current, hence the call right after the renderer is made.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    constexpr unsigned GL_RENDERER = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(GL_RENDERER));
    if (!name) return {};
    const std::string gl = name;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(soft) != std::string::npos) return gl;
    return {};
}

// Owns both handles and destroys the renderer before the window it draws to. Null handles are
// skipped, so it can stand at any stage of opening.
struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

} // namespace

std::vector<std::string> Window::VideoDrivers() {
    // These are the drivers built into SDL, whether or not they would start on this machine.
    std::vector<std::string> names;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) names.emplace_back(SDL_GetVideoDriver(i));
    return names;
}

// Goes through checks, SDL start, window, renderer and then the loop. Without a display an
// interactive run returns NoDisplay, while a screenshot run falls back on ScreenshotInMemory.
// Objects are declared in the order they depend on each other, so each return tears them down in
// reverse.
WindowRun Window::Run(IAppLoop& app, TextEngine& text, SpriteStore& sprites, const WindowOptions& o) {
    const bool screenshot = !o.screenshotPath.empty();
    WindowRun run;
    if (o.width <= 0 || o.height <= 0) {
        run.message = "window size " + std::to_string(o.width) + "x" + std::to_string(o.height) + " refused";
        return run;
    }
    if (NoDisplayNamed()) {
        if (!screenshot) {
            run.result = WindowResult::NoDisplay;
            run.message = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return run;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint was meant for that one start; it is reset on success and failure alike, so it does
    // not steer a later one.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        // Copied at once, before another SDL call can replace the message.
        std::string why = SDL_GetError();
        if (screenshot) return ScreenshotInMemory(app, text, sprites, o, why);
        run.result = WindowResult::NoDisplay;
        run.message = "no display: " + why;
        return run;
    }
    // Declared ahead of the window and the renderer, so it is destroyed after them: both need the
    // video subsystem to be up.
    struct VideoGuard {
        ~VideoGuard() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } videoGuard;
    const char* driver = SDL_GetCurrentVideoDriver();
    run.driver = driver ? driver : "";
    // SDL can end on a headless driver by itself, where nobody would see the window or close it.
    // One named in SDL_VIDEODRIVER is taken as wanted.
    if (!screenshot && IsHeadlessDriver(driver) && !DriverRequested()) {
        run.result = WindowResult::NoDisplay;
        run.message = "no display (SDL found only its " + run.driver +
                      " driver); set SDL_VIDEODRIVER to run there anyway";
        return run;
    }

    // The desktop's clipboard while the video subsystem is up; screenshot runs keep the memory
    // one, so they never touch the user's clipboard. Declared after the guard: restored first.
    SdlClipboard sdlClipboard;
    std::optional<ScopedClipboard> clipboard;
    if (!screenshot) clipboard.emplace(sdlClipboard);

    SdlWindow w;
    auto open = [&] {
        w.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                    o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        return w.window != nullptr;
    };
    if (!open()) {
        std::string why = SDL_GetError();
        if (screenshot) return ScreenshotInMemory(app, text, sprites, o, "no window: " + why);
        run.result = WindowResult::NoDisplay;
        run.message = "no display: cannot open a window (" + why + ")";
        return run;
    }
    std::string note;
    if (!o.softwareRenderer) {
        w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
        if (w.renderer) {
            if (std::string gl = SoftwareGl(w.renderer); !gl.empty()) {
                // A GL that rasterises on the CPU costs several times what SDL's own software
                // renderer does for what we draw: take that one, on a window made afresh.
                note = " (the GL renderer is " + gl + ")";
                // The renderer goes before its window and its pointer is cleared, which sends the
                // code into the software branch below. open() overwrites the window pointer, with
                // null on failure, so the destructor does not destroy the old window twice.
                SDL_DestroyRenderer(w.renderer);
                SDL_DestroyWindow(w.window);
                w.renderer = nullptr;
                if (!open()) {
                    run.message = std::string("cannot open the window again: ") + SDL_GetError();
                    return run;
                }
            }
        }
    }
    // Three ways lead here: software was asked for, no accelerated renderer could be made, or the
    // GL one was given up above.
    if (!w.renderer) {
        // The window's own framebuffer, not one emulated through GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    if (!w.renderer) {
        run.message = std::string("no renderer for the window: ") + SDL_GetError();
        return run;
    }
    // Declared after w, so it is gone before the renderer it draws with is destroyed.
    Painter painter(w.renderer, text, sprites);
    run.renderer = painter.RendererName() + note;

    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    LoopHost host(wakeEvent);
    InputMapper mapper;
    InputEvents input;
    DrawList list;
    // The clamp keeps a rate of 0 from dividing by zero; 60 gives about 16.7 ms.
    const double frameTime = 1.0 / std::clamp(o.frameRate, 1.0, 240.0);
    const Uint64 freq = SDL_GetPerformanceFrequency();
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(freq); };
    auto viewport = [&] {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(w.renderer, &ow, &oh);
        return Viewport::Fit(o.canvas, ow, oh);
    };
    // Set before any event is handled, so the first press is already mapped to the right place.
    mapper.SetViewport(viewport(), w.window, w.renderer);
    SDL_StartTextInput();
    app.Started(host);

    // Starts with a frame due, or the window would stay unpainted until the first event.
    bool running = true, needFrame = true;
    double last = now(), nextTick = last;
    // A sleep the app asked for (a countdown's next second): the wall time it ends at, and how
    // far the frame after it may step the app's clock (further than a stall's clamp).
    std::optional<double> timedWake;
    double allowedDt = MAX_DT;
    auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_QUIT) {
            running = false;
            return;
        }
        // Textures do not survive such a reset with their contents, so the painter lets go of its
        // own and a new frame is asked for.
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            painter.DropTextures();
            needFrame = true;
            return;
        }
        if (e.type == wakeEvent) {
            needFrame = true;
            return;
        }
        // Done before mapping, so events queued behind the resize are placed by the new size.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            mapper.SetViewport(viewport(), w.window, w.renderer);
        if (mapper.Map(e, input)) needFrame = true;
    };

    while (running && !host.quit) {
        SDL_Event e;
        if (!screenshot) {
            if (app.Animating()) {
                // Gather input until the next tick, so motion does not push the rate past frameRate.
                for (double wait = nextTick - now(); wait > 0.0005 && running; wait = nextTick - now()) {
                    // The timeout counts whole milliseconds: 12.7 is cut to 12, and the 0.7 left
                    // over is raised to 1, as a timeout of 0 would not wait at all.
                    if (SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(wait * 1000)))) handle(e);
                }
                needFrame = true;
            } else if (!needFrame) {
                // Asked once per sleep. The end time is kept when an event comes that needs no
                // frame, so a stream of those cannot push the wake-up back.
                if (!timedWake)
                    if (auto sleep = app.SecondsToNextFrame()) {
                        timedWake = now() + *sleep;
                        // A sleep of 1 s at 60 frames a second allows 1 + 2/60 = 1.033 s, so a
                        // countdown gets its full second instead of MAX_DT, with two frames to
                        // spare for waking late.
                        allowedDt = std::max(MAX_DT, *sleep + 2 * frameTime);
                    }
                if (timedWake) {
                    // Sleeps until the asked time; input that comes first is handled as usual.
                    const double wait = *timedWake - now();
                    if (wait > 0.0005 && SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::ceil(wait * 1000)))))
                        handle(e);
                    // Half a millisecond early counts as due. The wait above is skipped for so
                    // short a rest, and without the same margin here the loop would spin until the
                    // time came.
                    if (now() >= *timedWake - 0.0005) needFrame = true;
                } else if (SDL_WaitEvent(&e)) {
                    handle(e); // sleeps: an idle window costs nothing
                }
            }
        }
        while (SDL_PollEvent(&e)) handle(e);
        if (!running) break;
        // Nothing asked for a frame, so back to sleep, with timedWake still standing.
        if (!needFrame && !screenshot) continue;

        double t = now();
        // The longer limit holds even when input cut the timed sleep short, so the time slept
        // until then is counted.
        double dt = screenshot ? frameTime : std::clamp(t - last, 0.0, timedWake ? allowedDt : MAX_DT);
        // Cleared only after dt has used it; the next idle turn asks the app anew.
        timedWake.reset();
        last = t;
        // Counts from the last tick, not from now, so small delays do not add up. At 60 frames a
        // second and a tick of 1.000, a frame at 1.002 sets 1.017; one at 1.050 sets 1.050, with
        // no burst to catch up.
        nextTick = std::max(nextTick + frameTime, t);
        mapper.SetViewport(viewport(), w.window, w.renderer);
        app.Frame(dt, input);
        // Emptied once the app has had it, so an event is delivered in one frame only.
        input.Clear();
        list.Clear();
        app.Paint(list);
        painter.Paint(list, viewport(), app.Background(), o.letterbox);
        ++run.frames;
        needFrame = false;
        if (screenshot && run.frames >= std::max(1, o.frames)) {
            std::string error;
            // Read before presenting, as the back buffer's contents are undefined afterwards.
            auto pixels = painter.ReadPixels(error);
            if (!pixels || !pixels->WritePng(o.screenshotPath, error)) {
                run.message = error;
                return run;
            }
            SDL_RenderPresent(w.renderer);
            run.result = WindowResult::Screenshot;
            return run;
        }
        SDL_RenderPresent(w.renderer);
    }
    SDL_StopTextInput();
    // Reached through SDL_QUIT or the host's Quit. A screenshot run stopped before its last frame
    // ends here too, with no picture written.
    run.result = WindowResult::Closed;
    return run;
}

} // namespace Platform
