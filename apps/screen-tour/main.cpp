// screen-tour: plays the game's first minutes with no window, as a player would tap them (found a
// guild, meet the companion, walk the tutorial, open the day's choices, reach the dungeon day),
// and writes a PNG of the screen at each stop, painted offscreen at the phone window's size.
//   screen-tour --out DIR [--width 540 --height 960] [--seed S]
// The save lives in a temporary folder that is removed at the end. Exit 1 when a stop fails.
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/Install.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "guild/engine/GuildEngine.h"
#include "guild/season/GuildSeason.h"
#include "platform/cli/CommandLine.h"
#include "platform/cli/Install.h"
#include "platform/painter/FontTextMetrics.h"
#include "platform/painter/Install.h"
#include "platform/painter/Painter.h"
#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/scene/DrawList.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/ui/HeadlessHarness.h"

namespace fs = std::filesystem;

namespace {

constexpr const char GAME_SCENE[] = "Prefabs/Scenes/GameScene";
constexpr const char SCREENS[] = "GameScene/Screens/";

// One picture of the tour. The name becomes the PNG's file name, and its number keeps the files in
// playing order.
struct Stop {
    std::string name;
    std::function<void(Platform::HeadlessHarness&)> action; // what the player does before the picture
};

// Paths are given relative to SCREENS. A refused tap is thrown as an exception, which ends the
// stop's action at once and lets main count the stop as failed.
void Tap(Platform::HeadlessHarness& h, const std::string& path) {
    if (auto result = h.Tap(SCREENS + path); !result) throw std::runtime_error("cannot tap " + path + ": " + result.reason);
}
void Type(Platform::HeadlessHarness& h, const std::string& path, const std::string& text) {
    if (auto result = h.Type(SCREENS + path, text); !result) throw std::runtime_error("cannot type in " + path + ": " + result.reason);
}
// Lets typing, fades and toasts settle (a few seconds of game time).
void Settle(Platform::HeadlessHarness& h, double seconds = 1.5) { h.Advance(seconds); }

// The stops form one continuous game: each starts on the screen the previous one left, so moving
// or removing one affects those after it. The lambdas run after this function has returned, so
// they must capture the path prefixes by value; references would dangle.
std::vector<Stop> Tour() {
    const std::string form = "CreateCharacterScreen/";
    const std::string tutorial = "IlvaneTutorialScreen/";
    const std::string hub = "NextGameScreen/";
    return {
        {"01-create", [](auto& h) { Settle(h); }},
        {"02-create-refused",
         [=](auto& h) {
             // Submits a one-letter name. The form has to stay open afterwards, as the next stop
             // types into the same fields.
             Tap(h, form + "NextPortrait");
             Tap(h, form + "Genders/Male");
             Type(h, form + "Form/CharacterName/Field", "A");
             Tap(h, form + "Validate");
             Settle(h, 0.6);
         }},
        {"03-create-filled",
         [=](auto& h) {
             // The longer wait comes first, so what the refused attempt put on screen has time to
             // go before the form is filled. The player's name holds bold tags, so the picture
             // shows how the screen treats markup in typed text.
             Settle(h, 4);
             Type(h, form + "Form/CharacterName/Field", "ldwyn");
             Type(h, form + "Form/HumanName/Field", "Robin <b>GUILD</b>");
             Type(h, form + "Form/GuildName/Field", "Keepers of the Far North");
             Settle(h, 0.3);
         }},
        {"04-tutorial",
         [=](auto& h) {
             // This time the form must be accepted: the next stop taps inside the tutorial screen.
             Tap(h, form + "Validate");
             Settle(h);
         }},
        {"05-tutorial-step1",
         [=](auto& h) {
             Tap(h, tutorial + "Candidate/Cell");
             Settle(h, 6);
         }},
        {"06-hub-step5",
         [=](auto& h) {
             // Every tap is followed by its own wait, so the dialog can move on before Next is
             // tapped again. After the third, the hub must be up, since later stops use its paths.
             for (int i = 0; i < 3; ++i) {
                 Tap(h, tutorial + "TutorialDialog/Panel/Next");
                 Settle(h, 6);
             }
         }},
        {"07-hub-step6",
         [=](auto& h) {
             Tap(h, hub + "TutorialDialog/Panel/Next");
             Settle(h, 5);
         }},
        {"08-hub",
         [=](auto& h) {
             Tap(h, hub + "TutorialDialog/Panel/Next"); // a screen's step: the button only hides it
             Settle(h, 1);
         }},
        {"09-day-picker",
         [=](auto& h) {
             Tap(h, hub + "PlayArea/Play");
             Settle(h, 1);
         }},
        {"10-training",
         [=](auto& h) {
             Tap(h, hub + "DayActionPicker/Panel/List/Content/Training");
             Settle(h, 1);
         }},
        {"11-trained",
         [=](auto& h) {
             // Needs the choice picker that the Training tap of the previous stop opened.
             Tap(h, hub + "TrainingChoicePicker/Panel/List/Powers");
             Settle(h, 1);
         }},
        {"12-region-picker",
         [=](auto& h) {
             Settle(h, 4);
             // A tutorial dialog may or may not be up at this point. It is dismissed only if found
             // and active, so the stop works either way and Play is tapped with the dialog out of
             // the way.
             if (auto* panel = h.Find(std::string(SCREENS) + hub + "TutorialDialog/Panel"); panel && panel->ActiveSelf()) {
                 Tap(h, hub + "TutorialDialog/Panel/Next");
                 Settle(h, 1);
             }
             Tap(h, hub + "PlayArea/Play");
             Settle(h, 1);
             Tap(h, hub + "DayActionPicker/Panel/List/Content/SecondaryQuests");
             Settle(h, 1);
         }},
        {"13-dungeon-day",
         [=](auto& h) {
             // The previous stop left the region picker open for its picture; it is closed before
             // the hub is used again.
             Tap(h, hub + "RegionPickerPopup/Panel/Close");
             Settle(h, 4);
             if (auto* panel = h.Find(std::string(SCREENS) + hub + "TutorialDialog/Panel"); panel && panel->ActiveSelf()) {
                 Tap(h, hub + "TutorialDialog/Panel/Next");
                 Settle(h, 1);
             }
             // Sets the week day directly instead of playing the days up to it. This must come
             // before the tap on Play, which acts on the current day.
             auto season = Guild::GuildEngine::Instance().GetSeason();
             season->CurrentWeekDay = Guild::GuildSeason::DUNGEON_DAY;
             Tap(h, hub + "PlayArea/Play");
             Settle(h, 1);
         }},
    };
}

} // namespace

