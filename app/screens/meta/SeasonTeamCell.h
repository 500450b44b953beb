#pragma once
#include <cstdint>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildTeam;
}

namespace Platform {
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

// One line of the season's ranking: "rank. guild name" and the guild's season experience. Guild
// names are shown as typed.
class SeasonTeamCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "SeasonTeamCell";
    static constexpr const char NAME_FORMAT[] = "{0}. {1}";

    Platform::Ref<Platform::Label> GuildName;
    Platform::Ref<Platform::Label> GuildPoints;

    void SetGuildTeam(const Guild::GuildTeam& team, int32_t ranking);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
