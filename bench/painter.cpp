// One frame of a busy screen painted into memory: a header and a scrolled list of twenty member
// cells, 200 widgets in all (sliced panels, icons, portraits, bars, buttons, plain and rich labels).
// Run at the window's size (540x960) and at the full reference canvas (1080x1920). After the first
// frame every texture is cached, as on a screen that stays up.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/painter/Painter.h"
#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"

using namespace Platform;

namespace {

constexpr int CELLS = 20;

DrawList Screen(int frame) {
    DrawList list;
    TextStyle title{60, true};
    title.horizontal = HorizontalAlign::Center;
    title.vertical = VerticalAlign::Middle;
    list.SlicedImage({20, 20, 1040, 140}, "Sprites/UI/Popup");                    // 1
    list.Text({20, 20, 1040, 140}, "Guild Members", title);                     // 2
    list.Image({40, 45, 90, 90}, "Sprites/Icons/Back");                         // 3
    list.Image({950, 45, 90, 90}, "Sprites/Icons/Settings");                    // 4
    list.SlicedImage({20, 180, 1040, 1720}, "Sprites/UI/Panel");                // 5
    list.PushClip({40, 200, 1000, 1680});
    const float scroll = static_cast<float>(frame % 120); // the list drifts, as while scrolling
    for (int i = 0; i < CELLS; ++i) {
        const float y = 210 + i * 170 - scroll;
        list.SlicedImage({50, y, 980, 160}, "Sprites/UI/Cell");
        list.Image({66, y + 16, 128, 128}, "Sprites/Portraits/Silhouette");
        list.Image({66, y + 16, 128, 128}, "Sprites/UI/PortraitFrame");
        TextStyle name{40, true};
        list.Text({210, y + 14, 520, 50}, "Member " + std::to_string(i + 1), name);
        TextStyle desc{30};
        desc.color = Color::Rgb(210, 204, 230);
        list.Text({210, y + 64, 520, 80},
                  "Level <b>" + std::to_string(10 + i) + "</b> <color=#ffd24a>" + std::to_string(120 * i) +
                      " gold</color>, back from the <i>Vaults</i> on day " + std::to_string(i + 3),
                  desc);
        list.SlicedImage({740, y + 24, 260, 30}, "Sprites/UI/BarBack");
        list.SlicedImage({740, y + 24, 60.0f + 10 * i, 30}, "Sprites/UI/BarFill");
        list.SlicedImage({760, y + 76, 220, 70}, "Sprites/UI/Button");
        TextStyle label{34, true};
        label.horizontal = HorizontalAlign::Center;
        label.vertical = VerticalAlign::Middle;
        label.color = Color::Rgb(60, 30, 8);
        list.Text({760, y + 76, 220, 70}, "Train", label);
    }
    list.PopClip();
    // 5 + 20 * 9 = 185 widgets so far; a row of tabs brings it to 200.
    for (int i = 0; i < 15; ++i) list.FillRect({30.0f + i * 68, 1870, 60, 30}, Color::Rgb(201, 154, 60, 200), 8);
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
    state.counters["commands"] = static_cast<double>(commands);
    state.SetLabel(target->GetPainter().RendererName() + (text.HasFonts() ? "" : ", no fonts"));
}

void BM_PaintScreen_540x960(benchmark::State& state) { PaintScreen(state, 540, 960); }
void BM_PaintScreen_1080x1920(benchmark::State& state) { PaintScreen(state, 1080, 1920); }

// Only the draw list: what widgets pay to describe a frame.
void BM_BuildDrawList(benchmark::State& state) {
    int frame = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Screen(++frame).Size());
}

} // namespace

BENCHMARK(BM_PaintScreen_540x960)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintScreen_1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);
