#pragma once
// The file store: one file per key under a folder of the save root. Folder and file names are
// given relative to the root and may never leave it.
//
// Names in a folder: the key file "<key>.binary", its temporary file "<key>.binary.tmp" (a write
// under way, or the spare: the version the last save replaced, written over by the next), the
// folder's manifest "keys.manifest" (SaveManifest.h) with its temporary file, and copies of
// unreadable files kept aside as "<name>.unreadable", then "<name>.unreadable-2", "-3", ...
// (<name> a key file, a temporary file or the manifest). No key
// can take a kept-aside name: every key file ends in ".binary", every temporary file in ".tmp" (a
// leftover backup of an older version in ".varbk"), and a kept-aside name ends in none of them.
// Kept-aside copies stay until the player deletes them: DeleteAll, the prefix sweep and Delete
// leave them, and RestoreFolder carries them into the restored folder. A copy never replaces
// another: when every name is taken, the load stops with an error that says so.
//
// The save root holds the lock file "lock" (SaveFolderLock.h): Init takes it, and nothing is
// written or moved in a folder of the root without it.
//
// A save of one key or of many lands whole or not at all: every key's temporary file is written
// and synced, then the manifest that lists them, then each swaps names with its key file (a delete
// unlinks): the old key file stays as the key's spare, so a save frees no inode and takes none.
// Init completes a save that a kill cut off between the swaps, from a temporary file only when
// its bytes are the manifest's (a spare's never are), and removes every other temporary file;
// releasing the root (ReleaseLock, Close) removes the spares, so a folder at rest holds none. A
// key the manifest lists loads only when its bytes are the ones listed; a folder without a
// manifest (an older version, files put there by hand) loads as before.
//
// Neither reads nor writes follow links. A key file is read only when it is a regular file (a
// link, folder, FIFO or device at its name is refused at once, never opened); a write goes into
// the file at its temporary name only when that is a regular file of this user with no other
// name, opened without creating, following or blocking; anything else there is unlinked first,
// never written through (a folder, or what else cannot be unlinked, is kept aside) and the file
// is created new. It is synced and put at the key's name by a swap, or a rename where there is no
// key file or the file system cannot swap.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/IDataSaver.h"
#include "platform/serialization/TypeDescFwd.h"

namespace VexoEngine20 {

// A save whose manifest is on disk but whose key files are not all in place: nothing it holds is
// lost, since the next start puts the keys in place from the manifest.
class SaveMadeNotPlaced : public std::system_error {
public:
    using std::system_error::system_error;
};

class SaveManager {
public:
    static constexpr const char ROOT_SEGMENT[] = "/pelk/";
    static constexpr const char FILE_EXTENSION[] = ".binary";
    static constexpr const char TEMP_EXTENSION[] = ".tmp";
    static constexpr const char BACKUP_EXTENSION[] = ".varbk";
    static constexpr const char KEPT_ASIDE_EXTENSION[] = ".unreadable";
    // The size limit of a key file unless the key has its own: far above what a key holds (a
    // ten-season guild game writes under 50 KB per key), far below what could exhaust memory.
    static constexpr size_t DEFAULT_MAX_FILE_BYTES = 16u << 20;
    // Kept-aside copies of one file: "<name>.unreadable" to "<name>.unreadable-1000".
    static constexpr int MAX_KEPT_ASIDE = 1000;

    // Save root = the host's private data folder + "/pelk/". The host folder is the override
    // when one is set, else $XDG_DATA_HOME, else ~/.local/share. Takes the root's lock for this
    // process (SaveFolderInUse when another program holds it; on a read-only disk, where nothing
    // can be written anyway, it goes on without) and completes a save cut off by a kill.
    static void Init();
    // Removes the spares of the root's folders and gives the root's lock up (a test about to
    // remove the folder).
    static void ReleaseLock(const std::string& root);
    // The program is done with its saves: pending asynchronous saves land, every spare this
    // process left is removed and the current root's lock is given up (a later save takes it
    // again). Where a spare cannot be removed (a read-only folder) it stays for the next start.
    static void Close() noexcept;
    // Held by a program's main, so that however main returns the save root is closed.
    struct ClosesOnExit {
        ClosesOnExit() = default;
        ClosesOnExit(const ClosesOnExit&) = delete;
        ClosesOnExit& operator=(const ClosesOnExit&) = delete;
        ~ClosesOnExit();
    };
    // Tests and drivers point the store at a folder of their own (nullopt: back to the host's).
    // Takes effect at the next Init.
    static void SetHostDataFolder(std::optional<std::filesystem::path> folder);
    static std::filesystem::path GetHostDataFolder();
    // The folder set by SetHostDataFolder, nullopt when none is.
    static std::optional<std::filesystem::path> GetHostDataFolderOverride();
    // Empty until Init.
    static std::string GetSaveRoot();
    // Puts back a root read earlier from GetSaveRoot, empty ones included, without an Init.
    static void RestoreSaveRoot(std::string root);
    // Root + folder name + "/".
    static std::string GetSavePath(const std::string& folderName);

