#pragma once
#include <memory>
#include <string>
#include <vector>

#include "guild/powers/GuildPowersTree.h"
#include "platform/serialization/Record.h"

namespace Guild {

// A class's power trees; the first power of the first tree is every new avatar's starting power.
class GuildPowersTreeContainer : public Platform::Record {
    VEXO_RECORD(GuildPowersTreeContainer)
    std::string Name;
    std::vector<std::shared_ptr<GuildPowersTree>> ListTrees;

    void Visit(Platform::Archive& a) override;

    std::shared_ptr<const GuildPowersTree> GetTreeContainingPower(const GuildPower& power) const;
    std::shared_ptr<const GuildPowersTree> GetTreeContainingPower(const std::string& powerId) const;
    // The first power id of the first tree, or empty.
    std::string GetStartingPowerId() const;
};

} // namespace Guild
