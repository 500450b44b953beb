// guild: the guild game in its window (540x960, the phone's shape). Mouse = tap, Escape = back.
//   guild [--save DIR] [--seed S] [--fake-clock] [--data DIR] [--software]
//   guild --screenshot FILE [--frames N] ...   paints N frames, writes the last as a PNG, exits
//   guild --gallery DIR [--seed S]             a PNG of every screen, on a game of its own
//   guild --rosters                            with no display: the season, then every guild's members
// DIR is the host data folder (default: $XDG_DATA_HOME/vexo-guild, else ~/.local/share/vexo-guild);
// a played game's development log goes to DIR/guild.log.
// With no display the game says so in one line and plays a headless season instead (guild-sim).
// Exit codes: 0 done, 1 the window, the first screen or the save failed, 2 bad arguments.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Gallery.h"
#include "app/Install.h"
#include "app/shell/GuildEngineHost.h"
#include "app/shell/ScreenManager.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/SaveManager.h"
#include "guild/engine/GuildEngine.h"
#include "platform/cli/CommandLine.h"
#include "platform/cli/Install.h"
#include "platform/painter/FontTextMetrics.h"
#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Clock.h"
#include "platform/system/FileSizeSignal.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"
#include "platform/window/Install.h"
#include "platform/window/SceneAppLoop.h"
#include "platform/window/Window.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_BAD_ARGUMENTS = Platform::Cli::EXIT_USAGE;
constexpr const char START_SCENE[] = "Prefabs/Scenes/GameScene";
constexpr const char LOG_FILE[] = "guild.log";

fs::path DefaultSaveFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "vexo-guild";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "vexo-guild";
    return fs::current_path() / "vexo-guild-save";
}

// The game's scene, made once the window is up (so a run without a display touches no save).
class GuildLoop final : public Platform::SceneAppLoop {
public:
    void Started(Platform::ILoopHost& h) override {
        SceneAppLoop::Started(h);
        host = &h;
        try {
            GetScene().Instantiate(START_SCENE);
        } catch (const std::exception& e) {
            error = e.what();
            h.Quit();
        }
    }
    // The notice of a save folder in use ends the program when the player closes it.
    void Frame(double dt, const Platform::InputEvents& input) override {
        SceneAppLoop::Frame(dt, input);
        if (GuildApp::GuildEngineHost::QuitRequested()) host->Quit();
    }
    // The screen on top of the stack, when the first one could be shown.
    bool ShowsAScreen() {
        auto* screens = GetScene().Root().GetComponentInChildren<GuildApp::ScreenManager>(true);
        return screens && screens->CurrentScreen();
    }
    std::string error;

private:
    Platform::ILoopHost* host = nullptr;
};

