#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/text/inbox/PostmanMessage.h"

namespace VexoEngine20 {

class Stadium;
class StadiumChef;
class StadiumEvent;
class StadiumGuest;

// The inbox generator of one game type, as the data container hands it out. The inbox screen
// lists, reads and deletes mails through it.
class IPostmanEngine {
public:
    using MessageList = std::vector<std::shared_ptr<PostmanMessage>>;

    virtual ~IPostmanEngine() = default;

    // Loads the game type's templates; called once by the container after creation.
    virtual void Init() = 0;

    virtual void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                                    const std::string& tag, bool isNews) = 0;
    // The same for a message whose names are protected in `values`: they reach the mail exactly
    // as written, untouched by the template passes.
    virtual void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                                    const std::string& tag, bool isNews, VerbatimValues values) = 0;
    // The live inbox, oldest first, loaded from the save store on first use.
    virtual MessageList& GetListAllMessages() = 0;
    // Newest first; the news list is cut to its newest entries. A new list each call.
    virtual MessageList GetListMessagesForInbox(bool isNews) = 0;
    virtual void DeleteMessage(const std::shared_ptr<PostmanMessage>& message) = 0;
    // Deletes every mail; news mails stay.
    virtual void DeleteAllMessages() = 0;
    virtual void MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) = 0;
    virtual void MarkNewsAsRead() = 0;
    virtual bool HasUnreadMessages(bool isNews) = 0;

    virtual void CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) = 0;

    // Stadium life. A game type without these mails sends nothing: the stadium relies on the call
    // alone.
    virtual void SendSpecialGuestMessage(const Stadium& stadium, const StadiumGuest& guest) {
        (void)stadium, (void)guest;
    }
    virtual void SendStadiumAfterEventMessage(const Stadium& stadium, const StadiumEvent& stadiumEvent, int32_t attendance) {
        (void)stadium, (void)stadiumEvent, (void)attendance;
    }
    virtual void SendStadiumAwardsMessage(const std::string& articleId) { (void)articleId; }
    virtual void SendChefRetiringMessage(const StadiumChef& chef) { (void)chef; }
};

} // namespace VexoEngine20
