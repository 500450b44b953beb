// A 200-object screen made of the real widgets (images, labels with markup, buttons, a scroll
// view whose content is a vertical layout group sized by a fitter): instantiating its template
// once loaded, and one frame of it with every row fading (layout, tweens, and with or without
// building the draw list; rasterising it is the painter's).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/FrameLoop.h"
#include "BenchMain.h"
#include "platform/scene/Install.h"
#include "platform/scene/Template.h"
#include "platform/ui/Install.h"
#include "platform/ui/Label.h"

using namespace Platform;

namespace {

constexpr int ROWS = 39; // 5 objects a row, plus the screen, header, title, list and content: 200 objects

std::string ScreenXml() {
    std::string x = R"(<Object name="Roster" anchorMin="0,0" anchorMax="1,1" size="0,0">
  <CanvasGroup/>
  <Image color="#1e2a3a"/>
  <Object name="Header" anchorMin="0,0" anchorMax="1,0" pivot="0.5,0" size="0,180">
    <Image color="#2c3e50"/>
  </Object>
  <Object name="Title" anchorMin="0,0" anchorMax="1,0" pivot="0.5,0" size="-80,180">
    <Label text="Guild &lt;b&gt;roster&lt;/b&gt;" fontSize="64" color="white" vAlign="Middle"/>
  </Object>
  <Object name="List" anchorMin="0,0" anchorMax="1,1" position="0,90" size="-40,-220">
    <Image color="#00000040"/>
    <ScrollRect content="List/Content"/>
    <Object name="Content" anchorMin="0,0" anchorMax="1,0" pivot="0.5,0" size="0,0">
      <VerticalLayoutGroup padding="16" spacing="12" childForceExpandHeight="false"/>
      <ContentSizeFitter verticalFit="PreferredSize"/>
)";
    for (int i = 0; i < ROWS; ++i) {
        std::string n = std::to_string(i);
        x += "      <Object name=\"Row" + n + "\">\n";
        x += "        <CanvasGroup/><Image color=\"#f0f0f0\"/><Button/><LayoutElement preferredHeight=\"150\"/>\n";
        x += "        <Object name=\"Icon\" anchor=\"0,0.5\" pivot=\"0,0.5\" position=\"16,0\" size=\"110,110\"><Image color=\"#c08040\"/></Object>\n";
        x += "        <Object name=\"Name\" anchorMin=\"0,0\" anchorMax=\"1,0.6\" position=\"70,0\" size=\"-300,0\"><Label text=\"Member &lt;b&gt;" + n +
             "&lt;/b&gt; of the &lt;color=#3a7d44&gt;guild&lt;/color&gt;\" fontSize=\"44\" vAlign=\"Middle\"/></Object>\n";
        x += "        <Object name=\"Level\" anchorMin=\"0,0.6\" anchorMax=\"1,1\" position=\"70,0\" size=\"-300,0\"><Label text=\"Level " + n +
             "\" fontSize=\"32\" color=\"#606060\"/></Object>\n";
        x += "        <Object name=\"Progress\" anchor=\"1,0.5\" pivot=\"1,0.5\" position=\"-24,0\" size=\"140,24\"><Image color=\"#3a7d44\"/></Object>\n";
        x += "      </Object>\n";
    }
    x += "    </Object>\n  </Object>\n</Object>\n";
    return x;
}

void Install() {
    InstallScene();
    InstallUi();
}

void BM_UiInstantiateTemplate200(benchmark::State& state) {
    Install();
    auto t = Templates::Compile(ScreenXml(), "roster.xml");
    ManualFrameClock clock;
    FrameLoop loop(clock);
    for (auto _ : state) {
        SceneObject& o = t->Instantiate(loop.GetScene().Root());
        benchmark::DoNotOptimize(&o);
        state.PauseTiming();
        o.Destroy();
        loop.GetScene().ProcessDestroys();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(t->Nodes().size());
}
BENCHMARK(BM_UiInstantiateTemplate200)->Unit(benchmark::kMicrosecond);

// changeText: one label's text changes every frame, so its row and the list lay out anew.
void Frame200(benchmark::State& state, bool paint, bool changeText) {
    Install();
    auto t = Templates::Compile(ScreenXml(), "roster.xml");
    ManualFrameClock clock;
    FrameLoop loop(clock);
    SceneObject& screen = t->Instantiate(loop.GetScene().Root());
    for (auto* g : screen.GetComponentsInChildren<CanvasGroup>())
        if (&g->Object() != &screen) g->Fade(0, 1e9f); // fading for as long as the benchmark runs
    Label* level = screen.Find("List/Content/Row3/Level")->GetComponent<Label>();
    DrawList list;
    clock.Advance(1.0 / 60);
    loop.RunFrame(&list);
    int frame = 0;
    for (auto _ : state) {
        if (changeText) level->SetText("Level " + std::to_string(++frame % 100));
        clock.Advance(1.0 / 60);
        loop.RunFrame(paint ? &list : nullptr);
    }
    state.counters["tweens"] = static_cast<double>(loop.GetTweens().ActiveCount());
    state.counters["commands"] = static_cast<double>(list.Size());
}

void BM_UiFrame200(benchmark::State& state) { Frame200(state, false, false); }
void BM_UiFrame200WithDrawList(benchmark::State& state) { Frame200(state, true, false); }
void BM_UiFrame200TextChanging(benchmark::State& state) { Frame200(state, true, true); }
BENCHMARK(BM_UiFrame200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrame200WithDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrame200TextChanging)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Install();
    return VexoBench::Run(argc, argv);
}
