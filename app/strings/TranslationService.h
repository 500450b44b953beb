#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/strings/StringTables.h"
#include "engine/core/IStringProvider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// The string tables of the scene: the one source of UI wording. Set in the scene with the two
// table resources; the first one to wake serves the whole app (a later one removes its own
// object) and, when the engine has no string provider yet, becomes the engine's too. The tables
// are read once, when it wakes, and never change afterwards.
class TranslationService : public Platform::Component, public VexoEngine20::IStringProvider {
public:
    static constexpr const char* TYPE_NAME = "TranslationService";

    std::string StringsXmlFile = "Strings/strings";
    std::string StringArraysXmlFile = "Strings/arrays";

    // The service that answers, or null when none is awake.
    static TranslationService* Instance();

    // "" when the key is not in the table.
    std::string GetString(const std::string& key) const override;
    // The text formatted with the arguments as {0}, {1}; "" when the key is not in the table.
    std::string GetString(const std::string& key, const VexoEngine20::FormatArg& arg) const override;
    std::string GetString(const std::string& key, const VexoEngine20::FormatArg& arg,
                          const VexoEngine20::FormatArg& arg2) const override;
    // The same with any number of arguments.
    std::string GetFormattedString(const std::string& key, std::span<const Platform::FormatArg> args) const;
    // Empty when the key is not in the table.
    std::vector<std::string> GetStringsArray(const std::string& key) const;
    std::vector<std::string> GetStringArray(const std::string& key) const override;

    // Replaces the tables with ones read from these texts (tools and tests without files).
    void LoadTexts(std::string_view stringsXml, std::string_view arraysXml);
    const StringTables& Tables() const { return tables; }

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Platform::Ref<TranslationService> instance;
    StringTables tables;
};

} // namespace GuildApp
