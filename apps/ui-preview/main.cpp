// ui-preview: the window shell and the painter on a sample page of the game's art and text.
// Taps count, typing fills the field, the "Animate" button toggles a 60 fps animation, Escape
// (back) quits. `--screenshot FILE [--frames N]` writes a PNG and exits.
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>
#include <string>

#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/system/Utf8.h"
#include "platform/window/Window.h"

using namespace Platform;

namespace {

constexpr const char* ICONS[] = {"Gold",   "Gem",      "Experience", "Energy",   "Quest",      "Dungeon",
                                 "Castle", "Inbox",    "Feed",       "Recruit",  "Craft",      "Merchant",
                                 "Training", "GuildWar", "BattlePass", "Bounty", "Triumph",    "Settings",
                                 "Close",  "Back",     "Info",       "Lock",     "Attack",     "Defense"};

class Preview final : public IAppLoop {
public:
    explicit Preview(TextEngine& text) : text(text) {}

    void Started(ILoopHost& h) override { host = &h; }

    void Frame(double dt, const InputEvents& input) override {
        if (animating) phase += dt;
        for (const auto& e : input.events) {
            switch (e.kind) {
            case InputKind::Tap:
                ++taps;
                lastTap = e.position;
                if (ANIMATE.Contains(e.position)) animating = !animating;
                if (const int link = LinkAt(e.position); link >= 0) lastLink = linkNames[link];
                break;
            case InputKind::Text:
                if (Utf8::CountCodePoints(typed) < 24) typed += e.text;
                break;
            case InputKind::Key:
                if (e.key == EditKey::Backspace && !typed.empty()) {
                    size_t n = Utf8::CountCodePoints(typed);
                    typed = std::string(Utf8::Substring(typed, 0, n - 1));
                }
                break;
            case InputKind::Back:
                if (host) host->Quit();
                break;
            default:
                break;
            }
        }
    }

    bool Animating() const override { return animating; }

    void Paint(DrawList& list) override {
        TextStyle title{64, true};
        title.horizontal = HorizontalAlign::Center;
        title.color = Color::Rgb(255, 226, 150);
        list.SlicedImage({40, 40, 1000, 150}, "Sprites/UI/Popup");
        list.Text({40, 40, 1000, 150}, "Guild Hall", Middle(title));

        list.SlicedImage({40, 220, 1000, 720}, "Sprites/UI/Panel");
        TextStyle body{40};
        body.color = Color::Rgb(236, 232, 248);
        list.Text(BODY, BODY_TEXT, body);

        list.SlicedImage({40, 970, 1000, 460}, "Sprites/UI/PanelLight");
        for (int i = 0; i < 24; ++i) {
            Rect r{80.0f + (i % 8) * 118, 1000.0f + (i / 8) * 140, 100, 100};
            list.Image(r, std::string("Sprites/Icons/") + ICONS[i]);
        }
        list.Image({120, 1460, 200, 200}, "Sprites/Portraits/Silhouette");
        list.Image({120, 1460, 200, 200}, "Sprites/UI/PortraitFrame");
        list.Image({350, 1460, 200, 200}, "Sprites/Portraits/NotMadeYet"); // drawn as a placeholder

        list.SlicedImage({580, 1470, 440, 80}, "Sprites/UI/InputField");
        TextStyle field{36};
        field.color = Color::Rgb(40, 34, 30);
        field.wrap = false;
        field.richText = false;
        list.PushClip({600, 1470, 400, 80});
        list.Text({604, 1470, 400, 80}, typed.empty() ? "Type here..." : typed + "|", Middle(field));
        list.PopClip();

        list.SlicedImage(ANIMATE, animating ? "Sprites/UI/ButtonGreen" : "Sprites/UI/Button");
        TextStyle label{40, true};
        label.horizontal = HorizontalAlign::Center;
        label.color = Color::Rgb(60, 30, 8);
        list.Text(ANIMATE, animating ? "Stop" : "Animate", Middle(label));

        list.SlicedImage({40, 1700, 1000, 40}, "Sprites/UI/BarBack");
        float fill = static_cast<float>(0.5 + 0.5 * std::sin(phase * 2));
        list.SlicedImage({40, 1700, 40 + 960 * fill, 40}, "Sprites/UI/BarFill");

        TextStyle status{32};
        status.color = Color::Rgb(200, 196, 220);
        status.horizontal = HorizontalAlign::Center;
        std::string line = "Taps: " + std::to_string(taps);
        if (taps) line += " (last at " + std::to_string(int(lastTap.x)) + ", " + std::to_string(int(lastTap.y)) + ")";
        if (!lastLink.empty()) line += "  link: " + lastLink;
        list.Text({40, 1760, 1000, 60}, line, status);
        list.FillRect({40, 1840, 1000, 8}, Color::Rgb(201, 154, 60, 160), 4);
    }

private:
    static TextStyle Middle(TextStyle s) {
        s.vertical = VerticalAlign::Middle;
        return s;
    }

    int LinkAt(Vec2 p) {
        TextStyle body{40};
        const TextLayout& l = text.Layout(BODY_TEXT, body, {BODY.width, BODY.height});
        int link = l.LinkAt({p.x - BODY.x, p.y - BODY.y});
        linkNames = {};
        for (const auto& k : l.links) linkNames.push_back(k.id);
        return link;
    }

    static constexpr Rect BODY{80, 250, 920, 660};
    static constexpr Rect ANIMATE{580, 1570, 440, 100};
    static constexpr const char* BODY_TEXT =
        "Welcome to day <b>12</b>. <link=member/ann>Ann</link> came back from the <i>Sunken Vaults</i> "
        "with <color=#ffd24a>340 gold</color> and a <color=lightblue>frost gem</color>.<br/>"
        "<size=32>Small print: rivals train at night.</size><br/><br/>"
        "Unbalanced <b>tags stay as text, unknown <u>ones</u> too. Accents: été, ñandú, żółw. Tap <link=member/bo>Bo</link> to follow a link.";

    TextEngine& text;
    ILoopHost* host = nullptr;
    bool animating = false;
    double phase = 0;
    int taps = 0;
    Vec2 lastTap;
    std::string typed;
    std::string lastLink;
    std::vector<std::string> linkNames;
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows the painter and the window shell on a sample page"};
    WindowOptions options;
    options.title = "Vexo Guild - preview";
    app.add_option("--screenshot", options.screenshotPath, "write a PNG of the page and exit");
    app.add_option("--frames", options.frames, "frames to run before the screenshot")->check(CLI::PositiveNumber);
    app.add_option("--width", options.width, "window width")->check(CLI::PositiveNumber);
    app.add_option("--height", options.height, "window height")->check(CLI::PositiveNumber);
    app.add_flag("--software", options.softwareRenderer, "use SDL's software renderer");
    CLI11_PARSE(app, argc, argv);

    TextEngine text;
    SpriteStore sprites;
    Preview preview(text);
    WindowRun run = Window::Run(preview, text, sprites, options);
    if (!run.message.empty()) std::cerr << "ui-preview: " << run.message << "\n";
    if (run.result == WindowResult::Closed)
        std::cout << "ui-preview: " << run.frames << " frames painted (" << run.driver << ", " << run.renderer << ")\n";
    if (run.result == WindowResult::Screenshot)
        std::cout << "ui-preview: " << options.screenshotPath << " written after " << run.frames << " frames ("
                  << run.driver << ", " << run.renderer << ")\n";
    return run.ExitCode();
}
