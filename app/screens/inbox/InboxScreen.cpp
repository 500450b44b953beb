/*
 * Builds a list of mail cells from the postman engine and drives the details panel of the selected
 * mail. A tap on a cell leads to OnMessageClick, which fills the panel, marks the mail read and
 * has the cells refresh their weight. A delete goes through the postman and then rebuilds the
 * whole list. Cells, tap handlers and the selection hold shared pointers to the messages, so a
 * mail stays valid for the panel even after its cell is gone.
 */
#include "app/screens/inbox/InboxScreen.h"

#include "app/screens/inbox/InboxCell.h"
#include "app/ui/PanelAnimation.h"
#include "app/ui/SceneExtensions.h"
#include "engine/core/DataContainer.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using VexoEngine20::PostmanMessage;

void InboxScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("Content", &InboxScreen::Content);
    f.Field("CellTemplate", &InboxScreen::CellTemplate);
    f.Field("EmptyView", &InboxScreen::EmptyView);
    f.Field("DetailsLayout", &InboxScreen::DetailsLayout);
    f.Field("DetailsSenderLetter", &InboxScreen::DetailsSenderLetter);
    f.Field("DetailsSenderName", &InboxScreen::DetailsSenderName);
    f.Field("DetailsSubject", &InboxScreen::DetailsSubject);
    f.Field("DetailsText", &InboxScreen::DetailsText);
    f.Field("ActionButton", &InboxScreen::ActionButton);
    f.Handler("OnCloseDetailsClick", &InboxScreen::OnCloseDetailsClick);
    f.Handler("OnDeleteMessageClick", &InboxScreen::OnDeleteMessageClick);
    f.Handler("OnDetailsMenuClick", &InboxScreen::OnDetailsMenuClick);
    f.Handler("OnInboxActionClick", &InboxScreen::OnInboxActionClick);
}

// The pointer is used without a check, so the data container must hold a postman engine before
// this screen is shown.
VexoEngine20::IPostmanEngine& InboxScreen::Postman() { return *VexoEngine20::DataContainer::Instance().GetPostmanEngine(); }

void InboxScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back from another screen keeps the cells and the selection as they were.
    if (!fromBack) UpdateUi();
}

void InboxScreen::UpdateUi() {
    SceneExtensions::DestroyAllChildren(Content.Get());
    listInboxCells.clear();
    const auto messages = Postman().GetListMessagesForInbox(false);
    auto* content = Content.Get();
    if (content && !CellTemplate.Empty()) {
        for (const auto& message : messages) {
            if (!message) continue;
            // The counter used for the name runs on across rebuilds: if a first list of three
            // takes 0 to 2, the next rebuild starts at 3, so no number is used twice by this
            // screen.
            auto& created = InstantiateWidget(CellTemplate, *content, true);
            // Numbered, so that each cell has a path of its own.
            created.SetName(created.Name() + std::to_string(cellsAdded++));
            auto* cell = created.GetComponent<InboxCell>();
            if (!cell) continue;
            cell->SetMessage(message);
            // The handler captures the message itself rather than a list position, so a tap opens
            // the right mail whatever the order of the list.
            if (auto* button = cell->CellButton.Get())
                button->onClick.Add(Lifetime(), [this, message] { OnMessageClick(message); });
            listInboxCells.emplace_back(cell);
        }
    }
    // This follows the postman's list, not the cells made: with mails present but no template, the
    // empty view stays hidden.
    if (auto* empty = EmptyView.Get()) empty->SetActive(messages.empty());
}

void InboxScreen::OnMessageClick(const std::shared_ptr<PostmanMessage>& message) {
    if (!message) return;
    selectedMessage = message;
    // A body is markup (its line breaks are <br/>); the postman escaped the names it put in.
    if (auto* text = DetailsText.Get()) {
        text->richText = true;
        text->SetText(message->body);
    }
    if (auto* name = DetailsSenderName.Get()) {
        name->richText = false;
        name->SetText(message->sender);
    }
    if (!message->sender.empty())
        if (auto* letter = DetailsSenderLetter.Get()) {
            letter->richText = false;
            letter->SetText(InboxCell::SenderInitial(message->sender));
        }
    if (auto* subject = DetailsSubject.Get()) {
        subject->richText = false;
        subject->SetText(message->subject);
    }
    if (auto* panel = DetailsLayout.Get()) PanelAnimation::Show(*panel, detailsPlace);
    DisplayActionButtonIfNeeded(*message);
    // Marking must come before the refresh, because the cells read IsRead there; the other way
    // round, the opened mail would stay bold.
    Postman().MarkAsRead(message, true);
    RefreshCells();
}

void InboxScreen::RefreshCells() {
    for (auto& cell : listInboxCells)
        if (auto* c = cell.Get()) c->Refresh();
}

void InboxScreen::OnCloseDetailsClick() {
    // With the selection gone, a further delete tap returns at once.
    selectedMessage.reset();
    if (auto* panel = DetailsLayout.Get()) PanelAnimation::Hide(*panel);
}

void InboxScreen::OnDeleteMessageClick() {
    if (!selectedMessage) return;
    // The mail is removed first so that the rebuilt list is fetched without it. Closing the panel
    // comes last, since it resets the selection that the delete needs.
    Postman().DeleteMessage(selectedMessage);
    UpdateUi();
    OnCloseDetailsClick();
}

void InboxScreen::DisplayActionButtonIfNeeded(const PostmanMessage&) {
    // The message is not looked at: the button is hidden for each mail opened, whatever state it
    // had before.
    if (auto* button = ActionButton.Get()) button->SetActive(false);
}

} // namespace GuildApp
