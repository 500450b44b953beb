#pragma once
#include <string>
#include <vector>

namespace GuildApp {
// Placeholder until the string tables land.
class TranslationService {
public:
    static TranslationService* Instance() { return nullptr; }
    std::string GetString(const std::string&) const { return {}; }
    std::vector<std::string> GetStringArray(const std::string&) const { return {}; }
};
} // namespace GuildApp
