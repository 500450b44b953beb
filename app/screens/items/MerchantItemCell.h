#pragma once
#include <string>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFields.h"

namespace Guild {
class GuildCharacter;
class GuildSkill;
class InventoryItemMetadata;
} // namespace Guild

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// One item kind as a cell: its tinted icon, name and price, with a halo and a coloured
// background from Rare up. The merchant's stock, the guild inventory and a member's equipment
// slots are drawn with it; an equipment slot without an item shows the empty look. A slot is
// drawn again with each visit, so every call puts the whole look back in place.
class MerchantItemCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "MerchantItemCell";
    static constexpr const char EMPTY_ITEM_KEY[] = "inventory_empty_slot"; // string key: inventory_empty_slot

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> CellBackground;
    Platform::Ref<Platform::Image> ItemIcon;
    Platform::Ref<Platform::Label> ItemName;
    Platform::Ref<Platform::Label> ItemPrice;
    Platform::Ref<Platform::SceneObject> Halo;
    Platform::Ref<Platform::SceneObject> PriceTag; // what holds the price; an empty slot has none
    // Set in the template.
    Platform::SpriteRef EmptyIcon;
    std::string EmptyItemLabel = EMPTY_ITEM_KEY; // a string key
    Platform::Color RareColor = Platform::Color::White();
    Platform::Color EpicColor = Platform::Color::White();
    Platform::Color OrvalentColor = Platform::Color::White();

    // Below Rare the cell has the look its template gave it.
    void SetItemMeta(const Guild::InventoryItemMetadata& item);
    // The price the avatar pays (its trade skill and a running discount event); `skill` is not used.
    void SetPriceAdjustedWithSkills(const Guild::InventoryItemMetadata& item, const Guild::GuildCharacter& character,
                                    const Guild::GuildSkill* skill);
    // The empty picture and label, untinted, in the template's look and without a price.
    void SetAsEmpty();

    // The kind's picture in its tint; art not drawn yet keeps the image's own picture.
    static void ShowItemIcon(Platform::Image& icon, const Guild::InventoryItemMetadata& item);

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;

private:
    void ShowTemplateLook();

    bool templateBackgroundKept = false;
    Platform::Color templateBackground = Platform::Color::White();
};

} // namespace GuildApp
