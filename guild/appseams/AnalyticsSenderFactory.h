#pragma once
#include <functional>
#include <memory>

#include "engine/core/IAnalyticsSender.h"

namespace Guild {

// The guild engine's start-up makes a new analytics sender through this slot. The app fills it
// with its own sender at start-up; until then (headless drivers, tests) the sender appends its
// events to a local file (VexoEngine20::FileAnalyticsSender).
class AnalyticsSenderFactory {
public:
    using Factory = std::function<std::shared_ptr<VexoEngine20::IAnalyticsSender>()>;

    // An empty factory restores the local-file default.
    static void Set(Factory factory);
    // A new sender, not yet initialised; never null.
    static std::shared_ptr<VexoEngine20::IAnalyticsSender> Create();
};

} // namespace Guild
