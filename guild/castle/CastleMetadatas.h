#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guild/castle/GuildBuilding.h"
#include "guild/castle/GuildWar.h"
#include "guild/castle/GuildWarUnit.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The castle's configuration: building kinds (the first is the castle itself), guild-war units
// and war templates. Saved castles name building kinds by id, so kinds are never removed.
class CastleMetadatas : public Platform::Record {
    VEXO_RECORD(CastleMetadatas)
    static constexpr std::string_view CASTLE_PATH = "Guild/CastleMetadatas";

    std::vector<std::shared_ptr<GuildBuilding>> ListBuildings;
    std::vector<std::shared_ptr<GuildWarUnit>> ListGuildWarUnits;
    std::vector<std::shared_ptr<GuildWar>> ListGuildWarTemplates;

    void Visit(Platform::Archive& a) override;

    // Reads and checks the asset from the resources root; a broken asset throws
    // Platform::SerializationError naming the file and the member.
    static std::shared_ptr<const CastleMetadatas> Load();

    std::shared_ptr<const GuildBuilding> GetBuildingById(const std::string& id) const;
    std::shared_ptr<const GuildWarUnit> GetUnitById(int32_t id) const;
};

} // namespace Guild
