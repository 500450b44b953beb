/*
 * Gives UI components their texts, toasts, child widgets and analytics by forwarding to shared
 * services. Plain texts and lists are asked of the translation service directly, while the
 * overloads with arguments gather them into one list for Formatted. Without a translation service
 * texts and lists come back empty.
 */
#include "app/shell/VarnokComponent.h"

#include <span>

#include "app/strings/TranslationService.h"
#include "app/toasts/ToastService.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IAnalyticsSender.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace GuildApp {

std::string VarnokComponent::GetString(const std::string& key) const {
    // The service registers itself when it wakes, so a text asked for before that is empty.
    const auto* service = TranslationService::Instance();
    return service ? service->GetString(key) : std::string();
}

// The key's text used as a composite format; a missing key formats to "".
std::string VarnokComponent::Formatted(const std::string& key, std::initializer_list<FormatArg> args) const {
    const auto* service = TranslationService::Instance();
    // The span only views the caller's braced list, which lives until the calling statement ends;
    // it must not be kept beyond this call.
    return service ? service->GetFormattedString(key, std::span<const FormatArg>(args.begin(), args.size())) : std::string();
}

std::string VarnokComponent::GetString(const std::string& key, const FormatArg& arg) const { return Formatted(key, {arg}); }

std::string VarnokComponent::GetString(const std::string& key, const FormatArg& arg, const FormatArg& arg2) const {
    return Formatted(key, {arg, arg2});
}

std::string VarnokComponent::GetString(const std::string& key, const FormatArg& arg, const FormatArg& arg2,
                                       const FormatArg& arg3) const {
    return Formatted(key, {arg, arg2, arg3});
}

std::string VarnokComponent::GetString(const std::string& key, const FormatArg& arg, const FormatArg& arg2,
                                       const FormatArg& arg3, const FormatArg& arg4) const {
    // Position decides the placeholder: arg fills {0} and arg4 fills {3}.
    return Formatted(key, {arg, arg2, arg3, arg4});
}

std::vector<std::string> VarnokComponent::GetStringArray(const std::string& key) const {
    const auto* service = TranslationService::Instance();
    return service ? service->GetStringArray(key) : std::vector<std::string>();
}

void VarnokComponent::Toast(const std::string& text) { ToastService::Instance(GetScene()).Toast(text); }

// A key without a text still reaches Toast, with an empty string.
void VarnokComponent::ToastWithTranslation(const std::string& key) { Toast(GetString(key)); }

namespace {
// Drops whatever offset the template or the copied cell had. A false forceEnable leaves the active
// state as it was instead of switching the object off.
Platform::SceneObject& Place(Platform::SceneObject& created, bool forceEnable) {
    created.Rect().anchoredPosition = {0, 0};
    if (forceEnable) created.SetActive(true);
    return created;
}
} // namespace

Platform::SceneObject& VarnokComponent::InstantiateWidget(const Platform::SceneObject& widget, Platform::SceneObject& parent,
                                                          bool forceEnable) {
    return Place(GetScene().Instantiate(widget, &parent), forceEnable);
}

Platform::SceneObject& VarnokComponent::InstantiateWidget(const Platform::TemplateRef& widget, Platform::SceneObject& parent,
                                                          bool forceEnable) {
    return Place(GetScene().Instantiate(widget.path, &parent), forceEnable);
}

void VarnokComponent::SendEvent(const std::string& eventName) {
    // The sender is looked up for each event, so one installed or replaced later is picked up
    // without the component knowing.
    if (auto sender = VexoEngine20::DataContainer::Instance().AnalyticsSender) sender->SendEvent(eventName);
}

} // namespace GuildApp
