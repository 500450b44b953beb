#pragma once
// Authored configuration assets: read by resource path (Platform::Json::LoadAsset), then
// validated. A broken asset fails at load, naming the file and the members at fault.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/SerializationError.h"

namespace VexoEngine20 {

struct ConfigAsset {
    // T has `void Validate(ValidationReport&, std::string_view asset) const`.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view resourcePath) {
        auto asset = Platform::Json::LoadAsset<T>(resourcePath);
        ThrowIfInvalid(*asset.Value, asset.File);
        return std::move(asset.Value);
    }

    template <class T>
    static void ThrowIfInvalid(const T& asset, std::string_view file) {
        ValidationReport report;
        asset.Validate(report, file);
        if (!report.Ok()) throw Platform::SerializationError("invalid asset " + std::string(file) + ":\n" + report.Text());
    }
};

} // namespace VexoEngine20
