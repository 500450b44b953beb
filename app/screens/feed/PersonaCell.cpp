/*
 * Fills one feed cell from one post. SetMessage writes author and text, then uses the post's
 * author type to choose background colour, icon and decorations. Describe lists the same members
 * by name in a FieldTable. Widgets are looked up at each use and skipped when missing, so a cell
 * may lack some of them.
 */
#include "app/screens/feed/PersonaCell.h"

#include "engine/text/feed/PersonaMessage.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using AuthorTypes = VexoEngine20::PersonaMessage::AuthorTypes;

void PersonaCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &PersonaCell::CellButton);
    f.Field("CellBackground", &PersonaCell::CellBackground);
    f.Field("AuthorImage", &PersonaCell::AuthorImage);
    f.Field("Author", &PersonaCell::Author);
    f.Field("Text", &PersonaCell::Text);
    f.Field("PersonaIcon", &PersonaCell::PersonaIcon);
    f.Field("ListDevPostDecorations", &PersonaCell::ListDevPostDecorations);
    f.Field("CellBackgroundRegularColor", &PersonaCell::CellBackgroundRegularColor);
    f.Field("CellBackgroundDevColor", &PersonaCell::CellBackgroundDevColor);
    f.Field("CellBackgroundGuildColor", &PersonaCell::CellBackgroundGuildColor);
    f.Field("GuildIcon", &PersonaCell::GuildIcon);
    f.Field("DevIcon", &PersonaCell::DevIcon);
    f.Field("DevAvatarIcon", &PersonaCell::DevAvatarIcon);
}

void PersonaCell::SetMessage(const VexoEngine20::PersonaMessage& message) {
    // Authors are often names a player typed: their text is never read as markup. A post is
    // markup (bold names, links); the feed escaped the names it put in.
    if (auto* author = Author.Get()) {
        author->richText = false;
        author->SetText(message.Author);
    }
    if (auto* text = Text.Get()) {
        text->richText = true;
        text->SetText(message.Content);
    }
    auto* background = CellBackground.Get();
    auto* icon = PersonaIcon.Get();
    const bool isDev = message.AuthorType == AuthorTypes::Dev;
    // The member's branch leaves AuthorImage alone; PersonaView puts the portrait there after this
    // call, since finding it takes the team.
    if (message.AuthorType == AuthorTypes::NpcCoach) {
        if (background) background->color = CellBackgroundGuildColor;
        if (icon) {
            icon->sprite = GuildIcon;
            icon->Object().SetActive(true);
        }
    } else if (isDev) {
        if (background) background->color = CellBackgroundDevColor;
        if (auto* author = AuthorImage.Get()) author->sprite = DevIcon;
        // Example: a Dev post gets DevIcon on the author image, DevAvatarIcon on the small icon
        // and its decorations on.
        if (icon) {
            icon->sprite = DevAvatarIcon;
            icon->Object().SetActive(true);
        }
    } else {
        if (background) background->color = CellBackgroundRegularColor;
        // This hides the icon's whole object, so the two branches above must activate it again
        // besides setting a sprite.
        if (icon) icon->Object().SetActive(false);
    }
    // Runs for each kind of post, so that decorations are switched off as well as on.
    for (auto& decoration : ListDevPostDecorations)
        if (auto* d = decoration.Get()) d->SetActive(isDev);
}

} // namespace GuildApp
