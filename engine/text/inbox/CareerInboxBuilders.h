#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace VexoEngine20 {

class PostmanMessage;
class VerbatimValues;

// The my-player career's own mails: a friend's conversation, kept in the career's inbox.
class CareerInboxBuilders {
public:
    static constexpr const char FRIEND_MESSAGE_SUBJECT[] = "Conversation";

    // The text's procedural tokens expanded; names protected in `values` go back in escaped.
    // Tagged with the friend's id, no team, not news.
    static std::shared_ptr<PostmanMessage> BuildFriendMessage(const std::string& senderId, std::string_view text,
                                                              VerbatimValues& values);
};

} // namespace VexoEngine20
