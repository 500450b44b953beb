/*
 * Stores a pass as its paths, message and type, through one visit to the archive.
 */
#include "guild/battlepass/BattlePassMetadatas.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void BattlePassMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListBattlePasses", ListBattlePasses);
    a.Field("BattlePassMessage", BattlePassMessage);
    a.Field("Type", Type);
}

} // namespace Guild
