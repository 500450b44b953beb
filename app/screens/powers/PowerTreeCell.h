#pragma once
#include <functional>
#include <memory>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCharacter;
class GuildPower;
class GuildPowersTree;
} // namespace Guild

namespace Platform {
class FieldTable;
class Image;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class PowerCell;

// One power tree of a class: its icon and its powers in unlock order.
class PowerTreeCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "PowerTreeCell";
    static constexpr const char DEFAULT_ICON[] = "Sprites/Icons/Level";

    using PowerClick = std::function<void(const std::shared_ptr<const Guild::GuildPower>&)>;

    Platform::Ref<Platform::SceneObject> Content;
    Platform::Ref<Platform::Image> TreeIcon;
    Platform::TemplateRef PowerCellTemplate;

    // A power of the tree that is not configured is left out (logged).
    void SetPowersTree(const Guild::GuildPowersTree& tree, const Guild::GuildCharacter& character,
                       const PowerClick& cellClickCallback);
    PowerCell* AddPowerCell(const std::shared_ptr<const Guild::GuildPower>& power, const Guild::GuildCharacter& character,
                            const PowerClick& cellClickCallback);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
