/*
 * Shows one chat line and its signature, both as plain text. PlayerTalkScreen calls SetMessage
 * once for each cell it creates, with the line already expanded.
 */
#include "app/screens/feed/PlayerTalkCell.h"

#include "guild/members/GuildHuman.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void PlayerTalkCell::Describe(Platform::FieldTable& f) {
    f.Field("MessageBodyBackgroundColor", &PlayerTalkCell::MessageBodyBackgroundColor);
    f.Field("MessageText", &PlayerTalkCell::MessageText);
    f.Field("MessageAuthor", &PlayerTalkCell::MessageAuthor);
}

void PlayerTalkCell::SetMessage(const std::string& text, const Guild::GuildTeam& coachTeam, const Guild::GuildHuman& player,
                                bool isFromCoach) {
    // The lines carry names the player typed: never read as markup.
    if (auto* label = MessageText.Get()) {
        label->richText = false;
        label->SetText(text);
    }
    auto* author = MessageAuthor.Get();
    // The text is set before this return, so a cell without an author label still shows its line.
    if (!author) return;
    author->richText = false;
    if (isFromCoach) {
        const auto players = coachTeam.GetListAllPlayers();
        // With no players, or a null first one, the line is signed with an empty name, which also
        // clears the template's sample text.
        author->SetText(!players.empty() && players.front() ? players.front()->GetFirstName() : std::string());
    } else {
        author->SetText(player.GetFirstName());
    }
}

} // namespace GuildApp
