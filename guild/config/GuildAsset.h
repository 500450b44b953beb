#pragma once
// Loading and checking of the guild game's smaller configuration assets (battle pass, bounties,
// triumphs, tutorial, help): each is read by resource path (Platform::Json::LoadAsset), then
// checked against the root configuration; a broken asset fails at load with its file and member
// named.
// Include from .cpp files only (it pulls in the JSON reader).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/SerializationError.h"

namespace Guild {

class GameMasterData;

struct GuildAsset {
    // T has `void Validate(const GameMasterData&, const std::string& file, ValidationReport&) const`.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view resourcePath, const GameMasterData& data) {
        return Load<T>(resourcePath, data, [](const T& asset, const GameMasterData& d, const std::string& file,
                                              VexoEngine20::ValidationReport& report) { asset.Validate(d, file, report); });
    }
    // The same with another check than the asset's own Validate (assets of one type in two roles).
    template <class T, class Check>
    static std::shared_ptr<const T> Load(std::string_view resourcePath, const GameMasterData& data, Check check) {
        auto asset = Platform::Json::LoadAsset<T>(resourcePath);
        VexoEngine20::ValidationReport report;
        check(*asset.Value, data, asset.File, report);
        if (!report.Ok()) throw Platform::SerializationError("invalid asset " + asset.File + ":\n" + report.Text());
        return std::move(asset.Value);
    }

    static std::string At(std::string_view list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

    // One asset's view of a report: every problem names the asset's file.
    class Checker {
    public:
        Checker(VexoEngine20::ValidationReport& report, std::string file) : report(report), file(std::move(file)) {}

        void Fail(const std::string& member, const std::string& message) { report.Add(file, member, message); }
        bool Require(bool ok, const std::string& member, const std::string& message) {
            if (!ok) Fail(member, message);
            return ok;
        }
        template <class List>
        bool NonEmpty(const List& list, const std::string& member) {
            return Require(!list.empty(), member, "must not be empty");
        }
        template <class E>
        bool InRange(E value, int count, const std::string& member) {
            const auto v = static_cast<long long>(value);
            return Require(v >= 0 && v < count, member, "value " + std::to_string(v) + " is not one of the named values");
        }
        // Present and unique within `seen`.
        void Id(const std::string& id, std::unordered_set<std::string>& seen, const std::string& member) {
            if (!Require(!id.empty(), member, "must not be empty")) return;
            Require(seen.insert(id).second, member, "duplicate id \"" + id + "\"");
        }
        bool Known(const std::unordered_set<std::string>& known, const std::string& id, const std::string& member) {
            return Require(known.count(id) != 0, member, "unknown id \"" + id + "\"");
        }

    private:
        VexoEngine20::ValidationReport& report;
        std::string file;
    };
};

} // namespace Guild
