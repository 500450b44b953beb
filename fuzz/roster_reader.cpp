// libFuzzer target for the custom baseball roster reader. Any text is read and checked whole, or
// refused (ImportRefused listing the entries at fault, or a SerializationError naming the source).
// A document taken keeps every bound the check promises, its levels and positions are defined for
// every player, and it writes back to JSON that reads again equal.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/catalogue/ImportCheck.h"
#include "engine/sports/baseball/Install.h"
#include "engine/sports/baseball/roster/BaseballCustomRoster.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"

using VexoEngine20::BaseballCustomRoster;

namespace {

void Require(bool ok) {
    if (!ok) std::abort();
}

void CheckTaken(const BaseballCustomRoster& roster) {
    Require(roster.ListTeams.size() <= BaseballCustomRoster::MAX_TEAMS);
    for (const auto& team : roster.ListTeams) {
        Require(team && !team->City.empty() && team->City.size() <= BaseballCustomRoster::MAX_TEXT);
        Require(roster.GetTeamFromCity(team->City) == team);
        for (const auto* list : {&team->ListBatters, &team->ListPitchers}) {
            Require(list->size() <= BaseballCustomRoster::MAX_PLAYERS_PER_LIST);
            for (const auto& p : *list) {
                Require(p && !p->Name.empty());
                for (int grade : {p->Stat1, p->Stat2, p->Stat3})
                    Require(grade >= BaseballCustomRoster::MIN_GRADE && grade <= BaseballCustomRoster::MAX_GRADE);
                Require(p->Stat4 >= 0 && p->Stat4 <= 99);
                Require(p->Avatar.empty() || VexoEngine20::ValidateImageUrl(p->Avatar));
                const int level = BaseballCustomRoster::GetPlayerLevel(*p);
                Require(level >= 1 && level <= 3);
                Require(!BaseballCustomRoster::GetBatterPositionFromIndex(p->Position).empty());
            }
        }
    }
    const std::string written = Platform::Json::WriteRecord(roster);
    const auto again = Platform::Json::ReadShared<BaseballCustomRoster>(written, "written");
    Require(Platform::DeepEquals(roster, *again));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VexoEngine20::InstallBaseball();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckTaken(*BaseballCustomRoster::Read(text, "roster.json"));
    } catch (const VexoEngine20::ImportRefused& e) {
        Require(!e.Problems().empty());
    } catch (const Platform::SerializationError&) {
    }
    return 0;
}
