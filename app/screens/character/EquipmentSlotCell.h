#pragma once
#include <string>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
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

// One equipment slot of a member's sheet: the worn item's icon in its tint, its name and a
// caption, or the empty slot's picture and text. The owner binds the tap.
// Holds the same fields and operations as the shop's item cell, which is to take its place.
class EquipmentSlotCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "EquipmentSlotCell";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> CellBackground;
    Platform::Ref<Platform::Image> ItemIcon;
    Platform::Ref<Platform::Label> ItemName;
    Platform::Ref<Platform::Label> ItemPrice;
    Platform::Ref<Platform::SceneObject> Halo;
    // Set in the template: the empty slot's picture (a sprite path) and the string key of its text.
    // string key: character_slot_empty_weapon, character_slot_empty_armor
    std::string EmptyIcon;
    std::string EmptyItemLabel;
    Platform::Color RareColor = Platform::Color::White();
    Platform::Color EpicColor = Platform::Color::White();
    Platform::Color OrvalentColor = Platform::Color::White();
    // Shown for an item whose icon is not drawn (a sprite path).
    std::string FallbackIcon;

    // The item's icon tinted with its colour, its name and its base price; from Rare up the halo
    // shows and the background takes the rarity's colour.
    void SetItemMeta(const Guild::InventoryItemMetadata& item);
    void SetAsEmpty();

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;

private:
    bool templateBackgroundKept = false;
    Platform::Color templateBackground = Platform::Color::White();
};

} // namespace GuildApp
