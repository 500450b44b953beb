#pragma once
#include <string>

#include "app/popups/GamePopup.h"
#include "platform/scene/Ref.h"

namespace Guild {
class InventoryItemMetadata;
}

namespace Platform {
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// The sheet of one item kind: icon, name, description and effects, read only. Holds the same
// fields and Show as the inventory's item popup, which is to take its place.
class ItemSheetPopup : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "ItemSheetPopup";

    Platform::Ref<Platform::Label> ItemName;
    Platform::Ref<Platform::Label> ItemDescription;
    Platform::Ref<Platform::Label> EffectsLabel;
    Platform::Ref<Platform::Image> ItemIcon;
    Platform::Ref<Platform::SceneObject> ItemParticles;
    Platform::Ref<Platform::SceneObject> ActionButton; // the owner hides it, or sets its text
    std::string FallbackIcon;                           // a sprite path, for an icon not drawn

    void Show(const Guild::InventoryItemMetadata& meta);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
