/*
 * Switches on the marks that a lineup organizer cell shows during a swap. Neither method has a
 * counterpart that switches them off: the organizer clears them by destroying its cells and
 * building new ones after the second tap.
 */
#include "app/screens/lineup/CharacterDraggableCell.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void CharacterDraggableCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &CharacterDraggableCell::CellButton);
    f.Field("CellBackground", &CharacterDraggableCell::CellBackground);
    f.Field("SwapImage", &CharacterDraggableCell::SwapImage);
    f.Field("SelectedCellColor", &CharacterDraggableCell::SelectedCellColor);
    f.Field("CancelIcon", &CharacterDraggableCell::CancelIcon);
    f.Field("ValidateIcon", &CharacterDraggableCell::ValidateIcon);
}

void CharacterDraggableCell::StartSwapClick() {
    if (auto* icon = CancelIcon.Get()) icon->Object().SetActive(true);
    // The previous colour isn't kept, so this cell can't restore it by itself.
    if (auto* background = CellBackground.Get()) background->color = SelectedCellColor;
}

void CharacterDraggableCell::SetAsSwapTarget() {
    if (auto* icon = ValidateIcon.Get()) icon->Object().SetActive(true);
}

} // namespace GuildApp
