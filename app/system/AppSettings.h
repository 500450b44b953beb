#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class ValidationReport;
}

namespace GuildApp {

// The app's own settings: the support mail address and the invitation link of the players' chat
// server. Read from the resource "App/Settings" (data/App/Settings.json); a member the file does
// not name, or a missing file, keeps the default below.
class AppSettings : public Platform::Record {
    VEXO_RECORD(AppSettings)
    static constexpr std::string_view RESOURCE_PATH = "App/Settings";
    static constexpr const char DEFAULT_SUPPORT_ADDRESS[] = "support@varnok-guild.example";
    static constexpr const char DEFAULT_DISCORD_LINK[] = "https://discord.gg/varnok-guild";

    std::string SupportAddress = DEFAULT_SUPPORT_ADDRESS;
    std::string DiscordLink = DEFAULT_DISCORD_LINK;

    void Visit(Platform::Archive& a) override;
    // The address is one plain mail address, the link one that the link opener accepts.
    void Validate(VexoEngine20::ValidationReport& report, std::string_view file) const;

    // The resource, or the defaults when there is none. A malformed or invalid file throws
    // Platform::SerializationError naming the file and the member.
    static std::shared_ptr<const AppSettings> Load();
    // Loaded once. A broken file is reported once in the host log and the defaults stand in,
    // so a link button still works.
    static std::shared_ptr<const AppSettings> Current();
    static void ResetForTests();
};

} // namespace GuildApp
