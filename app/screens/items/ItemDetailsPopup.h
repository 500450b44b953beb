#pragma once
#include <string>

#include "app/popups/GamePopup.h"
#include "platform/scene/Ref.h"

namespace Guild {
class InventoryItemMetadata;
}

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// The sheet of one item kind: name, effects, description and icon, with sparkles from Rare up.
// The screen that shows it sets the action button's text (or hides the button) first; what the
// action and menu buttons do is bound by that screen's template (ItemDetailsActions). The menu
// button shows only when something is bound to it.
class ItemDetailsPopup : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "ItemDetailsPopup";

    Platform::Ref<Platform::Label> ItemName;
    Platform::Ref<Platform::Label> ItemDescription;
    Platform::Ref<Platform::Label> EffectsLabel;
    Platform::Ref<Platform::Image> ItemIconBackground;
    Platform::Ref<Platform::Image> ItemIcon;
    Platform::Ref<Platform::SceneObject> ItemParticles;
    Platform::Ref<Platform::Button> ActionButton;
    Platform::Ref<Platform::Image> ActionButtonIcon;
    Platform::Ref<Platform::Label> ActionButtonText;
    Platform::Ref<Platform::Button> MenuButton;

    void Show(const Guild::InventoryItemMetadata& meta);

    // The action button shown with this text, with or without its icon.
    void SetAction(const std::string& text, bool withIcon);
    void HideAction();

    void OnActionButtonClick();
    void OnMenuButtonClick();

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
