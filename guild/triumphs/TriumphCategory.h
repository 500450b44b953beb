#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/config/FeatureType.h"
#include "guild/triumphs/Triumph.h"
#include "platform/serialization/Record.h"

namespace Guild {

// A group of triumphs; its points are shared equally by them.
class TriumphCategory : public Platform::Record {
    VEXO_RECORD(TriumphCategory)
    std::string Id;
    std::string Name;
    std::string Icon;
    FeatureType RequiredFeature = FeatureType::Generic;
    int32_t TriumphPoints = 0;
    std::vector<std::shared_ptr<Triumph>> ListTriumphes;

    TriumphCategory(); // a new short id
    explicit TriumphCategory(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
