#pragma once
// Checks of the monster catalogue: sound statistics, known minions and tags, an experience
// class for every level, an ordinary kind and a boss at every avatar level, and for every
// region of the map an ordinary kind and a boss that carry one of its monster themes.
#include <string>

#include "engine/core/ValidationReport.h"

namespace Guild {

class GameMasterData;
class GuildMonsterMetadatas;

class GuildMonsterValidator {
public:
    static void Validate(const GuildMonsterMetadatas& monsters, const GameMasterData& data, const std::string& file,
                         VexoEngine20::ValidationReport& report);
};

} // namespace Guild
