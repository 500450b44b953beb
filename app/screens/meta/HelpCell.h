#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Button;
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

// One help page of the help screen's list: its title, a tap opens it.
class HelpCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "HelpCell";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Label> Title;

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
