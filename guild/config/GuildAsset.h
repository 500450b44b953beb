#pragma once
// Loading and checking of the guild game's smaller configuration assets (battle pass, bounties,
// triumphs, tutorial, help): each is read by resource path (Platform::Json::LoadAsset), then
// checked against the root configuration (VexoEngine20::AssetCheck); a broken asset fails at load
// with its file and member named.
// Include from .cpp files only (it pulls in the JSON reader).
#include <memory>
#include <string>
#include <string_view>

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
};

} // namespace Guild
