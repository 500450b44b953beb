#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One translated text of a configuration entry.
class Translation : public Platform::Record {
    VEXO_RECORD(Translation)
public:
    enum class AvailableLanguage : int32_t { French = 0 };

    AvailableLanguage Language = AvailableLanguage::French;
    std::string Text;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
