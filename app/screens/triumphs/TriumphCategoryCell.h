/*
 * Declares a row that only displays: the triumphs screen counts the claims, passes them to
 * SetCategory and adds its own tap handler to CellButton.
 */
#pragma once
#include <cstdint>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class TriumphCategory;
}

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

// One category of triumphs on the triumphs screen, with how many of its triumphs are claimed.
class TriumphCategoryCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "TriumphCategoryCell";
    // Takes three arguments in this order: claimed count, number of triumphs, and the noun found
    // under one of the two keys below.
    static constexpr const char SUBTITLE_KEY[] = "triumphs_category_subtitle";
    static constexpr const char SINGULAR_KEY[] = "triumphs_category_subtitle_singular";
    static constexpr const char PLURAL_KEY[] = "triumphs_category_subtitle_plural";
    // Handed to the sprite lookup as the fallback for the category's own icon.
    static constexpr const char DEFAULT_ICON[] = "Sprites/Icons/Triumph";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Label> CategoryName;
    Platform::Ref<Platform::Label> CategorySubtitle;
    Platform::Ref<Platform::Image> CategoryIcon;

    void SetCategory(const Guild::TriumphCategory& category, int32_t unlockedTriumphes);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
