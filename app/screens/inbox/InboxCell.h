#pragma once
#include <memory>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace VexoEngine20 {
class PostmanMessage;
}

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

// One mail of the inbox list: the sender's initial and name, the subject in bold until read.
// Senders and subjects are shown as written.
class InboxCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "InboxCell";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> SenderImage;
    Platform::Ref<Platform::Label> SenderLetter;
    Platform::Ref<Platform::Label> Sender;
    Platform::Ref<Platform::Label> Subject;

    void SetMessage(std::shared_ptr<VexoEngine20::PostmanMessage> message);
    void Refresh();
    const std::shared_ptr<VexoEngine20::PostmanMessage>& Message() const { return message; }

    // The sender's first character in upper case; empty for an empty sender.
    static std::string SenderInitial(const std::string& sender);

    static void Describe(Platform::FieldTable& f);

private:
    std::shared_ptr<VexoEngine20::PostmanMessage> message;
};

} // namespace GuildApp
