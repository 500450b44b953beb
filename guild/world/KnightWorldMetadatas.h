#pragma once
#include <memory>

#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "platform/serialization/Record.h"

namespace Guild {

// Name generators: ListNames names persons (avatars, rulers, heroes), ListKingdomNames kingdoms.
class KnightWorldMetadatas : public Platform::Record {
    VEXO_RECORD(KnightWorldMetadatas)
    std::shared_ptr<VexoEngine20::ProceduralTextSample> ListKingdomNames;
    std::shared_ptr<VexoEngine20::ProceduralTextSample> ListNames;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
