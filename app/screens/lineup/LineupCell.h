#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildHuman;
}

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

// One member in the roster: the avatar's portrait, name, class and level, and the gamer behind
// it with today's status.
class LineupCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "LineupCell";
    static constexpr const char SUBTITLE_FORMATTER[] = "{0} | Level {1}";
    static constexpr const char STATUS_SEPARATOR[] = " | ";
    static constexpr const char STATUS_ONLINE_KEY[] = "lineup_status_online";
    static constexpr const char STATUS_OFFLINE_KEY[] = "lineup_status_offline";
    static constexpr const char STATUS_HOLIDAYS_KEY[] = "lineup_status_holidays";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> CharacterIcon;
    Platform::Ref<Platform::Image> CharacterPortrait;
    Platform::Ref<Platform::Label> CharacterName;
    Platform::Ref<Platform::Label> CharacterSubtitle;
    Platform::Ref<Platform::Label> CharacterStatus;
    Platform::Color OnlineStatusColor = Platform::Color::White();
    Platform::Color OfflineStatusColor = Platform::Color::White();

    // Holidays win over the online state in the text; the colour tells online or not.
    void SetGuildHuman(const Guild::GuildHuman& human);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
