#pragma once
// Texts by key for tests whose wording is not under test: a key without a text reads as itself,
// so a test sees which key was asked; a key without an array reads as an empty one. Format
// arguments are left out.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/IStringProvider.h"

namespace VexoTest {

class KeyStrings final : public VexoEngine20::IStringProvider {
public:
    using Texts = std::map<std::string, std::string>;
    using Arrays = std::map<std::string, std::vector<std::string>>;

    KeyStrings() = default;
    explicit KeyStrings(Arrays arrays, Texts texts = {}) : texts(std::move(texts)), arrays(std::move(arrays)) {}

    std::string GetString(const std::string& res) const override {
        const auto it = texts.find(res);
        return it == texts.end() ? res : it->second;
    }
    std::string GetString(const std::string& res, const VexoEngine20::FormatArg&) const override { return GetString(res); }
    std::string GetString(const std::string& res, const VexoEngine20::FormatArg&, const VexoEngine20::FormatArg&) const override {
        return GetString(res);
    }
    std::vector<std::string> GetStringArray(const std::string& res) const override {
        const auto it = arrays.find(res);
        return it == arrays.end() ? std::vector<std::string>{} : it->second;
    }

    Texts texts;
    Arrays arrays;
};

} // namespace VexoTest
