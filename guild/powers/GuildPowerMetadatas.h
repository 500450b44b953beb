#pragma once
#include <memory>
#include <string>
#include <vector>

#include "guild/powers/GuildPower.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The power catalogue.
class GuildPowerMetadatas : public Platform::Record {
    VEXO_RECORD(GuildPowerMetadatas)
    std::vector<std::shared_ptr<GuildPower>> ListPowers;

    void Visit(Platform::Archive& a) override;

    std::shared_ptr<const GuildPower> GetPowerById(const std::string& id) const;
};

} // namespace Guild
