/*
 * Colours the tab bar once when it wakes and turns each tab click into a change of screen. The
 * click handlers differ only in the screen name they pass to NavigateToBottomScreen, which reaches
 * the manager through ParentScreen. Without a parent or a manager a click does nothing.
 */
#include "app/shell/BottomView.h"

#include "app/shell/AbstractPlayerScreen.h"
#include "app/shell/ScreenManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void BottomView::Describe(Platform::FieldTable& f) {
    f.Field("ParentScreen", &BottomView::ParentScreen);
    f.Field("ButtonBackgrounds", &BottomView::ButtonBackgrounds);
    f.Field("ButtonImages", &BottomView::ButtonImages);
    f.Field("ButtonTexts", &BottomView::ButtonTexts);
    f.Field("RegularBackgroundColor", &BottomView::RegularBackgroundColor);
    f.Field("SelectedBackgroundColor", &BottomView::SelectedBackgroundColor);
    f.Field("SelectedTextColor", &BottomView::SelectedTextColor);
    f.Field("SelectedIndex", &BottomView::SelectedIndex);
    f.Handler("OnNextGameClick", &BottomView::OnNextGameClick);
    f.Handler("OnCastleClick", &BottomView::OnCastleClick);
    f.Handler("OnSeasonClick", &BottomView::OnSeasonClick);
    f.Handler("OnMoreScreen", &BottomView::OnMoreScreen);
}

void BottomView::Awake() {
    for (size_t i = 0; i < ButtonBackgrounds.size(); ++i) {
        // With SelectedIndex 2 and four buttons, button 2 gets the selected colours and 0, 1 and 3
        // the regular ones. An index outside the list, such as -1, selects none.
        const bool selected = static_cast<int>(i) == SelectedIndex;
        if (auto* background = ButtonBackgrounds[i].Get())
            background->color = selected ? SelectedBackgroundColor : RegularBackgroundColor;
        // The text list may be shorter than the backgrounds, so its bound is checked apart.
        if (i < ButtonTexts.size())
            if (auto* text = ButtonTexts[i].Get()) text->color = selected ? SelectedTextColor : Platform::Color::White();
    }
}

void BottomView::OnNextGameClick() { NavigateToBottomScreen(NEXT_GAME_SCREEN); }
void BottomView::OnCastleClick() { NavigateToBottomScreen(CASTLE_SCREEN); }
void BottomView::OnSeasonClick() { NavigateToBottomScreen(SEASON_SCREEN); }
void BottomView::OnMoreScreen() { NavigateToBottomScreen(MORE_SCREEN); }

void BottomView::NavigateToBottomScreen(const std::string& screen) {
    auto* parent = ParentScreen.Get();
    auto* manager = parent ? parent->GetScreenManager() : nullptr;
    if (!manager) return;
    // The holding screen goes first, so the new tab takes its place and does not stack on top of
    // it. From here on only locals and the argument are used, not the bar's members.
    manager->GoBack(false, nullptr);
    manager->LoadScreen(screen, nullptr, true);
}

} // namespace GuildApp
