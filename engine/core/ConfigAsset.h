#pragma once
// Authored configuration assets: read by resource path, then validated. A broken asset fails
// at load, naming the file and the members at fault.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/JsonConverter.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/Resources.h"

namespace VexoEngine20 {

struct ConfigAsset {
    // T has `void Validate(ValidationReport&, std::string_view asset) const`.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view resourcePath) {
        // Errors name the file rather than the resource path: that is what an author opens.
        std::string file = Platform::Resources::Resolve(resourcePath);
        auto asset = std::make_shared<T>(JsonConverter::FromJson<T>(JsonConverter::LoadResourceTextfile(resourcePath), file));
        ThrowIfInvalid(*asset, file);
        return asset;
    }

    template <class T>
    static void ThrowIfInvalid(const T& asset, std::string_view file) {
        ValidationReport report;
        asset.Validate(report, file);
        if (!report.Ok()) throw Platform::SerializationError("invalid asset " + std::string(file) + ":\n" + report.Text());
    }
};

} // namespace VexoEngine20