int main(int argc, char** argv) {
    Platform::InstallCli();
    GuildApp::InstallApp();
    Platform::InstallPainter();
    Platform::Cli::Parser parser("screen-tour", "Plays the game's first screens headlessly and writes a PNG of each");
    auto& cli = parser.Root();
    std::string out;
    int width = 540;
    int height = 960;
    uint64_t seed = 20240611;
    cli.Text("--out", out, "folder for the pictures").Required();
    cli.Number("--width", width, 1, 8192, "picture width");
    cli.Number("--height", height, 1, 8192, "picture height");
    cli.Seed(seed, "seed of the random source");
    if (auto code = parser.Parse(argc, argv)) return *code;

    // The error code overload reports failure without throwing, and a folder that already exists
    // is no error. The folder, the fonts and the paint target are all checked before the game is
    // loaded.
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::cerr << "screen-tour: cannot create " << out << ": " << ec.message() << "\n";
        return 1;
    }
    Platform::TextEngine text;
    if (!text.HasFonts()) {
        std::cerr << "screen-tour: " << text.Error() << "\n";
        return 1;
    }
    Platform::SpriteStore sprites;
    std::string error;
    auto target = Platform::OffscreenTarget::Create(width, height, text, sprites, error);
    if (!target) {
        std::cerr << "screen-tour: " << error << "\n";
        return 1;
    }
    Platform::FontTextMetrics metrics(text);
    // Installs a pointer to a local object for the whole program, so it has to be cleared before
    // metrics goes out of scope. The early returns all come before this line.
    Platform::SetTextMetrics(&metrics);
    int failures = 0;
    {
        // The order in this block matters. Save folder, seed and clock are in place before the
        // scene loads, so the game starts with them; on leaving, the harness is destroyed first
        // and the save folder last, while the text metrics are still installed.
        VexoEngine20::ScopedSaveRoot save("screen-tour");
        Platform::RandomSource::Seed(seed);
        Platform::FakeClock clock;
        Platform::ScopedClock scopedClock(clock);
        Platform::HeadlessHarness h;
        h.Load(GAME_SCENE);
        for (const auto& stop : Tour()) {
            try {
                stop.action(h);
            } catch (const std::exception& e) {
                // A failed stop gets no picture, but the tour goes on. Stops that depend on it may
                // then fail as well, so the first message is the one to look at.
                std::cerr << "screen-tour: " << stop.name << ": " << e.what() << "\n";
                ++failures;
                continue;
            }
            // Painting takes two steps: the scene records its drawing into a fresh list, then the
            // target draws that list. The target is reused for every stop.
            Platform::DrawList list;
            h.GetScene().Paint(list);
            target->Paint(list);
            const std::string file = (fs::path(out) / (stop.name + ".png")).string();
            if (!target->WritePng(file, error)) {
                std::cerr << "screen-tour: " << error << "\n";
                ++failures;
                continue;
            }
            std::cout << "screen-tour: " << file << "\n";
        }
        // Pending saves must finish while their folder still exists, as the end of this block
        // removes it.
        Guild::GuildEngine::Instance().WaitForSaves();
    }
    Platform::SetTextMetrics(nullptr);
    return failures ? 1 : 0;
}
