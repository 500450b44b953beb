#pragma once
// The saved lists of the text engines (feed, inbox, journal) go through these two steps, so
// every one of them treats a missing or damaged file alike.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/IDataSaver.h"
#include "engine/core/persistence/SavedState.h"

namespace VexoEngine20 {

class TextStore {
public:
    // The list stored under `key` with the game id. Nothing stored gives an empty list; so does
    // an unreadable file or one of another class, which is kept aside and reported first.
    // Null entries are dropped.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadList(const std::string& key) {
        auto list = LoadSavedState<std::vector<std::shared_ptr<T>>>(Saver(), key, true);
        std::erase(list, nullptr);
        return list;
    }

    template <class T>
    static void SaveList(const std::string& key, const std::vector<std::shared_ptr<T>>& list) {
        Saver().Save(key, list, true);
    }

private:
    // Start-up sets the saver before any text engine is used; a missing one is a wiring fault.
    static IDataSaver& Saver();
};

} // namespace VexoEngine20
