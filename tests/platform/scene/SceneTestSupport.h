/*
 * Supplies the scene tests with recording components, a screen and a button to wire together, and
 * a frame loop whose clock moves only by hand. SetUp registers the components under the names that
 * template XML uses and points the shared sink at the fixture's log, which the hooks then write to
 * until TearDown detaches it. Templates bind the button's events to the screen's handlers through
 * the tables that the Describe functions fill.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Install.h"
#include "platform/scene/Scene.h"

namespace SceneTest {

using Platform::Component;
using Platform::SceneObject;
using Log = std::vector<std::string>;

// Where the recording components write; set by the fixture.
inline Log* sink = nullptr;

// Does nothing while no sink is set, so a recording component may also run outside a fixture.
inline void Note(const std::string& line) {
    if (sink) sink->push_back(line);
}

// Records every lifecycle hook as "Hook:objectName".
class Probe : public Component {
public:
    int updates = 0;

protected:
    void Awake() override { Note("Awake:" + Object().Name()); }
    void OnEnable() override { Note("OnEnable:" + Object().Name()); }
    void Start() override { Note("Start:" + Object().Name()); }
    void Update() override {
        ++updates;
        Note("Update:" + Object().Name());
    }
    void OnDisable() override { Note("OnDisable:" + Object().Name()); }
    void OnDestroy() override { Note("OnDestroy:" + Object().Name()); }
};

enum class Align { Left, Center, Right };

class TestLabel : public Component {
public:
    std::string text;
    float fontSize = 36;
    Platform::Color color = Platform::Color::Black();
    Align align = Align::Left;
    std::vector<int> steps;

    static void Describe(Platform::FieldTable& f) {
        f.Field("text", &TestLabel::text);
        f.Field("fontSize", &TestLabel::fontSize);
        f.Field("color", &TestLabel::color);
        // The names are listed in this order in the error for an unknown value, which the template
        // tests compare literally.
        f.Enum("align", &TestLabel::align, {{"Left", Align::Left}, {"Center", Align::Center}, {"Right", Align::Right}});
        f.Field("steps", &TestLabel::steps);
    }
};

// A tappable rect that fires onClick when tapped while interactable.
class TestButton : public Component {
public:
    Platform::Event<> onClick;
    Platform::Event<bool> onToggle;

    bool IsRaycastTarget() const override { return true; }
    bool OnPointerDown(const Platform::PointerEvent&) override { return true; }
    void OnPointerClick(const Platform::PointerEvent&) override {
        // Only a click that comes through the pointer path is checked; a test that invokes onClick
        // itself gets past this condition.
        if (Object().IsInteractable()) onClick.Invoke();
    }

    static void Describe(Platform::FieldTable& f) {
        f.Event("onClick", &TestButton::onClick);
        f.Event("onToggle", &TestButton::onToggle);
    }
};

// Registered as abstract: a template may name it as the type of a handler, which then binds to a
// derived component, but may not create it as an element.
class TestScreenBase : public Component {
public:
    int backs = 0;
    void OnBack() { ++backs; }
    static void Describe(Platform::FieldTable& f) { f.Handler("OnBack", &TestScreenBase::OnBack); }
};

class TestScreen : public TestScreenBase {
public:
    Platform::Ref<TestLabel> Title;
    Platform::Ref<SceneObject> Panel;
    std::vector<Platform::Ref<SceneObject>> Items;
    Platform::TemplateRef Cell;
    int clicks = 0;
    std::vector<bool> toggles;
    Platform::CompletionSource<int> answer;

    void OnOk() { ++clicks; }
    void OnToggle(bool on) { toggles.push_back(on); }
    // Suspends until the test sets answer, then adds the result, so a test decides whether the
    // screen is still there when the handler would resume.
    Platform::Task<> OnOkLater() {
        int v = co_await answer.GetTask();
        clicks += v;
    }

    static void Describe(Platform::FieldTable& f) {
        // This Describe hides the base's static one, so OnBack enters this table only through the
        // explicit call.
        TestScreenBase::Describe(f);
        f.Field("Title", &TestScreen::Title);
        f.Field("Panel", &TestScreen::Panel);
        f.Field("Items", &TestScreen::Items);
        f.Field("Cell", &TestScreen::Cell);
        f.Handler("OnOk", &TestScreen::OnOk);
        f.Handler("OnToggle", &TestScreen::OnToggle);
        f.Handler("OnOkLater", &TestScreen::OnOkLater);
    }
};

// SetUp calls this before every test, so registering the same name and type again in one process
// has to be harmless.
inline void InstallTestTypes() {
    Platform::InstallScene();
    auto& r = Platform::ComponentRegistry::Instance();
    r.Register<Probe>("Probe");
    r.Register<TestLabel>("TestLabel");
    r.Register<TestButton>("TestButton");
    r.RegisterAbstract<TestScreenBase>("TestScreenBase");
    r.Register<TestScreen>("TestScreen");
}

// A frame loop on a hand-driven clock; Frame() advances it by 1/60 s and runs one frame.
class SceneFixture : public ::testing::Test {
protected:
    // The order of these members matters: loop is built on clock, and scene refers into loop.
    Platform::ManualFrameClock clock;
    Platform::FrameLoop loop{clock};
    Platform::Scene& scene = loop.GetScene();
    Log log;

    void SetUp() override {
        InstallTestTypes();
        sink = &log;
    }
    // log is declared last and so destroyed before loop; with sink cleared here, a hook that runs
    // while the loop is torn down can't write to a dead log.
    void TearDown() override { sink = nullptr; }

    // The clock moves first, so the frame that follows already sees dt as elapsed. A draw list, if
    // given, is handed on to the loop.
    void Frame(double dt = 1.0 / 60, Platform::DrawList* paint = nullptr) {
        clock.Advance(dt);
        loop.RunFrame(paint);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

} // namespace SceneTest
