#pragma once
// Authored configuration assets: read by resource path (Platform::Json::LoadAsset), then
// validated. A broken asset fails at load, naming the file and the members at fault.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Logger.h"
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

    // The asset, else its built-in stand-in (T::BuiltIn()), with one warning saying what stands in
    // ("Soccer commentary: the built-in lines stand in"), for which file and why: a game goes on with
    // a few plain entries rather than stop on a broken authored file.
    template <class T>
    static std::shared_ptr<T> LoadOrBuiltIn(std::string_view resourcePath, std::string_view whatStandsIn) {
        try {
            return Load<T>(resourcePath);
        } catch (const std::exception& e) {
            Logger::LogWarning(std::string(whatStandsIn) + " for " + std::string(resourcePath) + ": " +
                               e.what());
            return T::BuiltIn();
        }
    }

    template <class T>
    static void ThrowIfInvalid(const T& asset, std::string_view file) {
        ValidationReport report;
        asset.Validate(report, file);
        if (!report.Ok()) throw Platform::SerializationError("invalid asset " + std::string(file) + ":\n" + report.Text());
    }
};

} // namespace VexoEngine20
