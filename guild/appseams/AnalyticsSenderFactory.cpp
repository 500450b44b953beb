#include "guild/appseams/AnalyticsSenderFactory.h"

#include <mutex>

#include "engine/core/FileAnalyticsSender.h"

namespace Guild {
namespace {

struct Slot {
    std::mutex mutex;
    AnalyticsSenderFactory::Factory factory;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

} // namespace

void AnalyticsSenderFactory::Set(Factory factory) {
    Slot& s = TheSlot();
    std::lock_guard lock(s.mutex);
    s.factory = std::move(factory);
}

std::shared_ptr<VexoEngine20::IAnalyticsSender> AnalyticsSenderFactory::Create() {
    Factory factory;
    {
        Slot& s = TheSlot();
        std::lock_guard lock(s.mutex);
        factory = s.factory;
    }
    std::shared_ptr<VexoEngine20::IAnalyticsSender> sender = factory ? factory() : nullptr;
    // The start-up relies on having a sender: a factory that gives none falls back too.
    return sender ? sender : std::make_shared<VexoEngine20::FileAnalyticsSender>();
}

} // namespace Guild
