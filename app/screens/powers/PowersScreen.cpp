/*
 * Builds one cell for each power tree of the chosen member's class, and lets the player buy a
 * power or make an owned one the main power. Arrival stores the member, and UpdateUi rebuilds the
 * labels and cells from it. A tap on a power reaches OnPowerSelectedClick, which remembers the
 * power and opens the dialog; OnUnlockClick later acts on that remembered power and does nothing
 * without one. A successful change clears the selection, saves the season, rebuilds the cells and
 * hides the dialog, in that order.
 */
#include "app/screens/powers/PowersScreen.h"

#include <stdexcept>
#include <string>

#include "app/screens/powers/PowerDetailsDialog.h"
#include "app/screens/powers/PowerTreeCell.h"
#include "app/ui/SceneExtensions.h"
#include "engine/core/Logger.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/powers/GuildPower.h"
#include "guild/powers/GuildPowersTree.h"
#include "guild/powers/GuildPowersTreeContainer.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void PowersScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("PowerPointsLabel", &PowersScreen::PowerPointsLabel);
    f.Field("CurrentTreeTitleLabel", &PowersScreen::CurrentTreeTitleLabel);
    f.Field("Content", &PowersScreen::Content);
    f.Field("PowerDetailsDialog", &PowersScreen::PowerDetailsDialog);
    f.Field("TreeCellTemplate", &PowersScreen::TreeCellTemplate);
    f.Handler("OnUnlockClick", &PowersScreen::OnUnlockClick);
}

void PowersScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the member and the cells already built; a fresh arrival alone resolves a
    // member from the arguments.
    if (fromBack) return;
    std::shared_ptr<Guild::GuildHuman> human = MemberOf(args, true).human;
    if (!human || !human->Character) {
        Run(CloseSoon());
        return;
    }
    selectedHuman = std::move(human);
    UpdateUi();
}

Platform::Task<void> PowersScreen::CloseSoon() {
    // The wait lets OnNavigateTo return first, so the screen is not finished from inside its own
    // arrival.
    co_await Platform::Delay(CLOSE_DELAY);
    Finish(true);
}

void PowersScreen::UpdateUi() {
    if (!selectedHuman || !selectedHuman->Character) return;
    const auto& avatar = *selectedHuman->Character;
    if (auto* points = PowerPointsLabel.Get()) points->SetText(std::to_string(avatar.PowerPoints));
    // The old cells go and the count restarts before the trees are added, so a repeated call does
    // not show a tree twice and the names begin at Tree1 again.
    SceneExtensions::DestroyAllChildren(Content.Get());
    treesAdded = 0;
    auto characterClass = Guild::GuildEngine::Instance().GetCharacterClass(avatar);
    const auto* container = characterClass ? characterClass->MainPowersTree.get() : nullptr;
    if (!container) {
        // By now the points label is current and the old cells are gone; the title keeps its
        // former text.
        VexoEngine20::Logger::LogWarning("the avatar's class has no power trees: " + avatar.ClassMetadataId);
        return;
    }
    for (const auto& tree : container->ListTrees)
        if (tree) AddTreeCell(*tree);
    if (auto* title = CurrentTreeTitleLabel.Get()) title->SetText(container->Name);
}

PowerTreeCell* PowersScreen::AddTreeCell(const Guild::GuildPowersTree& tree) {
    auto* content = Content.Get();
    if (!content || TreeCellTemplate.Empty() || !selectedHuman || !selectedHuman->Character) return nullptr;
    auto& created = InstantiateWidget(TreeCellTemplate, *content, true);
    auto* cell = created.GetComponent<PowerTreeCell>();
    if (!cell) {
        // The widget is already in the content, so it is removed before the throw; otherwise an
        // empty cell would stay on screen.
        created.Destroy();
        throw std::logic_error(TreeCellTemplate.path + " holds no power tree cell");
    }
    // The number counts the cells made and not the tree's position: a list holding a tree, a null
    // and a tree gives Tree1 and Tree2.
    created.SetName("Tree" + std::to_string(++treesAdded));
    cell->SetPowersTree(tree, *selectedHuman->Character, [this](const auto& power) { OnPowerSelectedClick(power); });
    return cell;
}

void PowersScreen::OnPowerSelectedClick(const std::shared_ptr<const Guild::GuildPower>& power) {
    if (!power || !selectedHuman || !selectedHuman->Character) return;
    selectedPower = power;
    if (auto* dialog = PowerDetailsDialog.Get())
        dialog->Show(*selectedHuman->Character, *power, selectedHuman->Character->HasPower(*power));
}

void PowersScreen::OnUnlockClick() {
    if (!selectedPower || !selectedHuman || !selectedHuman->Character) return;
    auto& avatar = *selectedHuman->Character;
    const auto& power = *selectedPower;
    // An owned power skips the tree lookup, the checks and the price: it just becomes the main
    // one.
    if (avatar.HasPower(power)) {
        avatar.SetPowerAsMain(power);
    } else {
        auto& engine = Guild::GuildEngine::Instance();
        auto characterClass = engine.GetCharacterClass(avatar);
        auto tree = characterClass && characterClass->MainPowersTree
                        ? characterClass->MainPowersTree->GetTreeContainingPower(power)
                        : nullptr;
        if (!tree) {
            VexoEngine20::Logger::LogWarning("power " + power.Id + " is in none of the avatar's trees");
            return;
        }
        // The position's rank: what the level check and the missing power's message name.
        const int rank = tree->IndexOf(power.Id) + 1;
        // A refusal returns before the selection is reset, so the dialog's power stays selected
        // and the button can be pressed again. The rank given to the messages starts at one: the
        // tree's first power has index 0 and is named as 1.
        switch (tree->CheckUnlock(avatar, power)) {
        case Guild::PowerUnlockCheck::NotEnoughPoints:
            ToastWithTranslation(PRICE_ERROR_KEY);
            return;
        case Guild::PowerUnlockCheck::LevelTooLow:
            Toast(GetString(LEVEL_ERROR_KEY, rank));
            return;
        case Guild::PowerUnlockCheck::MissingPrevious:
            Toast(GetString(PREVIOUS_ERROR_KEY, rank));
            return;
        case Guild::PowerUnlockCheck::NotInTree:
        case Guild::PowerUnlockCheck::AlreadyOwned:
            return;
        case Guild::PowerUnlockCheck::Ok:
            break;
        }
        avatar.AcquirePower(power, engine.GetPowerUnlockPrice(avatar, power));
    }
    // The local reference power points into the object that selectedPower holds, so the reset has
    // to come after its last use.
    selectedPower.reset();
    SaveSeason();
    UpdateUi();
    if (auto* dialog = PowerDetailsDialog.Get()) dialog->Hide();
}

} // namespace GuildApp
