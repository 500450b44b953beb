// One frame of a busy screen painted into memory: a header and a list of twenty member cells,
// 200 widgets in all, every one on screen (sliced panels, icons, portraits, bars, buttons, plain
// and rich labels).
// Run at the window's size (540x960) and at the full reference canvas (1080x1920). After the first
// frame every texture is cached, as on a screen that stays up. Also: wrapped text layout by length.
#include "BenchMain.h"
#include "platform/painter/Install.h"
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/painter/Painter.h"
#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"

using namespace Platform;

namespace {

constexpr int CELLS = 20;

DrawImage Sprite(Rect rect, const char* id, bool sliced = false) {
    DrawImage i;
    i.rect = rect;
    i.sprite = id;
    i.sliced = sliced;
    return i;
}

DrawText Text(Rect rect, std::vector<TextRun> runs, HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
    DrawText t;
    t.rect = rect;
    t.runs = std::move(runs);
    t.hAlign = h;
    t.vAlign = v;
    return t;
}

TextRun Run(std::string text, float size, bool bold = false, Color color = Color::White()) {
    return TextRun{std::move(text), size, bold, false, color, {}};
}

DrawList Screen(int frame) {
    DrawList list;
    list.AddImage(Sprite({20, 20, 1040, 140}, "Sprites/UI/Popup", true));                                  // 1
    list.AddText(Text({20, 20, 1040, 140}, {Run("Guild Members", 60, true)}, HAlign::Center, VAlign::Middle)); // 2
    list.AddImage(Sprite({40, 45, 90, 90}, "Sprites/Icons/Back"));                                       // 3
    list.AddImage(Sprite({950, 45, 90, 90}, "Sprites/Icons/Settings"));                                  // 4
    list.AddImage(Sprite({20, 180, 1040, 1720}, "Sprites/UI/Panel", true));                              // 5
    list.PushClip({40, 200, 1000, 1680});
    const float scroll = static_cast<float>(frame % 4); // the list drifts, as while scrolling
    const Color soft = Color::FromRgba8(210, 204, 230);
    const Color gold = Color::FromRgba8(255, 210, 74);
    for (int i = 0; i < CELLS; ++i) { // all twenty cells on screen: nothing is culled
        const float y = 204 + i * 84 - scroll;
        list.AddImage(Sprite({50, y, 980, 80}, "Sprites/UI/Cell", true));
        list.AddImage(Sprite({60, y + 4, 72, 72}, "Sprites/Portraits/Silhouette"));
        list.AddImage(Sprite({60, y + 4, 72, 72}, "Sprites/UI/PortraitFrame"));
        list.AddText(Text({150, y + 4, 560, 36}, {Run("Member " + std::to_string(i + 1), 30, true)}));
        // A rich label as a widget hands it over: parsed into runs.
        list.AddText(Text({150, y + 40, 560, 36},
                          {Run("Level ", 24, false, soft), Run(std::to_string(10 + i), 24, true, soft), Run(" ", 24),
                           Run(std::to_string(120 * i) + " gold", 24, false, gold),
                           Run(", day " + std::to_string(i + 3), 24, false, soft)}));
        list.AddImage(Sprite({730, y + 10, 120, 24}, "Sprites/UI/BarBack", true));
        list.AddImage(Sprite({730, y + 10, 20.0f + 5 * i, 24}, "Sprites/UI/BarFill", true));
        list.AddImage(Sprite({870, y + 10, 150, 60}, "Sprites/UI/Button", true));
        list.AddText(Text({870, y + 10, 150, 60}, {Run("Train", 28, true, Color::FromRgba8(60, 30, 8))}, HAlign::Center,
                          VAlign::Middle));
    }
    list.PopClip();
    // 5 + 20 * 9 = 185 widgets so far; a row of tabs brings it to 200.
    for (int i = 0; i < 15; ++i) list.AddRect({30.0f + i * 68, 1870, 60, 30}, Color::FromRgba8(201, 154, 60, 200));
    return list;
}

void PaintScreen(benchmark::State& state, int width, int height) {
    TextEngine text;
    SpriteStore sprites;
    std::string error;
    auto target = OffscreenTarget::Create(width, height, text, sprites, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    int frame = 0;
    target->Paint(Screen(frame)); // textures made once
    size_t commands = 0;
    for (auto _ : state) {
        DrawList list = Screen(++frame);
        commands = list.Size();
        target->Paint(list);
    }
    // VEXO_BENCH_PNG=DIR keeps a picture of the frame, to look at what was measured.
    if (const char* dir = std::getenv("VEXO_BENCH_PNG"); dir && *dir)
        target->WritePng(std::string(dir) + "/painter-" + std::to_string(width) + "x" + std::to_string(height) + ".png",
                         error);
    const PainterStats& stats = target->GetPainter().Stats();
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["culled"] = static_cast<double>(stats.culled);          // outside the list's clip
    state.counters["rasterized"] = static_cast<double>(stats.textRasterized); // new text textures a frame
    state.SetLabel(target->GetPainter().RendererName() + (text.HasFonts() ? "" : ", no fonts"));
}

void BM_PaintScreen_540x960(benchmark::State& state) { PaintScreen(state, 540, 960); }
void BM_PaintScreen_1080x1920(benchmark::State& state) { PaintScreen(state, 1080, 1920); }

// Only the draw list: what widgets pay to describe a frame.
void BM_BuildDrawList(benchmark::State& state) {
    int frame = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Screen(++frame).Size());
}

// Laying out a wrapped text of N bytes, one unbroken word or words of seven letters: the word's
// cost grows like the spaced text's, about linearly with its length.
void LayOut(benchmark::State& state, bool spaced) {
    const size_t length = static_cast<size_t>(state.range(0));
    std::string s;
    while (s.size() < length) s += spaced ? "wwwwwww " : "wwwwwwww";
    s.resize(length);
    TextRun run;
    run.text = s;
    run.fontSize = 24;
    for (auto _ : state) {
        // A fresh engine each time: nothing measured before is cached.
        state.PauseTiming();
        auto text = std::make_unique<TextEngine>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(text->Layout({&run, 1}, {480, 0}).lineCount);
        state.PauseTiming();
        text.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(static_cast<int64_t>(length));
}

void BM_LayOutOneWord(benchmark::State& state) { LayOut(state, false); }
void BM_LayOutSpacedText(benchmark::State& state) { LayOut(state, true); }

} // namespace

BENCHMARK(BM_LayOutOneWord)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_LayOutSpacedText)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_PaintScreen_540x960)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintScreen_1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    Platform::InstallPainter();
    return VexoBench::Run(argc, argv);
}
