#include "guild/monsters/GuildMonsterMetadatas.h"

#include <algorithm>
#include <limits>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/ValidationReport.h"
#include "guild/monsters/GuildMonsterValidator.h"
#include "guild/quests/QuestDataValidator.h"
#include "guild/world/GuildPlace.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/Format.h"

namespace Guild {

void GuildMonsterMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListMetadatas", ListMetadatas);
}


std::shared_ptr<const GuildMonsterMetadatas> GuildMonsterMetadatas::Load(const GameMasterData& data) {
    auto [monsters, file] = Platform::Json::LoadAsset<GuildMonsterMetadatas>(MONSTERS_PATH);
    VexoEngine20::ValidationReport report;
    GuildMonsterValidator::Validate(*monsters, data, file, report);
    // The quests name monster kinds too; they can only be checked once the catalogue is read.
    QuestDataValidator::ValidateMonsters(data, *monsters, QuestDataValidator::DefaultSources(), report);
    if (!report.Ok()) throw Platform::SerializationError("invalid monster catalogue:\n" + report.Text());
    return monsters;
}

std::shared_ptr<const GuildMonsterMetadata> GuildMonsterMetadatas::GetMonsterById(const std::string& id) const {
    return index.Find(ListMetadatas, id);
}

namespace {

bool HasAnyTag(const GuildMonsterMetadata& m, const std::vector<PowerTag>& tags) {
    for (PowerTag t : m.ListPowerTags)
        if (std::find(tags.begin(), tags.end(), t) != tags.end()) return true;
    return false;
}

} // namespace

std::shared_ptr<const GuildMonsterMetadata> GuildMonsterMetadatas::DrawMonster(int32_t powerLevel,
                                                                                int32_t minPowerLevelFactor,
                                                                                int32_t maxPowerLevelFactor, bool isBoss,
                                                                                const GuildPlace* region) const {
    int64_t low = int64_t{powerLevel} - minPowerLevelFactor;
    int64_t high = int64_t{powerLevel} + maxPowerLevelFactor;
    if (powerLevel == 1) low = 0;

    // The candidates by their place in the catalogue, in its order: the draw is the same as over a
    // list of the kinds themselves, without taking a reference to each.
    std::vector<size_t> candidates;
    candidates.reserve(ListMetadatas.size());
    auto collect = [&](int64_t lo, int64_t hi, const std::vector<PowerTag>* tags) {
        candidates.clear();
        for (size_t i = 0; i < ListMetadatas.size(); ++i) {
            const auto& m = ListMetadatas[i];
            if (m && m->IsBoss == isBoss && m->PowerLevel >= lo && m->PowerLevel <= hi && (!tags || HasAnyTag(*m, *tags)))
                candidates.push_back(i);
        }
        return !candidates.empty();
    };
    auto draw = [&]() -> std::shared_ptr<const GuildMonsterMetadata> {
        if (candidates.empty()) return nullptr;
        return ListMetadatas[VexoEngine20::ListExtensions::Sample(candidates)];
    };
    // The levels the kinds of that flag span (lowest above highest when there is none), looked at
    // only when the first window holds no kind.
    auto span = [&] {
        std::pair<int64_t, int64_t> levels{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
        for (const auto& m : ListMetadatas) {
            if (!m || m->IsBoss != isBoss) continue;
            levels.first = std::min<int64_t>(levels.first, m->PowerLevel);
            levels.second = std::max<int64_t>(levels.second, m->PowerLevel);
        }
        return levels;
    };

    if (region) {
        if (region->IsLevelConstrained()) {
            low = std::max<int64_t>(low, region->MinLevelRequired);
            high = std::max(low, high);
        }
        if (collect(low, high, &region->ListPossibleMonsterTags)) return draw();
        const auto [lowestLevel, highestLevel] = span();
        if (lowestLevel > highestLevel) return nullptr; // no kind of that flag at all
        // Past a window that spans every level, a wider one holds no further kind.
        for (int64_t lo = low, hi = high; lo > lowestLevel || hi < highestLevel;)
            if (collect(--lo, ++hi, &region->ListPossibleMonsterTags)) return draw();
        VexoEngine20::Logger::LogWarning(Platform::Format(
            "No {0} monster kind carries a theme of region \"{1}\": drawing by level alone", isBoss ? "boss" : "ordinary",
            region->Id));
    }
    if (collect(low, high, nullptr)) return draw();
    const auto [lowestLevel, highestLevel] = span();
    if (lowestLevel > highestLevel) return nullptr; // no kind of that flag at all
    collect(lowestLevel, highestLevel, nullptr);
    return draw();
}

} // namespace Guild
