#pragma once
#include <string>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One day's games. Saved apart from its season, one record per id; the season keeps the ids.
class GameDay : public Platform::Record {
    VEXO_ABSTRACT_RECORD(GameDay)
public:
    std::string id;

    void Visit(Platform::Archive& a) override;

    // Drops or compacts what need not be stored, just before the save.
    virtual void PrepareForSave() = 0;

protected:
    GameDay() : id(RandomExtension::GenerateId()) {}
    explicit GameDay(Platform::LoadTag) {}
};

} // namespace VexoEngine20
