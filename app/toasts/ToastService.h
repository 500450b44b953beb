#pragma once
#include <deque>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Component.h"

namespace Platform {
class Scene;
}

namespace GuildApp {

class Toast;

// The toast queue: one toast on screen at a time, the others wait in arrival order (equal texts
// too). The scene holds one; asking a scene without one creates it on top of everything.
class ToastService : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "ToastService";
    static constexpr const char DEFAULT_TEMPLATE[] = "Prefabs/UI/Toast";

    Platform::TemplateRef ToastTemplate{DEFAULT_TEMPLATE};

    static ToastService& Instance(Platform::Scene& scene);

    void Toast(const std::string& text);
    // With shouldTranslate the text is a string key.
    static void Toaster(Platform::Scene& scene, const std::string& text, bool shouldTranslate);

    bool IsDisplayingSomething() const { return isDisplayingSomething; }
    size_t QueuedCount() const { return listQueuedMessages.size(); }

    static void Describe(Platform::FieldTable& f);

private:
    static constexpr float BOTTOM_MARGIN = 16;
    bool PopupShown() const;
    void OnToastHidden(GuildApp::Toast* sender);

    std::deque<std::string> listQueuedMessages;
    bool isDisplayingSomething = false;
};

} // namespace GuildApp
