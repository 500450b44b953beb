#pragma once
// The save store as the guild game's engines reach it: the one the start-up code injected into
// the data container, or a clear error when none is set.
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "platform/serialization/TypeDesc.h"

namespace Guild {

struct GuildSaves {
    static VexoEngine20::IDataSaver& Saver() {
        auto& saver = VexoEngine20::DataContainer::Instance().DataSaver;
        if (!saver) throw std::logic_error("the save store is not set; the game has not started");
        return *saver;
    }
};

} // namespace Guild
