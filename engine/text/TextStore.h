#pragma once
// The saved lists of the text engines (feed, inbox, journal) go through these two steps, so
// every one of them treats a missing or damaged file alike.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "platform/serialization/SerializationError.h"

namespace VexoEngine20 {

class TextStore {
public:
    // The list stored under `key` with the game id. Nothing stored, an unreadable file (logged
    // by the store) or a file of another class (logged here) all give an empty list, which the
    // next save replaces with a good file. Null entries are dropped.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadList(const std::string& key) {
        std::vector<std::shared_ptr<T>> list;
        try {
            Saver().TryLoad(key, list, true);
        } catch (const Platform::InvalidCastError& e) {
            Logger::LogException(e);
            list.clear();
        }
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
