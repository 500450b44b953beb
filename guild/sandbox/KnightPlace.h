/*
 * Holds an identified, named cell position that can be archived as a record.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace Guild {

// A named place on the sandbox grid.
class KnightPlace : public Platform::Record {
    VEXO_RECORD(KnightPlace)
    std::string Id;
    int32_t PositionX = 0;
    int32_t PositionY = 0;
    std::string Name;

    KnightPlace() : Id(VexoEngine20::RandomExtension::GenerateId()) {}
    // Draws no id: it stays empty until Visit hands the field to an archive.
    explicit KnightPlace(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
