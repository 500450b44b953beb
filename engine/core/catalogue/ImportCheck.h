#pragma once
// What the readers of user-supplied documents (a custom roster, a list of names) share: the check
// of picture links and the list of refused entries, so a document is taken whole or not at all.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VexoEngine20 {

// The longest picture link taken; a longer one is refused.
inline constexpr size_t MAX_IMAGE_URL_LENGTH = 2048;

// True exactly for an encrypted link ("https://") to a ".jpg" or ".png" picture, letter case as
// written, of at most MAX_IMAGE_URL_LENGTH characters and without spaces or control characters.
bool ValidateImageUrl(std::string_view url);

// White space trimmed from both ends.
std::string TrimmedText(std::string_view text);

// One refused entry of a document: where it is (team, player, field) and why.
struct ImportProblem {
    std::string Team;
    std::string Player;
    std::string Field;
    std::string Why;
    std::string Describe() const;
};

// A document refused whole, with every entry at fault.
class ImportRefused : public std::runtime_error {
public:
    ImportRefused(const std::string& document, std::vector<ImportProblem> problems);
    const std::vector<ImportProblem>& Problems() const { return problems; }

private:
    std::vector<ImportProblem> problems;
};

// Collects the problems of one document.
class ImportChecker {
public:
    void Refuse(std::string team, std::string player, std::string field, std::string why);
    // A text longer than `max` characters is refused.
    void CheckLength(const std::string& team, const std::string& player, const std::string& field, std::string_view text,
                     size_t max);
    // A non-empty link that ValidateImageUrl refuses.
    void CheckImageUrl(const std::string& team, const std::string& player, const std::string& field, std::string_view url);
    void CheckRange(const std::string& team, const std::string& player, const std::string& field, long long value,
                    long long min, long long max, std::string_view what);
    // Throws ImportRefused naming the document when anything was refused.
    void ThrowIfRefused(const std::string& document) const;
    const std::vector<ImportProblem>& Problems() const { return problems; }

private:
    std::vector<ImportProblem> problems;
};

} // namespace VexoEngine20
