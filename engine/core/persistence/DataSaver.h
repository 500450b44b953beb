#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/IDataSaver.h"

namespace VexoEngine20 {

// The application's saver: every key is one file of the folder "Save" under the save root.
// The game-id flag never changes the file a key names.
//
// Writes that can wait go through one table of pending values per process (every DataSaver
// shares it, as they share the folder): the newest value of a key asked for by a batch or by
// SaveAsync stays there until the worker has written it, so Load always sees the newest value
// asked for, written or not. Everything handed over and not yet started is one save of the file
// store (SaveManager::SaveKeys): its keys land together or not at all, each key once, with its
// newest value. A synchronous Save takes what waits along into its own save, so a key never lands
// before the day it was handed over with; when that save fails, what waited goes back to the
// worker as it was. The values of a save that failed on the worker (reported at the next batch's
// end) are not written on their own and loads do not see them, but the next save takes them
// along, so a failed day's keys never land apart from the day after; Init, DeleteAll and
// RestoreSaveFolder drop them.
class DataSaver : public IDataSaver {
public:
    static constexpr const char SAVE_FOLDER[] = "Save";
    static constexpr const char BACKUP_SUFFIX[] = "_bck";
    // Leftover game days are swept by this prefix.
    static constexpr const char GAMEDAY_PREFIX[] = "PREFS_GAMEDAY";

    using IDataSaver::Load;
    using IDataSaver::Save;
    using IDataSaver::SaveAsync;

    void Save(const std::string& key, const void* data, const Platform::TypeDesc& desc, bool useGameId) override;
    std::shared_future<void> SaveAsync(const std::string& key, const void* data, const Platform::TypeDesc& desc,
                                       bool useGameId) override;
    // Waits for the pending writes first: they belong to the folder it was pointed at.
    void Init() override;
    void Delete(const std::string& key, bool useGameId) override;
    bool Load(const std::string& key, void* value, const Platform::TypeDesc& desc, bool useGameId) override;
    LoadOutcome LoadOrKeepAside(const std::string& key, void* value, const Platform::TypeDesc& desc,
                                bool useGameId) override;
    // The folder operations below first let every pending write land, as if it had been made at once.
    void DeleteAll() override;
    void SetCurrentGameId(const std::string& gameId) override;
    std::string GetCurrentGameId() const override;
    void RestoreSaveFolder() override;
    void DeleteAllGameDays() override;

    void BeginBatch() override;
    void EndBatch() override;
    void Flush() override;
    bool IsBatchOpenOnThisThread() const override;
    void WaitForWrites() override;
    void SaveAtBatchEnd(const std::string& key, std::function<void()> save) override;
    void ReportFailedWrites() override;
    uint64_t BatchesEnded() const override;
    uint64_t BatchesOnDisk() const override;

    // Copies "Save" into "Save_bck", sub-folders included.
    void CopySaveFolder();

    static std::string BackupFolderName() { return std::string(SAVE_FOLDER) + BACKUP_SUFFIX; }
    // A null record or an optional without a value: saving it deletes the key.
    static bool IsEmptyValue(const void* data, const Platform::TypeDesc& desc);

    // Test and benchmark seam: told of every key file written (its size) or deleted (nullopt),
    // on the thread that did it. Empty: nobody is told.
    using StoreObserver = std::function<void(const std::string& key, std::optional<size_t> writtenBytes)>;
    static void SetStoreObserverForTests(StoreObserver observer);

private:
    std::string currentGameId;
};

} // namespace VexoEngine20
