#pragma once
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// An authored colour of four channels, each 0..1; opaque white by default.
class ColorRgba : public Platform::Record {
    VEXO_RECORD(ColorRgba)
public:
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    ColorRgba() = default;
    ColorRgba(float r, float g, float b, float a = 1.0f) : R(r), G(g), B(b), A(a) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
