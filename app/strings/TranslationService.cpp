/*
 * Keeps the live string tables in a scene component that is found through Instance, and forwards
 * lookups to them. The first one to wake loads the tables and offers itself to the data container
 * as string provider. On destruction it withdraws each registration that is still its own.
 */
#include "app/strings/TranslationService.h"

#include "engine/core/DataContainer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

TranslationService* TranslationService::Instance() {
    return instance.Get();
}

void TranslationService::Awake() {
    if (TranslationService* existing = Instance(); existing && existing != this) {
        // Returns before registering or loading, so when the extra service is destroyed, the
        // comparisons in OnDestroy leave the first one's registrations alone.
        Object().Destroy();
        return;
    }
    instance.Reset(this);
    tables = StringTables::FromResources(StringsXmlFile, StringArraysXmlFile);
    auto& container = VexoEngine20::DataContainer::Instance();
    // A provider set earlier is kept. The container holds a plain pointer, which is why OnDestroy
    // must clear it.
    if (!container.StringProvider)
        container.StringProvider = this;
}

void TranslationService::OnDestroy() {
    if (instance.Get() == this)
        instance.Reset();
    auto& container = VexoEngine20::DataContainer::Instance();
    if (container.StringProvider == this)
        container.StringProvider = nullptr;
}

void TranslationService::LoadTexts(std::string_view stringsXml, std::string_view arraysXml) {
    // The file fields only name the sources in messages here. Both tables are replaced together: a
    // fault in the strings leaves the arrays empty, not as they were.
    tables = StringTables::FromTexts(stringsXml, StringsXmlFile, arraysXml, StringArraysXmlFile);
}

std::string TranslationService::GetString(const std::string& key) const {
    return tables.GetString(key);
}

std::string TranslationService::GetString(const std::string& key, const VexoEngine20::FormatArg& arg) const {
    return tables.GetString(key, std::span<const Platform::FormatArg>(&arg, 1));
}

std::string TranslationService::GetString(const std::string& key, const VexoEngine20::FormatArg& arg,
                                          const VexoEngine20::FormatArg& arg2) const {
    // A span needs its elements side by side, so the two arguments are copied into a local array.
    const Platform::FormatArg args[] = {arg, arg2};
    return tables.GetString(key, args);
}

std::string TranslationService::GetFormattedString(const std::string& key,
                                                   std::span<const Platform::FormatArg> args) const {
    return tables.GetString(key, args);
}

std::vector<std::string> TranslationService::GetStringsArray(const std::string& key) const {
    // Returns a copy, which stays valid when LoadTexts replaces the tables.
    return tables.GetStringArray(key);
}

std::vector<std::string> TranslationService::GetStringArray(const std::string& key) const {
    return tables.GetStringArray(key);
}

void TranslationService::Describe(Platform::FieldTable& f) {
    f.Field("StringsXmlFile", &TranslationService::StringsXmlFile);
    f.Field("StringArraysXmlFile", &TranslationService::StringArraysXmlFile);
}

} // namespace GuildApp
