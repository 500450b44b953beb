#pragma once
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

// The app's own page (a tab of the bottom bar): its version, and links to review the game, to
// mail the support and to join the players' chat server, each through the system's link opener.
class MoreScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "MoreScreen";
    static constexpr const char SCREEN_PATH[] = "More/More";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_MORE";
    static constexpr const char VERSION_PREFIX[] = "V";

    Platform::Ref<Platform::Label> VersionLabel;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void OnReviewClick();
    void OnBugReportClick();
    void OnDiscordClick();

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
