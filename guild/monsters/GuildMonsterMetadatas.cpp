/*
 * Loads the monster catalogue, finds kinds by id and draws a random kind by level, boss flag and
 * region. Load reads and validates the list, then builds the level index, whose entries are
 * positions in ListMetadatas, so the list must not change afterwards. DrawMonster gathers
 * candidate positions through that index, or by scanning the list when no index was built; both
 * ways give the same candidates in the same order.
 */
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
    // Both validators write to one report, so the exception text carries the findings of both.
    // Throwing before Build means that an index is made only for a catalogue that passed.
    if (!report.Ok()) throw Platform::SerializationError("invalid monster catalogue:\n" + report.Text());
    monsters->levels.Build(monsters->ListMetadatas);
    return monsters;
}

void GuildMonsterMetadatas::LevelIndex::Build(const std::vector<std::shared_ptr<GuildMonsterMetadata>>& list) {
    for (auto& entries : byFlag) entries.clear();
    // Null entries are skipped but still counted by i, so a stored place remains a valid position
    // in the full list.
    for (size_t i = 0; i < list.size(); ++i)
        if (const auto& m = list[i]) byFlag[m->IsBoss ? 1 : 0].push_back({m->PowerLevel, i});
    // The sort is stable, so kinds of equal level stay in catalogue order: levels 3, 1, 3 at
    // places 0, 1, 2 give the places 1, 0, 2.
    for (auto& entries : byFlag)
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.level < b.level; });
    built = true;
}

void GuildMonsterMetadatas::LevelIndex::Collect(bool isBoss, int64_t low, int64_t high, std::vector<size_t>& places) const {
    const auto& entries = byFlag[isBoss ? 1 : 0];
    // The binary searches depend on the level order made by Build. When low exceeds high, the
    // second search starts at first and ends there, which gives an empty range.
    auto first = std::lower_bound(entries.begin(), entries.end(), low,
                                  [](const Entry& e, int64_t level) { return e.level < level; });
    auto last = std::upper_bound(first, entries.end(), high,
                                 [](int64_t level, const Entry& e) { return level < e.level; });
    for (auto it = first; it < last; ++it) places.push_back(it->place);
    // The range comes out ordered by level. Sorting the places restores catalogue order, so a
    // given random pick yields the same kind as it would after a scan.
    std::sort(places.begin(), places.end());
}

std::pair<int64_t, int64_t> GuildMonsterMetadatas::LevelIndex::Span(bool isBoss) const {
    const auto& entries = byFlag[isBoss ? 1 : 0];
    // The reversed extremes make lowest greater than highest, which is how DrawMonster recognises
    // that the flag has no kinds.
    if (entries.empty()) return {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
    return {entries.front().level, entries.back().level};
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
    // The window is computed in 64 bits, so levels and factors near the int32_t limits cannot
    // overflow.
    int64_t low = int64_t{powerLevel} - minPowerLevelFactor;
    int64_t high = int64_t{powerLevel} + maxPowerLevelFactor;
    if (powerLevel == 1) low = 0;

    // The candidates by their place in the catalogue, in its order: the draw is the same as over a
    // list of the kinds themselves, without taking a reference to each.
    std::vector<size_t> candidates;
    candidates.reserve(ListMetadatas.size());
    auto collect = [&](int64_t lo, int64_t hi, const std::vector<PowerTag>* tags) {
        candidates.clear();
        if (levels.IsBuilt()) {
            levels.Collect(isBoss, lo, hi, candidates);
            // Indexed places never point at a null entry, so the dereference needs no check; the
            // scan below has to test for null itself.
            if (tags) std::erase_if(candidates, [&](size_t i) { return !HasAnyTag(*ListMetadatas[i], *tags); });
            return !candidates.empty();
        }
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
        if (levels.IsBuilt()) return levels.Span(isBoss);
        std::pair<int64_t, int64_t> found{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
        for (const auto& m : ListMetadatas) {
            if (!m || m->IsBoss != isBoss) continue;
            found.first = std::min<int64_t>(found.first, m->PowerLevel);
            found.second = std::max<int64_t>(found.second, m->PowerLevel);
        }
        return found;
    };

    if (region) {
        if (region->IsLevelConstrained()) {
            // The floor lifts low, and high follows so that the window is not reversed: with a
            // floor of 10, a window of 3 to 7 becomes 10 to 10.
            low = std::max<int64_t>(low, region->MinLevelRequired);
            high = std::max(low, high);
        }
        if (collect(low, high, &region->ListPossibleMonsterTags)) return draw();
        // The widening may go below the region's floor. With kinds spanning levels 1 to 8 and a
        // window of 4 to 6, it tries 3 to 7, 2 to 8 and 1 to 9, then stops.
        const auto [lowestLevel, highestLevel] = span();
        if (lowestLevel > highestLevel) return nullptr; // no kind of that flag at all
        // Past a window that spans every level, a wider one holds no further kind.
        for (int64_t lo = low, hi = high; lo > lowestLevel || hi < highestLevel;)
            if (collect(--lo, ++hi, &region->ListPossibleMonsterTags)) return draw();
        VexoEngine20::Logger::LogWarning(Platform::Format(
            "No {0} monster kind carries a theme of region \"{1}\": drawing by level alone", isBoss ? "boss" : "ordinary",
            region->Id));
    }
    // After a failed region search this tries the first window again without tags. It is still
    // raised to the region's floor, because the widening moved only its own lo and hi.
    if (collect(low, high, nullptr)) return draw();
    const auto [lowestLevel, highestLevel] = span();
    if (lowestLevel > highestLevel) return nullptr; // no kind of that flag at all
    // The span ends on levels that kinds of this flag really have, so this collect cannot come
    // back empty.
    collect(lowestLevel, highestLevel, nullptr);
    return draw();
}

} // namespace Guild
