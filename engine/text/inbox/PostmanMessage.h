/*
 * Holds the mail record shared by the live inbox and the authored templates, plus two variants
 * that add the values by which a template is told apart. Each type can start out empty and be
 * filled through Visit, or be built complete from its arguments.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One inbox mail; also the shape of an authored mail template.
class PostmanMessage : public Platform::Record {
    VEXO_RECORD(PostmanMessage)
    std::string id;
    std::string sender;
    std::string subject;
    std::string body;
    std::string tag;
    std::string tagId;
    std::string senderTeamId;
    // No constructor takes this flag, so a newly built mail starts unread.
    bool IsRead = false;
    bool IsNews = false;

    PostmanMessage() = default;
    // Parameters share the members' names; inside the parentheses the name means the parameter,
    // which is moved into the member.
    PostmanMessage(std::string id, std::string sender, std::string subject, std::string body, std::string tag,
                   std::string tagId, std::string senderTeamId, bool isNews)
        : id(std::move(id)), sender(std::move(sender)), subject(std::move(subject)), body(std::move(body)),
          tag(std::move(tag)), tagId(std::move(tagId)), senderTeamId(std::move(senderTeamId)), IsNews(isNews) {}

    // Changes only this object; storing the inbox afterwards is up to the caller.
    void SetHasReadIt() { IsRead = true; }

    void Visit(Platform::Archive& a) override;
};

// A refusal template: which kind of refusal it words.
class PostmanRefusalMessage : public PostmanMessage {
    VEXO_RECORD(PostmanRefusalMessage)
    bool isPreferringAnotherOffer = false;
    bool isNegociating = false;

    PostmanRefusalMessage() = default;
    // Tag, tag id and sender team stay empty and the news flag false, as a refusal template sets
    // none of them.
    PostmanRefusalMessage(std::string id, std::string sender, std::string subject, std::string body,
                          bool isPreferringAnotherOffer, bool isNegociating)
        : PostmanMessage(std::move(id), std::move(sender), std::move(subject), std::move(body), {}, {}, {}, false),
          isPreferringAnotherOffer(isPreferringAnotherOffer), isNegociating(isNegociating) {}

    void Visit(Platform::Archive& a) override;
};

// A draft scouting template, chosen by the prospect's potential.
class PostmanDraftScoutingMessage : public PostmanMessage {
    VEXO_RECORD(PostmanDraftScoutingMessage)
    int32_t potential = -1;

    PostmanDraftScoutingMessage() = default;
    // Like the refusal constructor, this leaves the tag fields and the sender team empty. A
    // default-built template keeps a potential of -1.
    PostmanDraftScoutingMessage(std::string id, std::string sender, std::string subject, std::string body,
                                int32_t potential)
        : PostmanMessage(std::move(id), std::move(sender), std::move(subject), std::move(body), {}, {}, {}, false),
          potential(potential) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
