#pragma once
#include <vector>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFields.h"

namespace VexoEngine20 {
class PersonaMessage;
}

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// One post of the feed: its author, text and the look of its kind (a member's, the developers'
// or anyone else's). Author names and texts are shown as written, tags and all.
class PersonaCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "PersonaCell";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> CellBackground;
    Platform::Ref<Platform::Image> AuthorImage;
    Platform::Ref<Platform::Label> Author;
    Platform::Ref<Platform::Label> Text;
    Platform::Ref<Platform::Image> PersonaIcon;
    std::vector<Platform::Ref<Platform::SceneObject>> ListDevPostDecorations;
    Platform::Color CellBackgroundRegularColor = Platform::Color::White();
    Platform::Color CellBackgroundDevColor = Platform::Color::White();
    Platform::Color CellBackgroundGuildColor = Platform::Color::White();
    Platform::SpriteRef GuildIcon;
    Platform::SpriteRef DevIcon;
    Platform::SpriteRef DevAvatarIcon;

    void SetMessage(const VexoEngine20::PersonaMessage& message);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
