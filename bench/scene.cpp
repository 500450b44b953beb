// A 200-widget screen: instantiating its template once loaded, and one frame of it (input,
// starts, updates, routines, queue, tweens, layout, destroys; with and without building the
// draw list; rasterising it is the painter's).
#include "BenchMain.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Install.h"
#include "platform/scene/Template.h"
#include "platform/scene/TextMetrics.h"

using namespace Platform;

namespace {

// Stands for any sprite on the screen. It is a raycast target and reports no layout size of its
// own, so it adds nothing to a row's height in BenchStack.
class BenchImage : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    bool IsRaycastTarget() const override { return true; }
    void Paint(PaintContext& ctx) override {
        DrawImage image;
        image.rect = ctx.rect;
        image.sprite = sprite;
        // The group alpha goes into the command's tint only. The color field keeps its value, so a
        // fading row does not darken further from one frame to the next.
        image.tint = color.MultipliedAlpha(ctx.alpha);
        ctx.list.AddImage(std::move(image));
    }
    static void Describe(FieldTable& f) {
        f.Field("sprite", &BenchImage::sprite);
        f.Field("color", &BenchImage::color);
    }
};

class BenchLabel : public Component {
public:
    std::string text;
    float fontSize = 36;
    Color color = Color::Black();
    void Paint(PaintContext& ctx) override {
        DrawText t;
        t.rect = ctx.rect;
        t.runs.push_back({text, fontSize, false, false, color.MultipliedAlpha(ctx.alpha), {}});
        ctx.list.AddText(std::move(t));
    }
    // Measures the text on every call and keeps the larger of that and what s already holds, so a
    // size reported earlier is never reduced. This is the value BenchStack::RowHeight reads.
    void GetLayoutSize(Axis axis, LayoutSize& s) const override {
        TextRun run{text, fontSize, false, false, color, {}};
        Vec2 size = GetTextMetrics().Measure({&run, 1}, 0, 1);
        s.preferred = std::max(s.preferred, size[axis]);
    }
    static void Describe(FieldTable& f) {
        f.Field("text", &BenchLabel::text);
        f.Field("fontSize", &BenchLabel::fontSize);
        f.Field("color", &BenchLabel::color);
    }
};

// Accepts the press and turns a click into onClick. Describe exposes the event by name, which lets
// the template bind it to a handler with an attribute.
class BenchButton : public Component {
public:
    Event<> onClick;
    bool OnPointerDown(const PointerEvent&) override { return true; }
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
    static void Describe(FieldTable& f) { f.Event("onClick", &BenchButton::onClick); }
};

// Stacks its active children from the top with a gap, sized by their labels' preferred heights.
class BenchStack : public Component {
public:
    // Gap between rows. The template of this screen sets it to 6, so the default applies only
    // where the attribute is left out.
    float spacing = 8;
    float height = 0;
    bool IsLayoutComponent() const override { return true; }
    void MeasureLayout(Axis axis) override {
        if (axis != Axis::Vertical) return;
        height = 0;
        for (size_t i = 0; i < Object().ChildCount(); ++i) height += RowHeight(*Object().Child(i)) + spacing;
    }
    // The horizontal pass gives each row the stack's full width. The vertical pass places rows
    // from the top with a running offset: with spacing 6 and rows 96 high they start at 0, 102,
    // 204. Inactive or destroyed children do not advance the offset, so they leave no hole.
    void ApplyLayout(Axis axis) override {
        float at = 0;
        for (size_t i = 0; i < Object().ChildCount(); ++i) {
            SceneObject& c = *Object().Child(i);
            if (!c.ActiveSelf() || c.IsDestroyed()) continue;
            if (axis == Axis::Horizontal) {
                c.Rect().SetInsetAndSize(Axis::Horizontal, 0, Rect().Size(Axis::Horizontal));
            } else {
                float h = RowHeight(c);
                c.Rect().SetInsetAndSize(Axis::Vertical, at, h);
                at += h + spacing;
            }
        }
    }
    // Looks at the components of the row's direct children, not at those of the row itself or of
    // deeper objects. The tallest preferred height wins, with a floor of 96, so a row whose
    // children report nothing still gets 96.
    static float RowHeight(const SceneObject& row) {
        float h = 0;
        for (size_t i = 0; i < row.ChildCount(); ++i)
            for (size_t k = 0; k < row.Child(i)->ComponentCount(); ++k) {
                // A new LayoutSize for each component, so that one component's answer does not
                // carry over into the next.
                LayoutSize s;
                row.Child(i)->ComponentAt(k).GetLayoutSize(Axis::Vertical, s);
                h = std::max(h, s.preferred);
            }
        return std::max(h, 96.0f);
    }
    static void Describe(FieldTable& f) { f.Field("spacing", &BenchStack::spacing); }
};

// Receives the clicks of all rows. The names given in Describe must match the template's Body
// attribute and its "BenchScreen.OnRowClick" binding.
class BenchScreen : public Component {
public:
    Ref<SceneObject> Body;
    int clicks = 0;
    void OnRowClick() { ++clicks; }
    static void Describe(FieldTable& f) {
        f.Field("Body", &BenchScreen::Body);
        f.Handler("OnRowClick", &BenchScreen::OnRowClick);
    }
};

// Registers the components under the tag names ScreenXml uses, so it has to run before
// Templates::Compile. Each benchmark that compiles the template calls it on entry, so the same
// names are registered repeatedly in one process.
void Install() {
    InstallScene();
    auto& r = ComponentRegistry::Instance();
    r.Register<BenchImage>("BenchImage");
    r.Register<BenchLabel>("BenchLabel");
    r.Register<BenchButton>("BenchButton");
    r.Register<BenchStack>("BenchStack");
    r.Register<BenchScreen>("BenchScreen");
}

