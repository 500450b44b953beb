#pragma once
#include <string>

#include "engine/core/IDataSaver.h"

namespace VexoEngine20 {

// The application's saver: every key is one file of the folder "Save" under the save root.
// The game-id flag never changes the file a key names.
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
    void Init() override;
    void Delete(const std::string& key, bool useGameId) override;
    bool Load(const std::string& key, void* value, const Platform::TypeDesc& desc, bool useGameId) override;
    LoadOutcome LoadOrKeepAside(const std::string& key, void* value, const Platform::TypeDesc& desc,
                                bool useGameId) override;
    void DeleteAll() override;
    void SetCurrentGameId(const std::string& gameId) override;
    std::string GetCurrentGameId() const override;
    void RestoreSaveFolder() override;
    void DeleteAllGameDays() override;

    // Copies "Save" into "Save_bck", sub-folders included.
    void CopySaveFolder();

    static std::string BackupFolderName() { return std::string(SAVE_FOLDER) + BACKUP_SUFFIX; }
    // A null record or an optional without a value: saving it deletes the key.
    static bool IsEmptyValue(const void* data, const Platform::TypeDesc& desc);

private:
    std::string currentGameId;
};

} // namespace VexoEngine20
