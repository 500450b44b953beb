#pragma once
// Cross-checks of the guild game's configuration: every id one asset names exists, every list a
// rule samples is non-empty, ranges are ordered, level-indexed tables are long enough and no
// reachable level makes a price or a level curve overflow. Problems name file and member.
#include <string>

#include "engine/core/ValidationReport.h"
#include "guild/quests/QuestDataValidator.h"

namespace Guild {

class GameMasterData;
class KnightWorldMetadatas;

class GuildDataValidator {
public:
    // Where each asset was read from. A sub-asset written inside the root file has the root's
    // file and the member name as prefix ("InventoryMetadatas.").
    using Source = VexoEngine20::AssetSource;
    struct Sources {
        Source GameMasterData;
        Source Inventory;
        Source Powers;
        Source World;
        Source WorldNames;
        Source Events;
        QuestDataValidator::Sources Quests;
    };

    static void Validate(const GameMasterData& data, const KnightWorldMetadatas* worldNames,
                         const Sources& sources, VexoEngine20::ValidationReport& report);
};

} // namespace Guild