// Changing this changes the object count, but the 200 in the benchmark names is fixed text.
constexpr int ROWS = 49; // 4 objects a row, plus the screen, its header, title and body: 200 objects

// A screen of ROWS rows, each a background with an icon, a label and a badge.
std::string ScreenXml() {
    // This opening part leaves the Body and BenchScreen objects open. The rows are appended inside
    // Body, and the last line after the loop closes both.
    std::string x = R"(<Object name="BenchScreen" anchorMin="0,0" anchorMax="1,1" size="0,0">
  <CanvasGroup/>
  <BenchScreen Body="Body"/>
  <Object name="Header" anchorMin="0,0" anchorMax="1,0" pivot="0.5,0" size="0,160">
    <BenchImage sprite="Sprites/UI/Header" color="#203040"/>
  </Object>
  <Object name="Title" anchorMin="0,0" anchorMax="1,0" pivot="0.5,0" size="0,160"><BenchLabel text="Two hundred widgets" fontSize="56"/></Object>
  <Object name="Body" anchorMin="0,0" anchorMax="1,1" position="0,80" size="-40,-200">
    <BenchStack spacing="6"/>
)";
    for (int i = 0; i < ROWS; ++i) {
        // The index goes into the row's name, icon sprite and label, so no two rows share an icon
        // or a text.
        std::string n = std::to_string(i);
        x += "    <Object name=\"Row" + n + "\">\n";
        // This CanvasGroup on each row is what Frame200 fades.
        x += "      <CanvasGroup/>\n      <BenchImage sprite=\"Sprites/UI/Row\" color=\"#f0f0f0\"/>\n";
        x += "      <BenchButton onClick=\"BenchScreen.OnRowClick\"/>\n";
        x += "      <Object name=\"Icon\" anchor=\"0,0.5\" pivot=\"0,0.5\" position=\"16,0\" size=\"80,80\"><BenchImage sprite=\"Sprites/Icons/" + n +
             "\"/></Object>\n";
        x += "      <Object name=\"Label\" anchorMin=\"0,0\" anchorMax=\"1,1\" position=\"60,0\" size=\"-240,0\"><BenchLabel text=\"Member number " + n +
             " of the guild\" fontSize=\"40\"/></Object>\n";
        x += "      <Object name=\"Badge\" anchor=\"1,0.5\" pivot=\"1,0.5\" position=\"-16,0\" size=\"48,48\"><BenchImage sprite=\"Sprites/UI/Badge\" color=\"red\"/></Object>\n";
        x += "    </Object>\n";
    }
    x += "  </Object>\n</Object>\n";
    return x;
}

void BM_CompileTemplate200(benchmark::State& state) {
    Install();
    std::string xml = ScreenXml();
    // The XML is built before the loop, so its cost is left out. The result is a temporary,
    // dropped within the timed statement.
    for (auto _ : state) benchmark::DoNotOptimize(Templates::Compile(xml, "bench.xml"));
}
BENCHMARK(BM_CompileTemplate200)->Unit(benchmark::kMicrosecond);

// Times Instantiate alone: no frame is run, and the FrameLoop serves only to provide a scene to
// attach to.
void BM_InstantiateTemplate200(benchmark::State& state) {
    Install();
    auto t = Templates::Compile(ScreenXml(), "bench.xml");
    ManualFrameClock clock;
    FrameLoop loop(clock);
    for (auto _ : state) {
        SceneObject& o = t->Instantiate(loop.GetScene().Root());
        benchmark::DoNotOptimize(&o);
        state.PauseTiming();
        // Removed with the timer paused, and processed by hand because no frame runs here to do
        // it. Otherwise screens would pile up under the root and later iterations would work in an
        // ever larger scene.
        o.Destroy();
        loop.GetScene().ProcessDestroys();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(t->Nodes().size());
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

void Frame200(benchmark::State& state, bool paint) {
    Install();
    auto t = Templates::Compile(ScreenXml(), "bench.xml");
    ManualFrameClock clock;
    FrameLoop loop(clock);
    SceneObject& screen = t->Instantiate(loop.GetScene().Root());
    // Every row fades forever: 49 tweens running each frame.
    for (auto* g : screen.GetComponentsInChildren<CanvasGroup>())
        if (&g->Object() != &screen) g->Fade(0, 1e9f);
    DrawList list;
    // One untimed frame with a draw list, so the first-frame work on a new screen stays out of the
    // figures.
    clock.Advance(1.0 / 60);
    loop.RunFrame(&list);
    for (auto _ : state) {
        // Time moves by a fixed step before each frame, so the tweens advance equally whatever the
        // machine's speed.
        clock.Advance(1.0 / 60);
        loop.RunFrame(paint ? &list : nullptr);
    }
    // Expected to be 49: the template has 50 CanvasGroups, and the screen's own is not faded.
    state.counters["tweens"] = static_cast<double>(loop.GetTweens().ActiveCount());
    // Without painting, the list is not passed to the timed frames, so this is the command count
    // of the untimed first frame.
    state.counters["commands"] = static_cast<double>(list.Size());
}

void BM_Frame200(benchmark::State& state) { Frame200(state, false); }
void BM_Frame200WithDrawList(benchmark::State& state) { Frame200(state, true); }
BENCHMARK(BM_Frame200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame200WithDrawList)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Platform::InstallScene();
    return VexoBench::Run(argc, argv);
}
