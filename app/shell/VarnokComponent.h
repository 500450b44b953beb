#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/IStringProvider.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
struct TemplateRef;
} // namespace Platform

namespace GuildApp {

// The base of every UI behaviour of the game (screens, popups, cells, views): translated texts,
// toasts, analytics and child widgets. It is the string provider the model's label builders take.
class VarnokComponent : public Platform::Component, public VexoEngine20::IStringProvider {
public:
    using FormatArg = VexoEngine20::FormatArg;

    // The string table's text; "" for a key that is not in the table.
    std::string GetString(const std::string& key) const override;
    std::string GetString(const std::string& key, const FormatArg& arg) const override;
    std::string GetString(const std::string& key, const FormatArg& arg, const FormatArg& arg2) const override;
    std::string GetString(const std::string& key, const FormatArg& arg, const FormatArg& arg2, const FormatArg& arg3) const;
    std::string GetString(const std::string& key, const FormatArg& arg, const FormatArg& arg2, const FormatArg& arg3,
                          const FormatArg& arg4) const;
    // An empty list for a key that is not in the table.
    std::vector<std::string> GetStringArray(const std::string& key) const override;

    void Toast(const std::string& text);
    void ToastWithTranslation(const std::string& key);

    // A copy of a live widget (a cell kept inactive in the template) or an instance of a template,
    // as the last child of `parent`, placed at the parent's position; activated when forceEnable.
    Platform::SceneObject& InstantiateWidget(const Platform::SceneObject& widget, Platform::SceneObject& parent,
                                             bool forceEnable);
    Platform::SceneObject& InstantiateWidget(const Platform::TemplateRef& widget, Platform::SceneObject& parent,
                                             bool forceEnable);

    // Through the data container's analytics sender; nothing when there is none.
    void SendEvent(const std::string& eventName);

private:
    std::string Formatted(const std::string& key, std::initializer_list<FormatArg> args) const;
};

} // namespace GuildApp
