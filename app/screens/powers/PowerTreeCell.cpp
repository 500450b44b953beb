/*
 * Builds the cells of one power tree from its list of power ids. SetPowersTree looks up each
 * power, AddPowerCell creates and fills its cell, and the rank is added afterwards from the tree.
 * Taps go to the caller's callback with the power, so this component does not decide what a tap
 * does.
 */
#include "app/screens/powers/PowerTreeCell.h"

#include <stdexcept>

#include "app/screens/powers/PowerCell.h"
#include "app/ui/SceneExtensions.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/Logger.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/engine/GuildEngine.h"
#include "guild/powers/GuildPower.h"
#include "guild/powers/GuildPowersTree.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void PowerTreeCell::Describe(Platform::FieldTable& f) {
    f.Field("Content", &PowerTreeCell::Content);
    f.Field("TreeIcon", &PowerTreeCell::TreeIcon);
    f.Field("PowerCellTemplate", &PowerTreeCell::PowerCellTemplate);
}

void PowerTreeCell::SetPowersTree(const Guild::GuildPowersTree& tree, const Guild::GuildCharacter& character,
                                  const PowerClick& cellClickCallback) {
    if (auto* icon = TreeIcon.Get()) icon->SetSprite(SpritePaths::FromConfigurationOr(tree.Icon, DEFAULT_ICON));
    // Old cells go first, so the same tree cell can be filled again, for instance after an unlock,
    // without doubling its powers.
    SceneExtensions::DestroyAllChildren(Content.Get());
    auto& engine = Guild::GuildEngine::Instance();
    for (const auto& id : tree.ListPowerIds) {
        auto power = engine.GetPowerById(id);
        if (!power) {
            VexoEngine20::Logger::LogWarning("power tree names no configured power " + id);
            // An unknown id costs only its own cell; the powers after it are still drawn in the
            // tree's order.
            continue;
        }
        // The price to unlock a power in this tree doubles as the rank shown. A null cell, from a
        // missing content or template, is passed over.
        if (auto* cell = AddPowerCell(power, character, cellClickCallback)) cell->SetRank(tree.GetUnlockPrice(id));
    }
}

PowerCell* PowerTreeCell::AddPowerCell(const std::shared_ptr<const Guild::GuildPower>& power,
                                       const Guild::GuildCharacter& character, const PowerClick& cellClickCallback) {
    auto* content = Content.Get();
    if (!power || !content || PowerCellTemplate.Empty()) return nullptr;
    auto& created = InstantiateWidget(PowerCellTemplate, *content, true);
    auto* cell = created.GetComponent<PowerCell>();
    if (!cell) {
        // The object already sits under the content by now, so it is destroyed before the throw to
        // leave no stray child. The exception also ends the loop in SetPowersTree; cells added
        // earlier remain.
        created.Destroy();
        throw std::logic_error(PowerCellTemplate.path + " holds no power cell");
    }
    // Named by power id rather than by a counter, so a cell can be told by the power it shows.
    created.SetName(power->Id);
    // Unlocked and main are asked separately: the first from the powers the character has, the
    // second by comparing ids with the one selected power.
    cell->SetPower(*power, character.HasPower(*power), power->Id == character.SelectedPowerId);
    // The callback and the shared power pointer are copied into the handler, since the references
    // passed in may be gone by the time of a tap. An empty callback makes the tap do nothing.
    if (auto* button = cell->CellButton.Get())
        button->onClick.Add(Lifetime(), [cellClickCallback, power] {
            if (cellClickCallback) cellClickCallback(power);
        });
    return cell;
}

} // namespace GuildApp
