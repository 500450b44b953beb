#pragma once
// The game's string tables ("Strings/strings", "Strings/arrays") as the engine's string provider,
// for the drivers that make the league speak.
#include <span>
#include <string>
#include <vector>

#include "app/strings/StringTables.h"
#include "engine/core/IStringProvider.h"

namespace VexoSim {

class TableStrings final : public VexoEngine20::IStringProvider {
public:
    // The faults met while reading the tables are in Errors(); what was read before them stays.
    TableStrings() : tables(GuildApp::StringTables::FromResources("Strings/strings", "Strings/arrays")) {}

    const std::vector<std::string>& Errors() const { return tables.Errors(); }

    std::string GetString(const std::string& res) const override { return tables.GetString(res); }
    std::string GetString(const std::string& res, const VexoEngine20::FormatArg& arg) const override {
        return tables.GetString(res, std::span<const Platform::FormatArg>(&arg, 1));
    }
    std::string GetString(const std::string& res, const VexoEngine20::FormatArg& arg,
                          const VexoEngine20::FormatArg& arg2) const override {
        const Platform::FormatArg args[] = {arg, arg2};
        return tables.GetString(res, std::span<const Platform::FormatArg>(args, 2));
    }
    std::vector<std::string> GetStringArray(const std::string& res) const override { return tables.GetStringArray(res); }

private:
    GuildApp::StringTables tables;
};

} // namespace VexoSim
