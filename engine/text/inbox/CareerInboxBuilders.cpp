/*
 * Turns a friend's text into an inbox mail in a fixed order: expand the procedural tokens, put the
 * protected names back, then wrap the result in a new message.
 */
#include "engine/text/inbox/CareerInboxBuilders.h"

#include "engine/core/DataContainer.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/inbox/PostmanMessage.h"

namespace VexoEngine20 {

std::shared_ptr<PostmanMessage> CareerInboxBuilders::BuildFriendMessage(const std::string& senderId, std::string_view text,
                                                                        VerbatimValues& values) {
    std::string body(text);
    // Without a procedural text engine the tokens stay in the text as written.
    if (auto& expander = DataContainer::Instance().ProceduralTextEngine) body = expander->ReplaceAllProceduralText(body, values);
    // Must follow the expansion: resolving earlier would expose the protected names to token
    // replacement.
    body = values.ResolveMarkup(body);
    return std::make_shared<PostmanMessage>(RandomExtension::GenerateShortId(), senderId, FRIEND_MESSAGE_SUBJECT,
                                            std::move(body), std::string(), senderId, std::string(), false);
}

} // namespace VexoEngine20
