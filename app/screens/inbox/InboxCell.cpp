/*
 * Fills one row of the inbox from a message and keeps that message, so that Refresh can set the
 * subject's weight again later without the row being rebuilt.
 */
#include "app/screens/inbox/InboxCell.h"

#include "engine/core/StringExtensions.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void InboxCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &InboxCell::CellButton);
    f.Field("SenderImage", &InboxCell::SenderImage);
    f.Field("SenderLetter", &InboxCell::SenderLetter);
    f.Field("Sender", &InboxCell::Sender);
    f.Field("Subject", &InboxCell::Subject);
}

std::string InboxCell::SenderInitial(const std::string& sender) {
    return std::string(Platform::Utf8::Substring(VexoEngine20::StringExtensions::UcFirst(sender), 0, 1));
}

void InboxCell::SetMessage(std::shared_ptr<VexoEngine20::PostmanMessage> shown) {
    // A null message is kept too, but it ends the method here, with the labels untouched.
    message = std::move(shown);
    if (!message) return;
    // Senders are often members' names, typed by a player: never read as markup.
    if (!message->sender.empty())
        if (auto* letter = SenderLetter.Get()) {
            letter->richText = false;
            letter->SetText(SenderInitial(message->sender));
        }
    if (auto* sender = Sender.Get()) {
        sender->richText = false;
        sender->SetText(message->sender);
    }
    if (auto* subject = Subject.Get()) {
        subject->richText = false;
        subject->SetText(message->subject);
    }
    // The shared refresh sets the weight, so a new row and one just read follow the same rule.
    Refresh();
}

void InboxCell::Refresh() {
    // IsRead is looked up anew on each call, so a call after the mail is marked read is enough to
    // drop the bold. Without a message the subject is not bold.
    if (auto* subject = Subject.Get()) subject->bold = message && !message->IsRead;
}

} // namespace GuildApp
