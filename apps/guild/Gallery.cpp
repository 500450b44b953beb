/*
 * Runs the game without a window and paints its screens into PNG files. RunGallery sets up a
 * throwaway save folder, the random seed and the clock, and then a Gallery drives the app loop
 * frame by frame. Its Run pictures the first screen, creates a character, and goes through the
 * list from GalleryShots, where each entry names a screen, its arguments and an optional step that
 * brings it to the state to picture. All shots share one game, so what one changes stays for the
 * next.
 */
#include "Gallery.h"

#include "GalleryShots.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/items/InventoryScreen.h"
#include "app/screens/items/MerchantScreen.h"
#include "app/shell/NavigationArgs.h"
#include "app/shell/ScreenManager.h"
#include "app/toasts/ToastService.h"
#include "engine/core/persistence/SaveManager.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/painter/Painter.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/window/SceneAppLoop.h"

namespace GuildGame {

namespace fs = std::filesystem;

namespace {

// Used when the options carry no seed, so that two plain runs draw the same random numbers.
constexpr uint64_t DEFAULT_SEED = 20261229;
constexpr int FRAMES_PER_SCREEN = 45; // fades and typed texts have settled by then
constexpr int MAX_TOAST_WAITS = 120;  // half seconds: a queue of toasts has gone by then
constexpr double FRAME_SECONDS = 1.0 / 60;

class Gallery {
public:
    // Creation may leave target null with the reason in error. A constructor has no return value
    // to report that with, so Run checks it before doing anything else.
    Gallery(const GalleryOptions& o, Platform::TextEngine& text, Platform::SpriteStore& sprites) : options(o) {
        target = Platform::OffscreenTarget::Create(o.Width, o.Height, text, sprites, error);
    }

    // The first picture is taken before a character exists. The shots come after CreateCharacter
    // because their argument functions read the team and human stored in game.
    int Run() {
        if (!target) {
            std::cerr << "guild: cannot paint the gallery: " << error << "\n";
            return 1;
        }
        std::error_code ec;
        fs::create_directories(options.Folder, ec);
        if (ec) {
            std::cerr << "guild: cannot create " << options.Folder << ": " << ec.message() << "\n";
            return 1;
        }
        app.GetScene().Instantiate("Prefabs/Scenes/GameScene");
        Settle();
        auto* screens = app.GetScene().Root().GetComponentInChildren<GuildApp::ScreenManager>(true);
        if (!screens || !screens->CurrentScreen()) {
            std::cerr << "guild: the first screen could not be shown\n";
            return 1;
        }
        Write("create");

        auto& engine = Guild::GuildEngine::Instance();
        engine.CreateCharacter("Aldwyn", "Robin", "The Lantern Keepers", 2, 1);
        GalleryGame game;
        game.team = engine.GetSeason()->GetTeamById<Guild::GuildTeam>(engine.GetPlayerProfile()->CoachTeamId);
        game.human = game.team->GetHumanById(engine.GetPlayerProfile()->CoachHumanId);
        // Something in the chest to show: a rare blade, a cloak, a staff.
        for (const char* kind : {"WSWD004", "AWLF001", "WSTF003", "ACHN001"}) game.team->AcquireNewItem(kind);
        engine.SaveSeason();

        for (const auto& shot : GalleryShots()) {
            try {
                // The argument function runs just before the screen loads, so it can also change
                // the game the screen is about to show.
                auto& screen = screens->LoadScreen(shot.path, shot.args ? shot.args(game) : nullptr, false);
                Settle();
                // A prepare step that returns false is turned into an exception, so it is reported
                // and counted in the same catch as a screen that fails to load, and the loop goes
                // on to the next shot.
                if (shot.prepare && !shot.prepare(screen, [this](double seconds) { Advance(seconds); }))
                    throw std::runtime_error("it did not reach the state to picture");
                Write(shot.file);
                screens->GoBack(false, nullptr);
                Frame();
                WaitOutToasts(); // each picture starts clean: no toast of the one before

            } catch (const std::exception& e) {
                std::cerr << "guild: the screen " << shot.path << " could not be shown: " << e.what() << "\n";
                ++failures;
            }
        }
        // Saves must be finished before Run returns, because RunGallery then deletes the folder
        // they are written to.
        engine.WaitForSaves();
        std::cout << "guild: " << written << " pictures in " << options.Folder << "\n";
        return failures ? 1 : 0;
    }

private:
    void Frame() {
        app.Frame(FRAME_SECONDS, {});
    }
    void Advance(double seconds) {
        // Runs whole frames until the time is covered, so a part of a frame counts as a full one:
        // 0.04 seconds takes three frames of 1/60.
        for (double t = 0; t < seconds; t += FRAME_SECONDS) Frame();
    }
    // 45 frames of 1/60 second give a screen 0.75 seconds of game time.
    void Settle() {
        for (int i = 0; i < FRAMES_PER_SCREEN; ++i) Frame();
    }
    void WaitOutToasts() {
        auto& toasts = GuildApp::ToastService::Instance(app.GetScene());
        for (int i = 0; i < MAX_TOAST_WAITS && (toasts.IsDisplayingSomething() || toasts.QueuedCount() > 0); ++i) Advance(0.5);
    }
    void Write(const std::string& name) {
        Platform::DrawList list;
        app.Paint(list);
        target->Paint(list, Platform::Scene::REFERENCE_CANVAS, app.Background());
        const std::string file = (fs::path(options.Folder) / (name + ".png")).string();
        // A failed write is counted but does not throw, so the remaining pictures are still
        // attempted and Run ends with code 1.
        if (!target->WritePng(file, error)) {
            std::cerr << "guild: cannot write " << file << ": " << error << "\n";
            ++failures;
            return;
        }
        ++written;
    }

    GalleryOptions options;
    std::string error;
    std::unique_ptr<Platform::OffscreenTarget> target;
    Platform::SceneAppLoop app;
    int written = 0;
    int failures = 0;
};

} // namespace

// The process id in the folder name keeps two galleries running at once apart. The folder is
// emptied first, and the save manager is pointed at it before the Gallery and its app loop are
// built. The Gallery is a temporary, gone before the folder is removed. That last removal takes an
// error code, so a failed cleanup does not change the result.
int RunGallery(const GalleryOptions& options, Platform::TextEngine& text, Platform::SpriteStore& sprites) {
    // A game of its own: a temporary save folder, a fixed seed and a fixed clock.
    const fs::path save = fs::temp_directory_path() / ("vexo-guild-gallery-" + std::to_string(::getpid()));
    fs::remove_all(save);
    VexoEngine20::SaveManager::SetHostDataFolder(save);
    Platform::RandomSource::Seed(options.Seed.value_or(DEFAULT_SEED));
    Platform::FakeClock clock;
    Platform::ScopedClock scoped(clock);
    int code = Gallery(options, text, sprites).Run();
    std::error_code ec;
    fs::remove_all(save, ec);
    return code;
}

} // namespace GuildGame