// Runs a program next to this one with an argument vector (no shell) and waits for it. Its
// stdout is ours; of its stderr, its own lines ("guild-sim: ...": errors and warnings) reach the
// player and the development log goes to `logFile` (dropped when empty).
int RunSibling(const std::string& program, std::vector<std::string> args, const fs::path& logFile) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    fs::path path = ec ? fs::path(program) : self.parent_path() / program;
    args.insert(args.begin(), path.string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int errors[2];
    if (::pipe2(errors, O_CLOEXEC) != 0) {
        std::cerr << "guild: cannot start " << path.string() << ": " << std::strerror(errno) << "\n";
        return EXIT_FAILED;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, errors[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ::close(errors[1]);
    if (spawned != 0) {
        ::close(errors[0]);
        std::cerr << "guild: cannot start " << path.string() << ": " << std::strerror(spawned) << "\n";
        return EXIT_FAILED;
    }
    std::ofstream log;
    if (!logFile.empty()) log.open(logFile, std::ios::app);
    const std::string own = program + ": ";
    std::string line;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(errors[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            line += buffer[i];
            if (buffer[i] != '\n') continue;
            if (line.rfind(own, 0) == 0) std::cerr << line << std::flush;
            else if (log) log << line;
            line.clear();
        }
    }
    if (!line.empty()) (line.rfind(own, 0) == 0 ? std::cerr : log) << line << "\n";
    ::close(errors[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0) {
        std::cerr << "guild: lost track of " << program << ": " << std::strerror(errno) << "\n";
        return EXIT_FAILED;
    }
    if (WIFSIGNALED(status)) {
        std::cerr << "guild: " << program << " was stopped by signal " << WTERMSIG(status) << "\n";
        return EXIT_FAILED;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILED;
}

int PlayHeadless(const std::optional<std::string>& save, const std::optional<uint64_t>& seed, bool rosters) {
    fs::path folder = save ? fs::path(*save) : fs::temp_directory_path() / ("vexo-guild-headless-" + std::to_string(::getpid()));
    std::vector<std::string> season{"season", "--save", folder.string(), "--fake-clock"};
    if (seed) season.insert(season.end(), {"--seed", std::to_string(*seed)});
    // As in the window, the development log goes to the save folder.
    std::error_code ec;
    if (save) fs::create_directories(folder, ec); // the season reports a folder it cannot make
    const fs::path log = save ? folder / LOG_FILE : fs::path();
    int code = RunSibling("guild-sim", season, log);
    if (code == 0 && rosters) code = RunSibling("guild-sim", {"show", "--save", folder.string()}, log);
    if (!save) {
        fs::remove_all(folder, ec);
    }
    return code;
}

} // namespace

int main(int argc, char** argv) {
    // However main returns, the save folder is left at rest: no temporary files in it.
    VexoEngine20::SaveManager::ClosesOnExit closeSaves;
    Platform::InstallCli();
    GuildApp::InstallApp();
    Platform::InstallWindow();
    Platform::IgnoreFileSizeSignal();

    Platform::Cli::Parser parser("guild", "The guild game: mouse = tap, Escape = back");
    auto& cli = parser.Root();
    std::optional<std::string> saveDir;
    std::optional<uint64_t> seed;
    std::string dataDir;
    bool fakeClock = false;
    Platform::WindowOptions options;
    options.frames = 30;
    cli.Text("--save", saveDir, "host data folder of the save (default: " + DefaultSaveFolder().string() + ")");
    cli.Seed(seed);
    cli.Flag("--fake-clock", fakeClock, "a clock fixed at 2026-01-01, for runs and pictures that repeat exactly");
    cli.Text("--data", dataDir, "resources folder (default: the game's data)");
    cli.Text("--screenshot", options.screenshotPath, "paint the first screen, write it as a PNG and exit");
    cli.Number("--frames", options.frames, 1, 100000, "frames to run before the screenshot");
    cli.Flag("--software", options.softwareRenderer, "use SDL's software renderer");
    std::string galleryDir;
    cli.Text("--gallery", galleryDir, "write a PNG of every screen into this folder and exit (a game of its own)");
    bool rosters = false;
    cli.Flag("--rosters", rosters, "with no display: after the season, print every guild with its members");
    if (auto code = parser.Parse(argc, argv)) return *code;

    if (!dataDir.empty()) {
        if (!fs::is_directory(dataDir)) {
            std::cerr << "guild: --data: not a data folder: " << dataDir << "\n";
            return EXIT_BAD_ARGUMENTS;
        }
        Platform::Resources::SetRoot(dataDir);
    }
    if (!galleryDir.empty()) {
        Platform::TextEngine text;
        Platform::SpriteStore sprites;
        Platform::FontTextMetrics metrics(text);
        Platform::SetTextMetrics(&metrics);
        GuildGame::GalleryOptions gallery;
        gallery.Folder = galleryDir;
        gallery.Seed = seed;
        const int code = GuildGame::RunGallery(gallery, text, sprites);
        Platform::SetTextMetrics(nullptr);
        return code;
    }
    const fs::path save = saveDir ? fs::path(*saveDir) : DefaultSaveFolder();
    std::error_code ec;
    fs::create_directories(save, ec);
    if (ec) {
        std::cerr << "guild: cannot create the save folder " << save.string() << ": " << ec.message() << "\n";
        return EXIT_FAILED;
    }
    VexoEngine20::SaveManager::SetHostDataFolder(save);
    if (seed) Platform::RandomSource::Seed(*seed);
    else Platform::RandomSource::SeedFromOs();
    std::optional<Platform::FakeClock> clock;
    std::optional<Platform::ScopedClock> scopedClock;
    if (fakeClock) {
        clock.emplace();
        scopedClock.emplace(*clock);
    }

    options.title = "Vexo Guild";
    Platform::TextEngine text;
    Platform::SpriteStore sprites;
    Platform::FontTextMetrics metrics(text);
    Platform::SetTextMetrics(&metrics);
    // The development lines of a played game go to a file in the save folder, not the terminal,
    // and an exception's line is not copied to the console beside them.
    VexoEngine20::Logger::SetConsoleEcho(false);
    std::optional<Platform::ScopedFileLog> log;
    if (options.screenshotPath.empty()) log.emplace((save / LOG_FILE).string());
    GuildLoop game;
    Platform::WindowRun run = Platform::Window::Run(game, text, sprites, options);
    log.reset();
    const bool shown = game.ShowsAScreen();
    try {
        if (Guild::GuildEngine::Instance().IsAwake()) Guild::GuildEngine::Instance().WaitForSaves();
    } catch (const std::exception& e) {
        std::cerr << "guild: a save could not be written: " << e.what() << "\n";
        run.result = Platform::WindowResult::Failed;
    }

    if (run.result == Platform::WindowResult::NoDisplay && options.screenshotPath.empty()) {
        Platform::SetTextMetrics(nullptr);
        std::cout << "guild: " << run.message << "; playing a headless season instead" << std::endl;
        return PlayHeadless(saveDir, seed, rosters);
    }
    Platform::SetTextMetrics(nullptr);
    if (!game.error.empty()) {
        std::cerr << "guild: the game's scene cannot be made: " << game.error << "\n";
        return EXIT_FAILED;
    }
    if (!GuildApp::GuildEngineHost::Refusal().empty()) {
        std::cerr << "guild: " << GuildApp::GuildEngineHost::Refusal() << "\n";
        return EXIT_FAILED;
    }
    if (!run.message.empty()) std::cerr << "guild: " << run.message << "\n";
    if (run.result == Platform::WindowResult::Screenshot) {
        if (!shown) {
            std::cerr << "guild: the first screen could not be shown (see the log above)\n";
            return EXIT_FAILED;
        }
        std::cout << "guild: " << options.screenshotPath << " written after " << run.frames << " frames (" << run.driver
                  << ", " << run.renderer << ")\n";
    }
    return run.ExitCode();
}
