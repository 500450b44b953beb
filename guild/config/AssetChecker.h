#pragma once
// One asset's view of a validation report: every problem carries the asset's file and member
// prefix, with the small checks the validators share.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/ValidationReport.h"

namespace Guild {

class AssetChecker {
public:
    // Where an asset was read from. A sub-asset written inside its parent's file has the
    // parent's file and the member name as prefix ("InventoryMetadatas.").
    struct Source {
        std::string File;
        std::string Prefix;
    };

    AssetChecker(VexoEngine20::ValidationReport& report, const Source& source) : report(report), source(source) {}

    static std::string At(std::string_view list, size_t i) {
        return std::string(list) + "[" + std::to_string(i) + "]";
    }

    void Fail(const std::string& member, const std::string& message) {
        report.Add(source.File, source.Prefix + member, message);
    }
    bool Require(bool ok, const std::string& member, const std::string& message) {
        if (!ok)
            Fail(member, message);
        return ok;
    }
    template <class List> bool NonEmpty(const List& list, const std::string& member) {
        return Require(!list.empty(), member, "must not be empty");
    }
    template <class N> void Ordered(N min, N max, const std::string& member) {
        Require(min <= max, member,
                "minimum " + std::to_string(min) + " is above maximum " + std::to_string(max));
    }
    template <class E> void InRange(E value, int32_t count, const std::string& member) {
        auto v = static_cast<int32_t>(value);
        Require(v >= 0 && v < count, member, "value " + std::to_string(v) + " is not one of the named values");
    }
    template <class E> void AllInRange(const std::vector<E>& values, int32_t count, const std::string& member) {
        for (size_t i = 0; i < values.size(); ++i)
            InRange(values[i], count, At(member, i));
    }
    template <class N> void Percent(N value, const std::string& member) {
        Require(value >= 0 && value <= 100, member, "must be within 0..100");
    }
    // Ids of one list: present and unique.
    void Id(const std::string& id, std::unordered_set<std::string>& seen, const std::string& member) {
        if (!Require(!id.empty(), member + ".Id", "must not be empty"))
            return;
        Require(seen.insert(id).second, member + ".Id", "duplicate id \"" + id + "\"");
    }
    void Known(const std::unordered_set<std::string>& known, const std::string& id, const std::string& member) {
        Require(known.count(id) != 0, member, "unknown id \"" + id + "\"");
    }

private:
    VexoEngine20::ValidationReport& report;
    const Source& source;
};

} // namespace Guild
