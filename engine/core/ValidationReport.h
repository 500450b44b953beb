#pragma once
// The one report of problems in authored data and the one set of checks every validator uses.
// A problem names the asset (file), the member path and what is wrong:
// "MainWorld.json: ListRegions[0].ListPossibleMonsterTags: must not be empty".
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Platform {
class Record;
}

namespace VexoEngine20 {

// Validators add to one report; loaders fail when it is not empty.
class ValidationReport {
public:
    struct Problem {
        std::string Asset;
        std::string Member;
        std::string Message;
        std::string Text() const { return Asset + ": " + Member + ": " + Message; }
    };

    void Add(std::string_view asset, std::string_view member, std::string_view message) {
        problems.push_back({std::string(asset), std::string(member), std::string(message)});
    }

    bool Ok() const { return problems.empty(); }
    const std::vector<Problem>& Problems() const { return problems; }
    std::string Text() const {
        std::string out;
        for (const auto& p : problems) out += p.Text() + "\n";
        return out;
    }

private:
    std::vector<Problem> problems;
};

// Where an asset was read from. A sub-asset written inside its parent's file has the parent's
// file and its member name as prefix ("InventoryMetadatas.").
struct AssetSource {
    std::string File;
    std::string Prefix;
};

// One asset's view of a report: every problem carries the asset's file and member prefix. The
// checks return whether the value passed, so a caller can skip what depends on it.
class AssetCheck {
public:
    AssetCheck(ValidationReport& report, AssetSource source) : report(report), source(std::move(source)) {}
    AssetCheck(ValidationReport& report, std::string_view file, std::string prefix = "")
        : report(report), source{std::string(file), std::move(prefix)} {}

    // "ListRegions[2]".
    static std::string At(std::string_view list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

    void Fail(const std::string& member, const std::string& message) {
        report.Add(source.File, source.Prefix + member, message);
    }
    bool Require(bool ok, const std::string& member, const std::string& message) {
        if (!ok) Fail(member, message);
        return ok;
    }

    // A record, or an entry of a list of records, is there.
    template <class P>
    bool NotNull(const P& pointer, const std::string& member) {
        return Require(pointer != nullptr, member, "must not be null");
    }
    // A list some rule samples from, or a text, holds something.
    template <class List>
    bool NonEmpty(const List& list, const std::string& member) {
        return Require(!list.empty(), member, "must not be empty");
    }
    // A range: `member` names the minimum.
    template <class N>
    bool Ordered(N min, N max, const std::string& member) {
        return Require(min <= max, member, "minimum " + std::to_string(min) + " is above maximum " + std::to_string(max));
    }
    template <class N>
    bool NotNegative(N value, const std::string& member) {
        return Require(!(value < 0), member, "must not be negative");
    }
    template <class N>
    bool Percent(N value, const std::string& member) {
        return Require(value >= 0 && value <= 100, member, "must be within 0..100");
    }
    // An enum value among the `count` named ones (0 .. count - 1); `kind` names it in the message.
    template <class E>
    bool InRange(E value, int32_t count, const std::string& member, std::string_view kind = "value") {
        const auto v = static_cast<int64_t>(value);
        return Require(v >= 0 && v < count, member, "unknown " + std::string(kind) + " " + std::to_string(v));
    }
    template <class E>
    bool AllInRange(const std::vector<E>& values, int32_t count, const std::string& member, std::string_view kind = "value") {
        bool ok = true;
        for (size_t i = 0; i < values.size(); ++i) ok = InRange(values[i], count, At(member, i), kind) && ok;
        return ok;
    }
    // An id of one list: present and unique among `seen`. `member` is the id's own path.
    bool Id(const std::string& id, std::unordered_set<std::string>& seen, const std::string& member,
            std::string_view kind = "id") {
        if (!NonEmpty(id, member)) return false;
        return Require(seen.insert(id).second, member, "duplicate " + std::string(kind) + " \"" + id + "\"");
    }
    // An id that another asset defines.
    bool Known(const std::unordered_set<std::string>& known, const std::string& id, const std::string& member) {
        return Require(known.count(id) != 0, member, "unknown id \"" + id + "\"");
    }
    // Every list the asset's Visit names holds an entry: for template assets whose every list
    // some builder samples (an empty one would post or mail an empty text).
    void EveryListFilled(const Platform::Record& asset);

private:
    ValidationReport& report;
    AssetSource source;
};

} // namespace VexoEngine20
