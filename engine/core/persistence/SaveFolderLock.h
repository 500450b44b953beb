#pragma once
// One program at a time per save root: an advisory lock (flock) on the file "lock" in the root,
// held by the process that opened the store there until it ends. The kernel drops the lock with
// the last descriptor, so a killed program never leaves the folder locked; the descriptor is not
// inherited across exec, so a program started from this one does not hold it. A link (symbolic or
// hard), folder or FIFO at the lock's name is moved aside ("lock.unreadable"), never followed,
// written through or a dead end.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace VexoEngine20 {

// Another process holds the lock of the save folder. what() is one line for the player.
class SaveFolderInUse : public std::runtime_error {
public:
    SaveFolderInUse(std::filesystem::path folder, std::string message)
        : std::runtime_error(std::move(message)), Folder(std::move(folder)) {}
    std::filesystem::path Folder; // the folder the player chose (the host data folder)
};

// The lock file cannot be made (a read-only folder, no permission): the folder cannot be written
// at all. what() is one sentence naming the folder and the reason; code() is the system's.
class SaveFolderUnwritable : public std::system_error {
public:
    SaveFolderUnwritable(std::error_code code, const std::filesystem::path& folder)
        : std::system_error(code, "The save folder " + folder.string() + " cannot be written"),
          Folder(folder) {}
    std::filesystem::path Folder;
};

class SaveFolderLock {
public:
    static constexpr const char FILE_NAME[] = "lock";

    // Takes the lock of the root for this process, once (later calls for a root it holds return
    // at once). `shownFolder` is the folder the message names. Throws SaveFolderInUse when another
    // process holds it, SaveFolderUnwritable when the lock file cannot be made.
    static void Acquire(const std::filesystem::path& root, const std::filesystem::path& shownFolder);
    static bool Holds(const std::filesystem::path& root);
    // Gives the lock up (a test or a driver about to leave the folder to another program).
    static void Release(const std::filesystem::path& root);
};

} // namespace VexoEngine20
