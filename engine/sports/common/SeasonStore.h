#pragma once
// A sport's current season under "PREFS_SEASON" of the sport container's saver: cached in
// memory, loaded on first use, saved now or serialised now and written on the saver's worker.
// The season is the save itself: one that cannot be read is left in place and reads as none, and
// no season save replaces that file while it is there.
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

template <class Season>
class SeasonStore {
public:
    using SeasonPtr = std::shared_ptr<Season>;
    static inline const std::string PREFS_SEASON = "PREFS_SEASON";

    // What the last look into storage found.
    enum class SeasonLoad { Loaded, Missing, Unreadable };

    static std::filesystem::path SeasonFile() {
        return std::filesystem::path(SaveManager::GetSavePath(DataSaver::SAVE_FOLDER)) / (PREFS_SEASON + SaveManager::FILE_EXTENSION);
    }

    // The cached season, else the stored one (cached); none when nothing readable is stored, and
    // the next call looks again.
    SeasonPtr Get(IDataSaver& saver) {
        if (season) return season;
        auto loaded = saver.Load<SeasonPtr>(PREFS_SEASON, true);
        if (loaded) {
            season = std::move(loaded);
            lastLoad = SeasonLoad::Loaded;
        } else {
            lastLoad = FileExists() ? SeasonLoad::Unreadable : SeasonLoad::Missing;
        }
        return season;
    }
    SeasonLoad LastLoad() const { return lastLoad; }
    const SeasonPtr& Cached() const { return season; }

    // Caches the season and saves it now, then, when asked, its game days. The saver's failure
    // reaches the caller, and so does an unreadable stored season (nothing saved).
    void Save(IDataSaver& saver, const SeasonPtr& toSave, bool saveGameDays) {
        // Saving no season would delete the stored one.
        if (!toSave) throw std::invalid_argument("no season to save");
        RefuseOverUnreadable();
        season = toSave;
        saver.Save(PREFS_SEASON, season, true);
        if (saveGameDays) season->SaveGamedays();
    }

    // The same, serialised now on the caller's thread: the season may change as soon as this
    // returns. The future carries the failure.
    std::shared_future<void> SaveAsync(IDataSaver& saver, bool saveGameDays) {
        try {
            auto toSave = Get(saver);
            if (!toSave) throw std::invalid_argument("no season to save");
            RefuseOverUnreadable();
            if (saveGameDays) {
                SaveBatch days(DataContainer::Instance().DataSaver); // the days' saver
                toSave->SaveGamedays();
                days.Commit();
            }
            return saver.SaveAsync(PREFS_SEASON, toSave, true);
        } catch (...) {
            std::promise<void> failed;
            failed.set_exception(std::current_exception());
            return failed.get_future().share();
        }
    }

    // Replaces the cached season without saving it.
    void Set(SeasonPtr newSeason) { season = std::move(newSeason); }
    void Reset() {
        season.reset();
        lastLoad = SeasonLoad::Missing;
    }

private:
    static bool FileExists() {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(SeasonFile(), ec));
    }
    void RefuseOverUnreadable() const {
        // Once that file is gone (deleted by the user, or the folder cleared) a new season may be saved.
        if (lastLoad == SeasonLoad::Unreadable && FileExists())
            throw std::runtime_error("the saved season cannot be read (" + SeasonFile().string() + "); it is kept and nothing was saved");
    }

    SeasonPtr season;
    SeasonLoad lastLoad = SeasonLoad::Missing;
};

} // namespace VexoEngine20
