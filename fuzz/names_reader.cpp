// libFuzzer target for the reader of a list of player and team names. Any text is read and
// checked whole, or refused (ImportRefused listing the entries at fault, or a SerializationError
// naming the source). A document taken keeps every bound the check promises and writes back to
// JSON that reads again equal.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Install.h"
#include "engine/core/catalogue/ImportCheck.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/catalogue/TeamData.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"

using VexoEngine20::ImportData;

namespace {

std::shared_ptr<VexoEngine20::TeamData> logos;

void Require(bool ok) {
    if (!ok) std::abort();
}

void CheckTaken(const ImportData& doc) {
    Require(doc.ListPlayers.size() <= ImportData::MAX_PLAYERS && doc.ListTeams.size() <= ImportData::MAX_TEAMS);
    std::set<std::string> ids, cities;
    for (const auto& p : doc.ListPlayers) {
        Require(p && !p->Id.empty() && p->Id.size() <= ImportData::MAX_TEXT && p->Name.size() <= ImportData::MAX_TEXT);
        Require(p->Jersey <= ImportData::MAX_JERSEY);
        Require(p->Avatar.empty() || VexoEngine20::ValidateImageUrl(p->Avatar));
        Require(ids.insert(p->Id).second);
    }
    for (const auto& t : doc.ListTeams) {
        Require(t && !t->City.empty() && cities.insert(t->City).second);
        const auto name = VexoEngine20::TrimmedText(t->Name);
        Require(name.empty() || (name.size() >= ImportData::MIN_TEAM_NAME && name.size() <= ImportData::MAX_TEAM_NAME));
        Require(t->Logo.empty() || t->Logo == "owl" || t->Logo == "harbor");
        Require(t->CustomLogo.empty() || VexoEngine20::ValidateImageUrl(t->CustomLogo));
    }
    const std::string written = Platform::Json::WriteRecord(doc);
    const auto again = Platform::Json::ReadShared<ImportData>(written, "written");
    Require(Platform::DeepEquals(doc, *again));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VexoEngine20::InstallCore();
    logos = std::make_shared<VexoEngine20::TeamData>();
    auto name = std::make_shared<VexoEngine20::TeamName>();
    name->name = "Owls";
    name->logo = "owl";
    logos->listTeamNames.push_back(name);
    logos->listCities.push_back(std::make_shared<VexoEngine20::City>("Harbor", "harbor", "navy", 0));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckTaken(*ImportData::Read(text, "names.json", logos.get()));
    } catch (const VexoEngine20::ImportRefused& e) {
        Require(!e.Problems().empty());
    } catch (const Platform::SerializationError&) {
    }
    return 0;
}
