#pragma once
#include <string>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A colour made by the user, kept across saves.
class CustomColor : public Platform::Record {
    VEXO_RECORD(CustomColor)
public:
    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    std::string ColorCode;

    CustomColor() = default;
    // A loaded one keeps the id of its file and draws nothing.
    explicit CustomColor(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
