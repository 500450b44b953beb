#pragma once
#include "platform/serialization/Record.h"

namespace Guild {

// A display tint, channels 0..1; white by default.
class RgbaColor : public Platform::Record {
    VEXO_RECORD(RgbaColor)
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
