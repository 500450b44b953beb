#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Label.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// Puts a string-table text on a label when its object wakes: templates name the key (ResKey)
// instead of carrying wording of their own.
class TranslatableComponent : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "TranslatableComponent";

    Platform::Ref<Platform::Label> Text; // the label on this object when unset
    std::string ResKey;

    // Takes the label on this object when Text is unset.
    void FindTextComponent();

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;
};

} // namespace GuildApp
