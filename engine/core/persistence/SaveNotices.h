#pragma once
// Save files the store could not read and kept aside. Each one is reported once, when it is moved:
// drivers print a warning line as it comes (SetListener), the app shows the ones it takes.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace VexoEngine20 {

struct KeptAsideFile {
    std::string Key;
    std::filesystem::path Copy; // where the unreadable file now lies
    std::string Reason;         // why it could not be read
    std::string Outcome;        // how the game goes on; empty: without the key, from its default
};

class SaveNotices {
public:
    // Any thread. Queues the notice for Take and hands it to the listener, if one is set.
    static void Report(KeptAsideFile notice);
    // The notices not taken yet, oldest first; taking empties the queue.
    static std::vector<KeptAsideFile> Take();
    // Called on the reporting thread for every notice from now on; an empty function stops it.
    static void SetListener(std::function<void(const KeptAsideFile&)> listener);
    // One line for the player: the key, why it could not be read and where the copy lies.
    static std::string Describe(const KeptAsideFile& notice);
    static void ResetForTests();

    // While one lives, notices reported on this thread without an outcome of their own get this
    // one (the caller knows how the game goes on: a rebuilt key).
    class ScopedOutcome {
    public:
        explicit ScopedOutcome(std::string outcome);
        ~ScopedOutcome();
        ScopedOutcome(const ScopedOutcome&) = delete;
        ScopedOutcome& operator=(const ScopedOutcome&) = delete;

    private:
        std::string previous;
    };
};

} // namespace VexoEngine20
