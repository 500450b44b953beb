/*
 * Fills one category row from the category's definition and a claimed count worked out by the
 * caller, skipping any widget that is not set.
 */
#include "app/screens/triumphs/TriumphCategoryCell.h"

#include "app/ui/SpritePaths.h"
#include "guild/triumphs/TriumphCategory.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void TriumphCategoryCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &TriumphCategoryCell::CellButton);
    f.Field("CategoryName", &TriumphCategoryCell::CategoryName);
    f.Field("CategorySubtitle", &TriumphCategoryCell::CategorySubtitle);
    f.Field("CategoryIcon", &TriumphCategoryCell::CategoryIcon);
}

void TriumphCategoryCell::SetCategory(const Guild::TriumphCategory& category, int32_t unlockedTriumphes) {
    if (auto* name = CategoryName.Get()) name->SetText(category.Name);
    // The noun follows the claimed count, not the size of the category: 1 of 5 takes the singular
    // text, while 0 of 5 and 2 of 5 take the plural.
    if (auto* subtitle = CategorySubtitle.Get())
        subtitle->SetText(GetString(SUBTITLE_KEY, unlockedTriumphes, category.ListTriumphes.size(),
                                    GetString(unlockedTriumphes == 1 ? SINGULAR_KEY : PLURAL_KEY)));
    if (auto* icon = CategoryIcon.Get()) icon->SetSprite(SpritePaths::FromConfigurationOr(category.Icon, DEFAULT_ICON));
}

} // namespace GuildApp
