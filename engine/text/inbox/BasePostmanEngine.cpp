/*
 * Implements the shared inbox: sending, listing, deleting and marking mails. The public senders
 * funnel into one worker that expands the body, appends the mail, trims the list and saves. All
 * access goes through GetListAllMessages, which loads the stored list on first use.
 */
#include "engine/text/inbox/BasePostmanEngine.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/RandomExtension.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/TextStore.h"

namespace VexoEngine20 {

namespace {

// Compares pointers, not contents: a different mail object with the same text does not match.
bool Contains(const IPostmanEngine::MessageList& list, const std::shared_ptr<PostmanMessage>& message) {
    return std::find(list.begin(), list.end(), message) != list.end();
}

} // namespace

void BasePostmanEngine::SendGenericMessage(const std::string& sender, const std::string& subject,
                                           const std::string& message, const std::string& tag, bool isNews) {
    sendGenericMessage(sender, subject, message, tag, {}, {}, isNews);
}

void BasePostmanEngine::SendGenericMessage(const std::string& sender, const std::string& subject,
                                           const std::string& message, const std::string& tag, bool isNews,
                                           VerbatimValues values) {
    sendGenericMessage(sender, subject, message, tag, {}, {}, isNews, values);
}

void BasePostmanEngine::sendGenericMessage(const std::string& sender, const std::string& subject,
                                           const std::string& message, const std::string& tag,
                                           const std::string& tagId, const std::string& senderTeamId, bool isNews) {
    // The worker takes a non-const reference, which cannot bind to a temporary, so the empty set
    // needs a name.
    VerbatimValues none;
    sendGenericMessage(sender, subject, message, tag, tagId, senderTeamId, isNews, none);
}

void BasePostmanEngine::sendGenericMessage(const std::string& sender, const std::string& subject,
                                           const std::string& message, const std::string& tag,
                                           const std::string& tagId, const std::string& senderTeamId, bool isNews,
                                           VerbatimValues& values) {
    std::string body = message;
    // Without an expander the body stays as written, yet ResolveMarkup still runs. Expansion comes
    // first, so names put back afterwards are not themselves read as procedural text.
    if (auto& expander = DataContainer::Instance().ProceduralTextEngine)
        body = expander->ReplaceAllProceduralText(body, values);
    // A mail is markup (its line breaks are <br/>): the names put back are escaped to show as typed.
    body = values.ResolveMarkup(body);

    MessageList& list = GetListAllMessages();
    list.push_back(std::make_shared<PostmanMessage>(RandomExtension::GenerateId(), sender, subject, std::move(body),
                                                    tag, tagId, senderTeamId, isNews));
    // One erase is enough because a send adds one mail: at 200, the push makes 201 and the oldest
    // goes, whether news or not.
    if (list.size() > static_cast<size_t>(MAX_MESSAGES)) list.erase(list.begin());
    SaveMessages();
}

IPostmanEngine::MessageList& BasePostmanEngine::GetListAllMessages() {
    // An empty but loaded list counts as present, so it is not loaded again.
    if (!listMessages) listMessages = TextStore::LoadList<PostmanMessage>(PREFS_POSTMAN);
    return *listMessages;
}

IPostmanEngine::MessageList BasePostmanEngine::GetListMessagesForInbox(bool isNews) {
    const MessageList& all = GetListAllMessages();
    MessageList out;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->IsNews != isNews) continue;
        // Walking from the back gives the newest first, so with 20 news mails the newest 16 are
        // returned. Other mails have no such cap.
        if (isNews && out.size() >= static_cast<size_t>(MAX_NEWS_SHOWN)) break;
        out.push_back(*it);
    }
    return out;
}

void BasePostmanEngine::DeleteMessage(const std::shared_ptr<PostmanMessage>& message) {
    MessageList& list = GetListAllMessages();
    auto it = std::find(list.begin(), list.end(), message);
    if (it != list.end()) list.erase(it);
    SaveMessages();
}

void BasePostmanEngine::DeleteMessages(const MessageList& toDelete) {
    // Pass a separate list: erase_if shifts the stored entries while Contains is still reading
    // toDelete.
    std::erase_if(GetListAllMessages(), [&](const auto& m) { return Contains(toDelete, m); });
    SaveMessages();
}

void BasePostmanEngine::DeleteAllMessages() {
    std::erase_if(GetListAllMessages(), [](const auto& m) { return !m->IsNews; });
    SaveMessages();
}

void BasePostmanEngine::MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) {
    if (message) message->SetHasReadIt();
    // Passing false lets a caller mark several mails and save once at the end.
    if (shouldSave) SaveMessages();
}

void BasePostmanEngine::MarkNewsAsRead() {
    bool changed = false;
    for (const auto& m : GetListAllMessages()) {
        if (m->IsNews && !m->IsRead) {
            m->SetHasReadIt();
            changed = true;
        }
    }
    if (changed) SaveMessages();
}

bool BasePostmanEngine::HasUnreadMessages(bool isNews) {
    const MessageList& all = GetListAllMessages();
    return std::any_of(all.begin(), all.end(), [&](const auto& m) { return m->IsNews == isNews && !m->IsRead; });
}

void BasePostmanEngine::CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) {
    // Holds the addresses of the class's tags, so no text is copied.
    static const std::string* const CAREER_TAGS[] = {&FREE_AGENCY_TAG, &CONTRACT_EXTENSION_TAG, &DRAFT_TAG,
                                                     &TRADES_TAG,      &MINOR_TEAM_TAG,         &PLOT_TAG,
                                                     &RIVALRY_TAG,     &UNIVERSITY_TAG,         &TUTORIAL_TAG,
                                                     &SUPERSTAR_TAG};
    MessageList toDelete;
    for (const auto& m : GetListAllMessages()) {
        if (m->IsNews) continue;
        bool career = std::any_of(std::begin(CAREER_TAGS), std::end(CAREER_TAGS),
                                  [&](const std::string* tag) { return m->tag == *tag; });
        // Tags match whole: "Draft" is removed, "Draft Rankings" stays, and "Ballpark" goes only
        // when the flag is true.
        if (career || (doesNotWantToManageStadium && m->tag == BALLPARK_TAG)) toDelete.push_back(m);
    }
    // Deleting inside the loop would invalidate its iterators, so the mails are collected first
    // and removed with one save.
    DeleteMessages(toDelete);
}

// Going through the getter loads the stored list before writing, so an early save cannot replace
// it with an empty one.
void BasePostmanEngine::SaveMessages() { TextStore::SaveList(PREFS_POSTMAN, GetListAllMessages()); }

} // namespace VexoEngine20
