#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace VexoEngine20 {

// Problems found in authored data, each naming the asset (file) and the member path.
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
    bool Require(bool ok, std::string_view asset, std::string_view member, std::string_view message) {
        if (!ok) Add(asset, member, message);
        return ok;
    }
    template <class List>
    bool RequireNonEmpty(const List& list, std::string_view asset, std::string_view member) {
        return Require(!list.empty(), asset, member, "must not be empty");
    }
    template <class N>
    bool RequireOrdered(N min, N max, std::string_view asset, std::string_view member) {
        return Require(min <= max, asset, member, "minimum is above maximum");
    }
    bool RequireId(const std::unordered_set<std::string>& known, const std::string& id, std::string_view asset,
                   std::string_view member) {
        return Require(known.count(id) != 0, asset, member, "unknown id \"" + id + "\"");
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

} // namespace VexoEngine20
