/*
 * Writes the app's version on each navigation and turns three button handlers into outgoing links
 * or a support request. The handlers hold no state of their own and pass straight on to functions
 * of the base screen.
 */
#include "app/screens/meta/MoreScreen.h"

#include "app/system/AppInfo.h"
#include "app/system/AppSettings.h"
#include "app/system/OsTaskHelper.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void MoreScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("VersionLabel", &MoreScreen::VersionLabel);
    // Templates bind buttons by these strings, so renaming one here needs the same change in the
    // template.
    f.Handler("OnReviewClick", &MoreScreen::OnReviewClick);
    f.Handler("OnBugReportClick", &MoreScreen::OnBugReportClick);
    f.Handler("OnDiscordClick", &MoreScreen::OnDiscordClick);
}

void MoreScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // The prefix is joined directly to the version, so 1.2 would read "V1.2".
    if (auto* version = VersionLabel.Get()) version->SetText(VERSION_PREFIX + AppInfo::Version());
}

void MoreScreen::OnReviewClick() { OpenLinkOrShow(OsTaskHelper::StorePageLink()); }

void MoreScreen::OnBugReportClick() { OnSupportClick(); }

void MoreScreen::OnDiscordClick() { OpenLinkOrShow(AppSettings::Current()->DiscordLink); }

} // namespace GuildApp
