#pragma once
// The file store: one file per key under a folder of the save root. Folder and file names are
// given relative to the root and may never leave it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/serialization/TypeDesc.h"

namespace VexoEngine20 {

class SaveManager {
public:
    static constexpr const char ROOT_SEGMENT[] = "/pelk/";
    static constexpr const char FILE_EXTENSION[] = ".binary";
    static constexpr const char TEMP_EXTENSION[] = ".tmp";
    static constexpr const char BACKUP_EXTENSION[] = ".varbk";

    // Save root = the host's private data folder + "/pelk/". The host folder is the override
    // when one is set, else $XDG_DATA_HOME, else ~/.local/share.
    static void Init();
    // Tests and drivers point the store at a folder of their own (nullopt: back to the host's).
    // Takes effect at the next Init.
    static void SetHostDataFolder(std::optional<std::filesystem::path> folder);
    static std::filesystem::path GetHostDataFolder();
    // Empty until Init.
    static std::string GetSaveRoot();
    // Root + folder name + "/".
    static std::string GetSavePath(const std::string& folderName);

    // Writes the value whole, atomically: a temporary file is written and flushed, then
    // renamed over the key's file, so a failed write leaves the previous file intact.
    // Errors reach the caller.
    static void Save(const void* saveObject, const Platform::TypeDesc& desc, const std::string& fileName,
                     const std::string& folderName);
    // Same, for a value already serialised.
    static void SaveBytes(std::span<const uint8_t> bytes, const std::string& fileName, const std::string& folderName);

    // True when a value was read into `value`. Missing folder or file: false, no log. A file
    // that cannot be read: false and one exception entry in the host log. A readable file of
    // another class than `desc` asks: Platform::InvalidCastError.
    static bool Load(const std::string& fileName, const std::string& folderName, void* value,
                     const Platform::TypeDesc& desc);

    // Missing file or folder is no error.
    static void Delete(const std::string& fileName, const std::string& folderName);
    // Every file directly in the folder; sub-folders stay.
    static void DeleteAll(const std::string& folderName);
    // Every key file of the folder whose key starts with the prefix.
    static void DeleteAllWithPrefix(const std::string& keyPrefix, const std::string& folderName);
    static void CopyFolder(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);
    // Replaces the destination folder by the source folder, which is gone afterwards.
    static void RestoreFolder(const std::string& source, const std::string& destination);

    // Throws std::invalid_argument for a name that could leave its folder: empty, ".", "..",
    // or holding '/', '\\', ".." or NUL.
    static void CheckName(const std::string& name, const char* what);

    // Test seam: the next `times` writes stop after `afterBytes` bytes of the temporary file and
    // fail as a disk error would.
    static void InjectWriteFaultsForTests(size_t afterBytes, int times);
    static void ClearWriteFaultsForTests();
    // Test seam: the next RestoreFolder fails as a disk error would, right after moving the
    // destination aside and before the source is moved in.
    static void InjectRestoreFaultForTests();
};

} // namespace VexoEngine20
