// ui-preview: the window shell and the painter on a sample page of the game's art and text.
// Taps count, typing fills the field, the "Animate" button toggles a 60 fps animation, Escape
// (back) quits. `--screenshot FILE [--frames N]` writes a PNG and exits.
#include <cmath>
#include <iostream>
#include <string>

#include "platform/cli/CommandLine.h"
#include "platform/cli/Install.h"
#include "platform/window/Install.h"
#include "platform/painter/FontTextMetrics.h"
#include "platform/painter/RichText.h"
#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/system/Utf8.h"
#include "platform/window/Window.h"

using namespace Platform;

namespace {

// Paint loops over exactly 24 entries and appends each name to "Sprites/Icons/", so a shorter list
// would be read past its end and an extra name would not be drawn.
constexpr const char* ICONS[] = {"Gold",   "Gem",      "Experience", "Energy",   "Quest",      "Dungeon",
                                 "Castle", "Inbox",    "Feed",       "Recruit",  "Craft",      "Merchant",
                                 "Training", "GuildWar", "BattlePass", "Bounty", "Triumph",    "Settings",
                                 "Close",  "Back",     "Info",       "Lock",     "Attack",     "Defense"};

// Frame turns input into state and Paint reads that state without changing it. The hit tests use
// the same ANIMATE rectangle and the same Body() text that Paint draws, so what can be tapped is
// what is shown.
class Preview final : public IAppLoop {
public:
    explicit Preview(TextEngine& text) : text(text) {}

    void Started(ILoopHost& h) override { host = &h; }

    // Time is added before the events are handled, so a tap that starts the animation first moves
    // the bar on the next frame, and one that stops it still counts this frame's dt.
    void Frame(double dt, const InputEvents& input) override {
        if (animating) phase += dt;
        for (const auto& e : input.events) {
            switch (e.kind) {
            case InputKind::Tap:
                ++taps;
                lastTap = e.position;
                if (ANIMATE.Contains(e.position)) animating = !animating;
                // A tap beside any link leaves lastLink alone, so the status line keeps naming the
                // last link that was hit.
                if (std::string link = LinkAt(e.position); !link.empty()) lastLink = link;
                break;
            case InputKind::Text:
                // Length is counted in code points rather than bytes, so an accented letter costs
                // one like any other. The test comes before the append, so an event is taken whole
                // or not at all.
                if (Utf8::CountCodePoints(typed) < 24) typed += e.text;
                break;
            case InputKind::Key:
                if (e.key == Key::Backspace && !typed.empty()) {
                    // Cutting by code point keeps the string valid UTF-8: "né" is three bytes but
                    // two code points, and Substring(typed, 0, 1) leaves "n". The empty check
                    // above keeps n - 1 from wrapping below zero.
                    size_t n = Utf8::CountCodePoints(typed);
                    typed = std::string(Utf8::Substring(typed, 0, n - 1));
                }
                break;
            case InputKind::Back:
                // The host is null until Started has run.
                if (host) host->Quit();
                break;
            default:
                break;
            }
        }
    }

    bool Animating() const override { return animating; }

