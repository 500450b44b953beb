/*
 * Hands the list loading and saving the shared data saver, and throws std::logic_error when none
 * is set.
 */
#include "engine/text/TextStore.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"

namespace VexoEngine20 {

IDataSaver& TextStore::Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("text engines need the data container's saver, which is not set");
    return *saver;
}

} // namespace VexoEngine20
