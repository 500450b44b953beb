#pragma once
#include <memory>
#include <string>
#include <vector>

#include "guild/battlepass/BattlePassPath.h"
#include "platform/serialization/Record.h"

namespace Guild {

// One battle pass; a generated pass holds the free path, then the premium path.
class BattlePassMetadatas : public Platform::Record {
    VEXO_RECORD(BattlePassMetadatas)
    std::vector<std::shared_ptr<BattlePassPath>> ListBattlePasses;
    std::string BattlePassMessage;
    BattlePassType Type = BattlePassType::SOLO;

    void Visit(Platform::Archive& a) override;

    // The first free / premium path, or none.
    std::shared_ptr<BattlePassPath> GetFreeBattlePass() const { return FirstPath(false); }
    std::shared_ptr<BattlePassPath> GetPremiumBattlePass() const { return FirstPath(true); }

private:
    std::shared_ptr<BattlePassPath> FirstPath(bool isPremium) const {
        for (const auto& path : ListBattlePasses)
            if (path && path->IsPremium == isPremium) return path;
        return nullptr;
    }
};

} // namespace Guild
