#pragma once
// Checks of the quest assets: the generator's templates, plots, adventures and fight
// introductions, and the two authored campaigns, alone and against the item catalogue, the
// world and (once it is loaded) the monster catalogue.
#include <string>

#include "engine/core/ValidationReport.h"

namespace Guild {

class DropTable;
class GameMasterData;
class GuildMonsterMetadatas;
class GuildReward;

class QuestDataValidator {
public:
    struct Sources {
        VexoEngine20::AssetSource Generator;
        VexoEngine20::AssetSource Dungeons;
        VexoEngine20::AssetSource MainCampaign;
    };

    static void Validate(const GameMasterData& data, const Sources& sources, VexoEngine20::ValidationReport& report);
    // Every monster id of the campaigns is a known kind, and every combat alternative of the
    // templates finds a kind of its boss flag.
    static void ValidateMonsters(const GameMasterData& data, const GuildMonsterMetadatas& monsters,
                                 const Sources& sources, VexoEngine20::ValidationReport& report);
    // The quest assets' own files under the resources root.
    static Sources DefaultSources();

    // Shared with every asset that carries rewards: known item ids, ordered ranges, sound drop tables.
    static void CheckReward(const GuildReward* reward, const GameMasterData& data, const std::string& member,
                            VexoEngine20::AssetCheck& c);
    static void CheckDropTable(const DropTable* table, const GameMasterData& data, const std::string& member,
                               VexoEngine20::AssetCheck& c);
};

} // namespace Guild
