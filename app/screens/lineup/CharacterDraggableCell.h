#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Button;
class FieldTable;
class Image;
} // namespace Platform

namespace GuildApp {

// A member's portrait in the lineup organizer: the first tap marks it (cancel mark and colour),
// the others then show that a tap swaps with it.
class CharacterDraggableCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "CharacterDraggableCell";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> CellBackground;
    Platform::Ref<Platform::Image> SwapImage;
    Platform::Color SelectedCellColor = Platform::Color::White();
    Platform::Ref<Platform::Image> CancelIcon;
    Platform::Ref<Platform::Image> ValidateIcon;

    void StartSwapClick();
    void SetAsSwapTarget();

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
