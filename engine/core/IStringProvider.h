#pragma once
#include <string>
#include <vector>

#include "platform/system/Format.h"

namespace VexoEngine20 {

// A value handed to a localised text pattern as {0}, {1}: a text, an integer, a real or a bool.
using FormatArg = Platform::FormatArg;

// Localised texts for model code. Screens implement it and pass themselves into the model
// operations that build labels. Keys are lower snake case; callers expect a text for every key
// they use. Arrays are indexed by fixed positions, so their entry order is part of each key's
// contract.
class IStringProvider {
public:
    virtual ~IStringProvider() = default;
    virtual std::string GetString(const std::string& res) const = 0;
    // The text of `res` used as a composite format with `arg` as {0}.
    virtual std::string GetString(const std::string& res, const FormatArg& arg) const = 0;
    virtual std::string GetString(const std::string& res, const FormatArg& arg, const FormatArg& arg2) const = 0;
    virtual std::vector<std::string> GetStringArray(const std::string& res) const = 0;
};

} // namespace VexoEngine20
