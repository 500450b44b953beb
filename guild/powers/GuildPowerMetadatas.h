#pragma once
#include <memory>
#include <string>
#include <vector>

#include "guild/config/CatalogueIndex.h"
#include "guild/powers/GuildPower.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The power catalogue.
class GuildPowerMetadatas : public Platform::Record {
    VEXO_RECORD(GuildPowerMetadatas)
    std::vector<std::shared_ptr<GuildPower>> ListPowers;

    void Visit(Platform::Archive& a) override;

    // The first power of the list with this id (a fight looks one up for every power it plays).
    std::shared_ptr<const GuildPower> GetPowerById(const std::string& id) const;

private:
    CatalogueIndex<GuildPower> index;
};

} // namespace Guild