    // Writes the value whole, atomically and durably: the temporary file is written and its
    // data synced, then put at the key's name, so a failed write (a full disk, a file-size
    // limit, a value over the key's size limit) leaves the previous file intact. Errors reach the
    // caller, naming the file.
    static void Save(const void* saveObject, const Platform::TypeDesc& desc, const std::string& fileName,
                     const std::string& folderName);
    // Same, for a value already serialised.
    static void SaveBytes(std::span<const uint8_t> bytes, const std::string& fileName, const std::string& folderName);

    // One key of a save: the bytes to write, or none to delete the key.
    struct KeyWrite {
        std::string Key;
        std::optional<std::span<const uint8_t>> Bytes;
    };
    // Writes and deletes the keys as one unit: all land or none does (a later key given twice
    // wins). A failure before the manifest is written leaves every key's previous file; the error
    // names the key and why. A failure while the keys are put in place (the disk gone away) is
    // an error too, and the next Init completes the save.
    static void SaveKeys(std::span<const KeyWrite> keys, const std::string& folderName);

    // True when a value was read into `value`. Missing folder or file: false, no log. A file
    // that cannot be read (corrupt, truncated, over the key's size limit, not a regular file,
    // bytes that disagree with the folder's manifest): false and one exception entry in the host
    // log; the file stays. A readable file of another
    // class than `desc` asks: Platform::InvalidCastError.
    static bool Load(const std::string& fileName, const std::string& folderName, void* value,
                     const Platform::TypeDesc& desc);
    // Same, but a file that cannot be read (its bytes disagreeing with the manifest included) or
    // holds another class is moved to its kept-aside name and reported through SaveNotices (once:
    // the key then reads as missing). When it cannot be moved (every kept-aside name taken, the
    // folder read-only) it stays as it was and std::runtime_error says so: the caller must stop
    // rather than save over it.
    static LoadOutcome LoadOrKeepAside(const std::string& fileName, const std::string& folderName, void* value,
                                       const Platform::TypeDesc& desc);

    // The class at the root of a key's file when the file is a readable stream, whatever this
    // program knows of it (a folder of another program holds another season); nullopt otherwise.
    static std::optional<std::string> StoredClassName(const std::string& fileName, const std::string& folderName);

    // The size limit of a key's file, read and written alike; nullopt restores the default.
    static void SetMaxFileBytes(const std::string& fileName, std::optional<size_t> bytes);
    static size_t GetMaxFileBytes(const std::string& fileName);
    // True for a name given to a kept-aside copy.
    static bool IsKeptAsideName(const std::string& name);

    // Missing file or folder is no error.
    static void Delete(const std::string& fileName, const std::string& folderName);
    // Every file directly in the folder but the kept-aside copies; sub-folders stay.
    static void DeleteAll(const std::string& folderName);
    // The keys of the folder's key files that start with the prefix (none when there is no folder).
    static std::vector<std::string> KeysWithPrefix(const std::string& keyPrefix, const std::string& folderName);
    // Every key file of the folder whose key starts with the prefix.
    static void DeleteAllWithPrefix(const std::string& keyPrefix, const std::string& folderName);
    static void CopyFolder(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);
    // Replaces the destination folder by the source folder, which is gone afterwards. Kept-aside
    // copies of the replaced folder move into the new one.
    static void RestoreFolder(const std::string& source, const std::string& destination);

    // Throws std::invalid_argument for a name that could leave its folder: empty, ".", "..",
    // or holding '/', '\\', ".." or NUL.
    static void CheckName(const std::string& name, const char* what);

    // Test seam: after `skip` writes of a temporary file, the next `times` ones stop after
    // `afterBytes` bytes and fail as a disk error would. The manifest's own write is not counted.
    static void InjectWriteFaultsForTests(size_t afterBytes, int times, int skip = 0);
    // Test seam: the next save of several keys kills the process (SIGKILL) once it has put
    // `replacements` of them in place.
    static void InjectKillAfterReplacementsForTests(size_t replacements);
    // Test seam: the next save's files cannot be put in place once its manifest is written, as on
    // a folder turned read-only just then (SaveMadeNotPlaced).
    static void InjectPlaceFaultForTests();
    static void ClearWriteFaultsForTests();
    // Test seam: the next RestoreFolder fails as a disk error would, right after moving the
    // destination aside and before the source is moved in.
    static void InjectRestoreFaultForTests();
};

} // namespace VexoEngine20
