#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/FrameClock.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

class SceneObject;

// Why a harness action could not be done, or nothing when it was.
struct HarnessResult {
    std::string reason; // empty on success
    explicit operator bool() const { return reason.empty(); }
    static HarnessResult Ok() { return {}; }
    static HarnessResult Fail(std::string why) { return {std::move(why)}; }
};

// A harness step that cannot go on (no object at a path, a clock that never settles).
class HarnessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The app with no window, for tests and drivers: a frame loop on a clock moved by hand, input
// made of taps and typing as a player would make them, and reads of what the screen shows.
// Widgets are found by "/"-separated paths of names from the scene root
// ("HelloScreen/Body/Ok"). The scene and widget roots are installed; the app installs its own.
class HeadlessHarness {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit HeadlessHarness(Vec2 canvasSize = Scene::REFERENCE_CANVAS);
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    FrameLoop& Loop() { return loop; }
    Scene& GetScene() { return loop.GetScene(); }
    ManualFrameClock& Clock() { return clock; }

    // An instance of a template under the root (or `parent`), then one frame.
    SceneObject& Load(std::string_view templatePath, SceneObject* parent = nullptr);

    SceneObject* Find(std::string_view path);
    // HarnessError naming the path and the deepest part of it that exists.
    SceneObject& Get(std::string_view path);

    // Taps the middle of the widget's visible part and runs a frame. Fails, without tapping, when
    // the widget is inactive, not interactable (its own flag or a canvas group), outside the
    // screen (or outside a clipping parent), or covered by another widget that would take the tap.
    HarnessResult Tap(std::string_view path);
    // The same for one object (a cell among siblings of one name).
    HarnessResult Tap(SceneObject& object);
    // Taps the field to focus it, types the text (UTF-8) at its caret and runs a frame.
    HarnessResult Type(std::string_view path, std::string_view text);
    // The back key (Escape on the desktop), then a frame.
    void PressBack();

    // One frame after `seconds` of clock.
    void Frame(double seconds = FRAME_SECONDS);
    // Frames of FRAME_SECONDS until `seconds` have passed (the last one shorter).
    void Advance(double seconds);
    // Frames until no tween, routine, task, queued input, start or destroy is pending; waits on
    // time are skipped over when nothing animates. HarnessError when still busy after `limit`
    // seconds of clock. Returns the clock time it took.
    double AdvanceUntilIdle(double limit = 600);

    // The plain text (tags read) of the label on the object, else of the first active one below it.
    std::string LabelText(std::string_view path);

    // The active screen's name: what the hook says, else the name of the last active top-level object.
    std::string ActiveScreenName();
    void SetActiveScreenNameHook(std::function<std::string()> hook) { activeScreenName = std::move(hook); }

private:
    ManualFrameClock clock;
    FrameLoop loop;
    std::function<std::string()> activeScreenName;
};

} // namespace Platform