    // Backgrounds are added to the list before the text or frame that belongs on them, as with the
    // portrait and its frame on one rectangle, so keep that order when adding items.
    void Paint(DrawList& list) override {
        list.AddImage(Sliced({40, 40, 1000, 150}, "Sprites/UI/Popup"));
        list.AddText(Label({40, 40, 1000, 150}, "Guild Hall", 64, Color::FromRgba8(255, 226, 150), true, HAlign::Center));

        list.AddImage(Sliced({40, 220, 1000, 720}, "Sprites/UI/Panel"));
        list.AddText(Body());

        list.AddImage(Sliced({40, 970, 1000, 460}, "Sprites/UI/PanelLight"));
        for (int i = 0; i < 24; ++i) {
            // Integer division gives the row and the remainder the column: i = 10 is column 2, row
            // 1, so x = 80 + 236 = 316 and y = 1140. The last icon ends at x 1006, y 1380, inside
            // the panel's 1040 and 1430.
            Rect r{80.0f + (i % 8) * 118, 1000.0f + (i / 8) * 140, 100, 100};
            list.AddImage(Plain(r, std::string("Sprites/Icons/") + ICONS[i]));
        }
        list.AddImage(Plain({120, 1460, 200, 200}, "Sprites/Portraits/Silhouette"));
        list.AddImage(Plain({120, 1460, 200, 200}, "Sprites/UI/PortraitFrame"));
        list.AddImage(Plain({350, 1460, 200, 200}, "Sprites/Portraits/NotMadeYet")); // drawn as a placeholder

        list.AddImage(Sliced({580, 1470, 440, 80}, "Sprites/UI/InputField"));
        // The field's text does not wrap, so long input would run out of the box; the clip holds
        // it to x 600 to 1000. It has to be popped after the text, or everything added later would
        // be clipped too.
        list.PushClip({600, 1470, 400, 80});
        DrawText field;
        field.rect = {604, 1470, 400, 80};
        // The run is built by hand because Label parses markup; a typed "<b>" must appear as
        // typed. The bar after the text stands for the cursor and is not part of typed.
        field.runs.push_back(TextRun{typed.empty() ? "Type here..." : typed + "|", 36, false, false,
                                     Color::FromRgba8(40, 34, 30), {}});
        field.vAlign = VAlign::Middle;
        field.wrap = false;
        list.AddText(std::move(field));
        list.PopClip();

        list.AddImage(Sliced(ANIMATE, animating ? "Sprites/UI/ButtonGreen" : "Sprites/UI/Button"));
        list.AddText(Label(ANIMATE, animating ? "Stop" : "Animate", 40, Color::FromRgba8(60, 30, 8), true, HAlign::Center));

        list.AddImage(Sliced({40, 1700, 1000, 40}, "Sprites/UI/BarBack"));
        // The sine's -1 to 1 becomes 0 to 1: phase 0 gives a half-full bar, and phase pi / 4 a
        // full one.
        float fill = static_cast<float>(0.5 + 0.5 * std::sin(phase * 2));
        // The width runs from 40 to 1000, so an empty bar still shows a 40 by 40 stub, and fill
        // 0.5 gives 520.
        list.AddImage(Sliced({40, 1700, 40 + 960 * fill, 40}, "Sprites/UI/BarFill"));

        std::string line = "Taps: " + std::to_string(taps);
        // lastTap means nothing before the first tap, so the position is shown only once taps is
        // above zero.
        if (taps) line += " (last at " + std::to_string(int(lastTap.x)) + ", " + std::to_string(int(lastTap.y)) + ")";
        if (!lastLink.empty()) line += "  link: " + lastLink;
        list.AddText(Label({40, 1760, 1000, 60}, line, 32, Color::FromRgba8(200, 196, 220), false, HAlign::Center));
        list.AddRect({40, 1840, 1000, 8}, Color::FromRgba8(201, 154, 60, 160));
    }

private:
    static DrawImage Plain(Rect r, std::string id) {
        DrawImage i;
        i.rect = r;
        i.sprite = std::move(id);
        return i;
    }
    static DrawImage Sliced(Rect r, std::string id) {
        DrawImage i = Plain(r, std::move(id));
        i.sliced = true; // borders from the sprite index
        return i;
    }
    // The string is parsed as markup, so tags in it take effect. The text is centred vertically; a
    // caller that wants otherwise changes the result, as Body does.
    static DrawText Label(Rect r, const std::string& markup, float size, Color color, bool bold = false,
                          HAlign h = HAlign::Left) {
        DrawText t;
        t.rect = r;
        t.runs = RichText::Parse(markup).ToRuns(size, bold, false, color);
        t.hAlign = h;
        t.vAlign = VAlign::Middle;
        return t;
    }
    // Built afresh from constants on each call, so the copy LinkAt measures has the same runs and
    // rectangle as the one painted.
    static DrawText Body() {
        DrawText t = Label(BODY, BODY_TEXT, 40, Color::FromRgba8(236, 232, 248));
        t.vAlign = VAlign::Top;
        return t;
    }

