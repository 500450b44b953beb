#pragma once
// The one way an engine loads the state it keeps under a key. Nothing stored gives the fallback.
// A file that exists but cannot be read (damaged, over its size limit, not a regular file, holding
// another class) is moved aside in the save folder, reported once through SaveNotices, and gives
// the fallback too; the engine's next save then writes a fresh file without touching the copy.
// The season and the profile do not come here: an unreadable one stops the game with a clear error
// and stays in place.
#include <string>
#include <utility>

#include "engine/core/IDataSaver.h"
#include "platform/serialization/TypeDesc.h"

namespace VexoEngine20 {

template <class T>
T LoadSavedState(IDataSaver& saver, const std::string& key, bool useGameId, T fallback = T{}) {
    T loaded{};
    if (saver.LoadOrKeepAside(key, &loaded, Platform::DescOf<T>(), useGameId) != LoadOutcome::Loaded) return fallback;
    return loaded;
}

} // namespace VexoEngine20
