#pragma once
// A sport's season under "PREFS_SEASON" of its store's saver: the cached season, loaded on first
// use, and its saves. The season is the save itself, so one that cannot be read is never replaced:
// it reads as none (the last load says Unreadable, not Missing) and every save refuses while that
// file is there. An asynchronous save serialises on the caller's thread (the days too, in one
// batch of the engine's saver) and only writes on the worker.
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveManager.h"

namespace VexoEngine20 {

// What the last look into storage for the season found.
enum class SeasonLoad { Loaded, Missing, Unreadable };

template <class SeasonT>
class SeasonStore {
public:
    // A constant, not a std::string: the stores copy it, and a template's static strings start in no
    // fixed order.
    static constexpr const char PREFS_SEASON[] = "PREFS_SEASON";

    // `owner` names the store in its errors.
    explicit SeasonStore(std::string owner) : owner(std::move(owner)) {}

    // Where the saver keeps the season's file.
    static std::filesystem::path File() {
        return std::filesystem::path(SaveManager::GetSavePath(VexoEngine20::DataSaver::SAVE_FOLDER)) /
               (std::string(PREFS_SEASON) + SaveManager::FILE_EXTENSION);
    }

    // The cached season, else the stored one (cached); none when nothing readable is stored, and
    // the next call tries again.
    std::shared_ptr<SeasonT> Get(IDataSaver& saver) {
        if (season) return season;
        auto loaded = saver.Load<std::shared_ptr<SeasonT>>(PREFS_SEASON, true);
        if (loaded) {
            season = std::move(loaded);
            lastLoad = SeasonLoad::Loaded;
        } else {
            lastLoad = FileExists() ? SeasonLoad::Unreadable : SeasonLoad::Missing;
        }
        return season;
    }
    SeasonLoad LastLoad() const { return lastLoad; }

    // Caches the season and saves it now; then, when asked, its game days. The saver's failure
    // reaches the caller; so do no season (std::invalid_argument) and a stored season that could
    // not be read (std::runtime_error), with nothing saved.
    void Save(IDataSaver& saver, const std::shared_ptr<SeasonT>& newSeason, bool saveGameDays) {
        // Saving no season would delete the stored one.
        if (!newSeason) throw std::invalid_argument(owner + "::SaveSeason: no season to save");
        RefuseOverUnreadable();
        season = newSeason;
        saver.Save(PREFS_SEASON, season, true);
        if (saveGameDays) season->SaveGamedays();
    }
    // The cached (or stored) season, serialised now and written on the saver's worker (inside the
    // caller's batch: with it, a failure reported by its commit); the future carries the failure.
    std::shared_future<void> SaveAsync(IDataSaver& saver, bool saveGameDays) {
        try {
            auto toSave = Get(saver);
            if (!toSave) throw std::invalid_argument(owner + "::SaveSeasonAsync: no season to save");
            RefuseOverUnreadable();
            if (saveGameDays) {
                SaveBatch days(DataContainer::Instance().DataSaver); // the days' saver
                toSave->SaveGamedays();
                days.Commit();
            }
            // Inside the caller's batch the season lands with the day it ends.
            return SaveAsyncWithBatch(saver, PREFS_SEASON, toSave, true);
        } catch (...) {
            std::promise<void> failed;
            failed.set_exception(std::current_exception());
            return failed.get_future().share();
        }
    }
    // Replaces the cached season without saving it.
    void Set(std::shared_ptr<SeasonT> newSeason) { season = std::move(newSeason); }
    // Forgets the cached season; storage is left as it is, and an unreadable stored season is
    // still refused a save over it.
    void Forget() { season.reset(); }
    // Back to the first-use state (tests).
    void ResetForTests() {
        season.reset();
        lastLoad = SeasonLoad::Missing;
    }

private:
    static bool FileExists() {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(File(), ec));
    }
    void RefuseOverUnreadable() const {
        // Once that file is gone (deleted by the user, or the folder cleared) a new season may be saved.
        if (lastLoad == SeasonLoad::Unreadable && FileExists())
            throw std::runtime_error("the saved season cannot be read (" + File().string() +
                                     "); it is kept and nothing was saved");
    }

    std::string owner;
    std::shared_ptr<SeasonT> season;
    SeasonLoad lastLoad = SeasonLoad::Missing;
};

} // namespace VexoEngine20
