#include "engine/core/persistence/DataSaver.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveWorker.h"
#include "platform/serialization/Nrbf.h"
#include "platform/system/Log.h"

namespace VexoEngine20 {

bool DataSaver::IsEmptyValue(const void* data, const Platform::TypeDesc& desc) {
    if (data == nullptr) return true;
    switch (desc.kind) {
    case Platform::FieldKind::Object: return static_cast<const Platform::ObjectDesc&>(desc).Get(data) == nullptr;
    case Platform::FieldKind::Optional: return !static_cast<const Platform::OptionalDesc&>(desc).Has(data);
    default: return false;
    }
}

void DataSaver::Init() { SaveManager::Init(); }

void DataSaver::Save(const std::string& key, const void* data, const Platform::TypeDesc& desc, bool /*useGameId*/) {
    if (IsEmptyValue(data, desc))
        SaveManager::Delete(key, SAVE_FOLDER);
    else
        SaveManager::Save(data, desc, key, SAVE_FOLDER);
}

std::shared_future<void> DataSaver::SaveAsync(const std::string& key, const void* data, const Platform::TypeDesc& desc,
                                              bool /*useGameId*/) {
    SaveManager::CheckName(key, "key");
    if (IsEmptyValue(data, desc)) return SaveWorker::Run([key] { SaveManager::Delete(key, SAVE_FOLDER); });

    // Serialised here, so the caller may change the record as soon as this returns.
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    try {
        bytes = std::make_shared<const std::vector<uint8_t>>(Platform::Nrbf::WriteValue(data, desc));
    } catch (const std::exception& e) {
        Logger::LogException(e); // a record that cannot be written fails the same way twice
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
    return SaveWorker::Run([key, bytes] {
        try {
            SaveManager::SaveBytes(*bytes, key, SAVE_FOLDER);
        } catch (const std::exception& e) {
            Logger::LogException(e);
            SaveManager::SaveBytes(*bytes, key, SAVE_FOLDER); // a second failure faults the task
        }
    });
}

void DataSaver::Delete(const std::string& key, bool /*useGameId*/) { SaveManager::Delete(key, SAVE_FOLDER); }

bool DataSaver::Load(const std::string& key, void* value, const Platform::TypeDesc& desc, bool /*useGameId*/) {
    return SaveManager::Load(key, SAVE_FOLDER, value, desc);
}

LoadOutcome DataSaver::LoadOrKeepAside(const std::string& key, void* value, const Platform::TypeDesc& desc,
                                       bool /*useGameId*/) {
    return SaveManager::LoadOrKeepAside(key, SAVE_FOLDER, value, desc);
}

void DataSaver::DeleteAll() { SaveManager::DeleteAll(SAVE_FOLDER); }

void DataSaver::SetCurrentGameId(const std::string& gameId) { currentGameId = gameId; }

std::string DataSaver::GetCurrentGameId() const { return currentGameId; }

void DataSaver::CopySaveFolder() { SaveManager::CopyFolder(SAVE_FOLDER, BackupFolderName(), true); }

void DataSaver::RestoreSaveFolder() { SaveManager::RestoreFolder(BackupFolderName(), SAVE_FOLDER); }

void DataSaver::DeleteAllGameDays() {
    // The seasons delete their game days one by one before this; it only sweeps what a crash or
    // an older season left behind, and never fails.
    try {
        SaveManager::DeleteAllWithPrefix(GAMEDAY_PREFIX, SAVE_FOLDER);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace VexoEngine20
