/*
 * Binds the two references of a help list entry to their template names; HelpScreen fills the
 * title and attaches the tap.
 */
#include "app/screens/meta/HelpCell.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void HelpCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &HelpCell::CellButton);
    f.Field("Title", &HelpCell::Title);
}

} // namespace GuildApp