    // The link id under a point of the body text, or empty.
    std::string LinkAt(Vec2 p) {
        const DrawText body = Body();
        const int run = FontTextMetrics(text).RunAt(body, p);
        // A negative index means no run lies under the point; it must be ruled out before the cast
        // to size_t, which would turn it into a huge index.
        return run >= 0 ? body.runs[static_cast<size_t>(run)].link : std::string();
    }

    // Lies inside the large panel of Paint (x 40 to 1040, y 220 to 940) with a margin of 40 at the
    // sides and 30 above and below; move both together.
    static constexpr Rect BODY{80, 250, 920, 660};
    static constexpr Rect ANIMATE{580, 1570, 440, 100};
    // The <b> before "tags" is left open and <u> is not a known tag, as the sentence itself says;
    // closing or removing them would take those cases off the page.
    static constexpr const char* BODY_TEXT =
        "Welcome to day <b>12</b>. <link=member/ann>Ann</link> came back from the <i>Sunken Vaults</i> "
        "with <color=#ffd24a>340 gold</color> and a <color=lightblue>frost gem</color>.<br/>"
        "<size=32>Small print: rivals train at night.</size><br/><br/>"
        "Unbalanced <b>tags stay as text, unknown <u>ones</u> too. Accents: été, ñandú, żółw. Tap "
        "<link=member/bo>Bo</link> to follow a link.";

    // Held by reference, so the engine must outlive the preview; main declares it first.
    // Window::Run gets the same engine, so LinkAt measures with the one handed to the window.
    TextEngine& text;
    ILoopHost* host = nullptr;
    bool animating = false;
    // Grows only while animating, so stopping freezes the bar and starting again goes on from the
    // same place.
    double phase = 0;
    int taps = 0;
    Vec2 lastTap;
    std::string typed;
    std::string lastLink;
};

} // namespace

int main(int argc, char** argv) {
    Platform::InstallCli();
    Platform::InstallWindow();
    Platform::Cli::Parser cli("ui-preview", "Shows the painter and the window shell on a sample page");
    auto& app = cli.Root();
    WindowOptions options;
    options.title = "Vexo Guild - preview";
    app.Text("--screenshot", options.screenshotPath, "write a PNG of the page and exit");
    app.Number("--frames", options.frames, 1, 100000, "frames to run before the screenshot");
    app.Number("--width", options.width, 1, 8192, "window width");
    app.Number("--height", options.height, 1, 8192, "window height");
    app.Flag("--software", options.softwareRenderer, "use SDL's software renderer");
    // The options above are bound to fields of `options`, which hold the user's values only after
    // this call. A returned code means the program ends here, before a window is opened.
    if (auto code = cli.Parse(argc, argv)) return *code;

    TextEngine text;
    SpriteStore sprites;
    Preview preview(text);
    WindowRun run = Window::Run(preview, text, sprites, options);
    if (!run.message.empty()) std::cerr << "ui-preview: " << run.message << "\n";
    // Only a closed window and a written screenshot get a summary on stdout. Other results show
    // just the message, if there is one, on stderr, and the exit code comes from the run in each
    // case.
    if (run.result == WindowResult::Closed)
        std::cout << "ui-preview: " << run.frames << " frames painted (" << run.driver << ", " << run.renderer << ")\n";
    if (run.result == WindowResult::Screenshot)
        std::cout << "ui-preview: " << options.screenshotPath << " written after " << run.frames << " frames ("
                  << run.driver << ", " << run.renderer << ")\n";
    return run.ExitCode();
}
