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
#include "engine/core/persistence/SaveNotices.h"
#include "platform/system/Log.h"
#include "platform/serialization/TypeDesc.h"

namespace VexoEngine20 {

template <class T>
T LoadSavedState(IDataSaver& saver, const std::string& key, bool useGameId, T fallback = T{}) {
    T loaded{};
    if (saver.LoadOrKeepAside(key, &loaded, Platform::DescOf<T>(), useGameId) != LoadOutcome::Loaded) return fallback;
    return loaded;
}

// The same for a key the run can make again from what it holds (a season's unplayed game day from
// its calendar). A file that cannot be read is kept aside as above, and what `rebuild` returns is
// saved under the key and used; the notice says so (`how`: "it was rebuilt from ..."). With
// `whenMissing`, a key with no file at all (kept aside by an earlier run) is rebuilt too. A rebuild
// that gives nothing leaves the key missing.
template <class T, class Rebuild>
T LoadOrRebuild(IDataSaver& saver, const std::string& key, bool useGameId, const std::string& how, bool whenMissing,
                Rebuild&& rebuild) {
    T loaded{};
    LoadOutcome outcome;
    {
        SaveNotices::ScopedOutcome told(how);
        outcome = saver.LoadOrKeepAside(key, &loaded, Platform::DescOf<T>(), useGameId);
    }
    if (outcome == LoadOutcome::Loaded) return loaded;
    if (outcome == LoadOutcome::Missing && !whenMissing) return T{};
    T rebuilt = rebuild();
    if (!rebuilt) return T{};
    if (outcome == LoadOutcome::Missing)
        Platform::HostLog(Platform::LogLevel::Warning, "The saved " + key + " is missing; " + how);
    saver.Save(key, rebuilt, useGameId);
    return rebuilt;
}

} // namespace VexoEngine20
