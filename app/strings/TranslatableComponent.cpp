/*
 * Replaces a label's wording with the table's text for ResKey once, on waking; later table changes
 * do not reach it.
 */
#include "app/strings/TranslatableComponent.h"

#include "app/strings/TranslationService.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void TranslatableComponent::FindTextComponent() {
    if (!Text)
        Text.Reset(GetComponent<Platform::Label>());
}

void TranslatableComponent::Awake() {
    // Has to come first, or a component with no assigned label would set nothing. A key missing
    // from the table blanks the label.
    FindTextComponent();
    // Without a service (a template previewed alone) the label keeps its authored text.
    if (Text && !ResKey.empty())
        if (const TranslationService* strings = TranslationService::Instance())
            Text->SetText(strings->GetString(ResKey));
}

void TranslatableComponent::Describe(Platform::FieldTable& f) {
    f.Field("Text", &TranslatableComponent::Text);
    f.Field("ResKey", &TranslatableComponent::ResKey);
}

} // namespace GuildApp
