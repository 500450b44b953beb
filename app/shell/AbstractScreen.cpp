/*
 * Gives screens their way through the screen manager's stack, their back key handling and their
 * links out of the game. Finish and NavigateToScreen do nothing until SetScreenManager has
 * supplied a manager. The back key is polled in Update and passes through HandleBackKey, which
 * ends in the virtual OnBackPressed, so a subclass can change what going back means.
 */
#include "app/shell/AbstractScreen.h"

#include "app/shell/BackKeyControl.h"

#include "app/shell/ScreenManager.h"
#include "app/system/AppSettings.h"
#include "app/system/OsTaskHelper.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void AbstractScreen::Describe(Platform::FieldTable& f) {
    f.Field("Group", &AbstractScreen::Group);
    f.Field("Canvas", &AbstractScreen::Canvas);
    f.Handler("Finish", &AbstractScreen::Finish);
    f.Handler("OnBackPressed", &AbstractScreen::OnBackPressed);
    f.Handler("OnSupportClick", &AbstractScreen::OnSupportClick);
    // The cast picks the overload with the name alone, since the bare member name would be
    // ambiguous.
    f.Handler("NavigateToScreen", static_cast<void (AbstractScreen::*)(const std::string&)>(&AbstractScreen::NavigateToScreen));
}

void AbstractScreen::SetScreenManager(ScreenManager* manager) { screenManager.Reset(manager); }

Platform::CanvasGroup* AbstractScreen::GetGroup() const {
    if (Group) return Group.Get();
    return Object().GetComponent<Platform::CanvasGroup>();
}

Platform::SceneObject& AbstractScreen::GetCanvas() const { return Canvas ? *Canvas : Object(); }

void AbstractScreen::Finish(bool shouldEnablePreviousScreen) {
    if (auto* manager = GetScreenManager()) manager->GoBack(shouldEnablePreviousScreen, nullptr);
}

void AbstractScreen::OnBackPressed() { Finish(true); }

// The back key acts when it goes down, once per press: holding it pops nothing more.
void AbstractScreen::Update() { HandleBackKey(true); }

bool AbstractScreen::HandleBackKey(bool mayGoBack) {
    auto* manager = GetScreenManager();
    // Checked before TakeBackPress, so a screen lower in the stack never takes the press meant for
    // the one on top.
    if (!manager || !manager->IsOnTop(*this)) return false;
    if (!manager->TakeBackPress()) return false;
    // What the player sees on top answers first: a popup's, an open page's or the screen's own
    // back or close control.
    if (BackKeyControl::PressTopmost(Object())) return true;
    // The press has been taken by now, so a screen that may not go back returns false without
    // handing it on.
    if (!mayGoBack || !manager->CanGoBack()) return false;
    OnBackPressed();
    return true;
}

void AbstractScreen::NavigateToScreen(const std::string& screenName) { NavigateToScreen(screenName, nullptr); }

void AbstractScreen::NavigateToScreen(const std::string& screenName, NavigationArgs args) {
    if (auto* manager = GetScreenManager()) manager->LoadScreen(screenName, std::move(args), true);
}

void AbstractScreen::OnSupportClick() { OpenLinkOrShow("mailto:" + AppSettings::Current()->SupportAddress + SUPPORT_MAIL_SUBJECT); }

bool AbstractScreen::OpenLinkOrShow(const std::string& url) {
    // False means the link did not open, even though the clipboard and the toast now carry it.
    if (OsTaskHelper::OpenLink(url)) return true;
    OsTaskHelper::CopyToClipboard(url);
    Toast(GetString(LINK_NOT_OPENED_KEY, url));
    return false;
}

} // namespace GuildApp
