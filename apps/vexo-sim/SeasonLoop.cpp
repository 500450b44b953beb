/*
 * Drives a season turn by turn through caller-supplied callbacks, and decides where its saves go:
 * the folder given, or a scratch one when the path is empty. Open returns an error message on
 * failure and nullopt on success. While a Listening exists, save notices reach stderr as warnings.
 */
#include "SeasonLoop.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "SimCommands.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveNotices.h"

namespace VexoSim {

using namespace VexoEngine20;
namespace fs = std::filesystem;

SeasonSaveFolder::Listening::Listening() {
    SaveNotices::SetListener([](const KeptAsideFile& notice) {
        std::fprintf(stderr, "vexo-sim: warning: %s\n", SaveNotices::Describe(notice).c_str());
    });
}

SeasonSaveFolder::Listening::~Listening() { SaveNotices::SetListener(nullptr); }

std::optional<std::string> SeasonSaveFolder::Open(const std::string& saveDir, const std::string& scratchName) {
    std::error_code ec;
    if (saveDir.empty()) {
        const bool ramDisk = fs::is_directory("/dev/shm", ec);
        scratch.emplace(scratchName, ramDisk ? std::optional<fs::path>("/dev/shm") : std::nullopt);
        return std::nullopt;
    }
    fs::create_directories(saveDir, ec);
    if (ec) return "cannot create the save folder " + saveDir + ": " + ec.message();
    SaveManager::SetHostDataFolder(fs::path(saveDir));
    return std::nullopt;
}

SeasonLoopEnd RunSeasonLoop(const SeasonLoopSteps& s) {
    SeasonLoopEnd end;
    int& days = end.days;
    try {
        for (;;) {
            // Zero means no limit. Only Day steps count, so with maxDays 2 the loop stops before a
            // third day's beginTurn.
            if (s.maxDays != 0 && days >= s.maxDays) {
                if (s.outOfDays) s.outOfDays();
                break;
            }
            if (s.beginTurn) s.beginTurn();
            LoopStep step;
            const auto offseason = [&] { return s.isOffseason && s.isOffseason(); };
            // offseasonFirst decides which check wins when the season is complete and the
            // offseason has also begun.
            if (s.offseasonFirst && offseason()) step = s.offseason();
            else if (s.isSeasonComplete()) step = s.seasonEnd();
            else if (!s.offseasonFirst && offseason()) step = s.offseason();
            else step = s.gameDay();
            // Failed skips both endTurn and drain; Done skips endTurn but still drains.
            if (step == LoopStep::Failed) {
                end.exitCode = EXIT_BAD_DATA;
                return end;
            }
            if (step == LoopStep::Done) break;
            if (step == LoopStep::Day) ++days;
            if (s.endTurn) s.endTurn();
        }
        if (s.drain) s.drain();
    } catch (const std::exception& e) {
        // An exception, even one from drain, lands here, and the days counted so far are kept.
        end.exitCode = s.failed(e);
    }
    return end;
}

} // namespace VexoSim
