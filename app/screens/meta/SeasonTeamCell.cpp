/*
 * Fills one ranking line from a guild and the rank the caller counted; the cell keeps no link to
 * the guild, so a later change needs another call.
 */
#include "app/screens/meta/SeasonTeamCell.h"

#include <string>

#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void SeasonTeamCell::Describe(Platform::FieldTable& f) {
    f.Field("GuildName", &SeasonTeamCell::GuildName);
    f.Field("GuildPoints", &SeasonTeamCell::GuildPoints);
}

void SeasonTeamCell::SetGuildTeam(const Guild::GuildTeam& team, int32_t ranking) {
    if (auto* name = GuildName.Get()) {
        // Turned off before the text is set, so markup typed into a guild name appears as plain
        // characters. Rank 3 and the name Lions give "3. Lions".
        name->richText = false;
        name->SetText(Platform::Format(NAME_FORMAT, ranking, team.teamCompleteName()));
    }
    if (auto* points = GuildPoints.Get()) points->SetText(std::to_string(team.SeasonXp));
}

} // namespace GuildApp
