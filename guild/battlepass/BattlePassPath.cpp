/*
 * Stores a path's type, premium flag and steps, and can copy the whole path to the clipboard as
 * JSON text without changing it.
 */
#include "guild/battlepass/BattlePassPath.h"

#include "engine/core/JsonConverter.h"
#include "engine/core/Logger.h"
#include "guild/appseams/OsTaskHelper.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void BattlePassPath::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("IsPremium", IsPremium);
    a.Field("ListSteps", ListSteps);
}

void BattlePassPath::ExportToJson() const {
    OsTaskHelper::CopyToClipboard(VexoEngine20::JsonConverter::ToJson(*this));
    VexoEngine20::Logger::Log(EXPORT_LOG);
}

} // namespace Guild
