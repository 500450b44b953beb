/*
 * Gathers what is wrong with a user's document and refuses it in one exception. The Check methods
 * append a problem through Refuse and return normally, so a reader can run many checks and then
 * call ThrowIfRefused. That throws ImportRefused, whose message has one line per problem from
 * Describe. Without that call the collected problems stop nothing.
 */
#include "engine/core/catalogue/ImportCheck.h"

namespace VexoEngine20 {

namespace {

// The size test comes first, since the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A shown entry is cut short, so a huge refused text does not flood the list.
std::string Shown(std::string_view text) {
    constexpr size_t SHOWN = 40;
    std::string out;
    for (char c : text.substr(0, SHOWN)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    if (text.size() > SHOWN) out += "...";
    return out;
}

} // namespace

bool ValidateImageUrl(std::string_view url) {
    if (url.size() > MAX_IMAGE_URL_LENGTH) return false;
    // Searching backwards from position 0 can match only at the very start.
    if (url.rfind("https://", 0) != 0) return false;
    if (!EndsWith(url, ".jpg") && !EndsWith(url, ".png")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

// A text of white space alone gives an empty string, because both loops stop where from meets to.
std::string TrimmedText(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    size_t from = 0, to = text.size();
    while (from < to && space(text[from])) ++from;
    while (to > from && space(text[to - 1])) --to;
    return std::string(text.substr(from, to - from));
}

// Joins the non-empty parts with commas, as in: team "Rome", player "p1", Jersey: why. With no
// part set the place reads "document".
std::string ImportProblem::Describe() const {
    std::string where;
    if (!Team.empty()) where += "team \"" + Shown(Team) + "\"";
    if (!Player.empty()) where += (where.empty() ? "" : ", ") + std::string("player \"") + Shown(Player) + "\"";
    if (!Field.empty()) where += (where.empty() ? "" : ", ") + Field;
    return (where.empty() ? std::string("document") : where) + ": " + Why;
}

namespace {

std::string Summary(const std::string& document, const std::vector<ImportProblem>& problems) {
    std::string text = document + ": " + std::to_string(problems.size()) + " refused entr" + (problems.size() == 1 ? "y" : "ies") +
                       ", nothing was taken";
    for (const auto& p : problems) text += "\n  " + p.Describe();
    return text;
}

} // namespace

// The base is initialised before the member, so Summary reads the list while it is still intact
// and only then is it moved.
ImportRefused::ImportRefused(const std::string& document, std::vector<ImportProblem> list)
    : std::runtime_error(Summary(document, list)), problems(std::move(list)) {}

void ImportChecker::Refuse(std::string team, std::string player, std::string field, std::string why) {
    problems.push_back({std::move(team), std::move(player), std::move(field), std::move(why)});
}

void ImportChecker::CheckLength(const std::string& team, const std::string& player, const std::string& field,
                                std::string_view text, size_t max) {
    if (text.size() > max)
        Refuse(team, player, field, "a text of " + std::to_string(text.size()) + " characters, at most " + std::to_string(max));
}

// An empty link passes, which makes pictures optional.
void ImportChecker::CheckImageUrl(const std::string& team, const std::string& player, const std::string& field,
                                  std::string_view url) {
    if (!url.empty() && !ValidateImageUrl(url))
        Refuse(team, player, field, "\"" + Shown(url) + "\" is no https link to a .jpg or .png picture");
}

// Both bounds are themselves accepted.
void ImportChecker::CheckRange(const std::string& team, const std::string& player, const std::string& field, long long value,
                               long long min, long long max, std::string_view what) {
    if (value < min || value > max)
        Refuse(team, player, field,
               std::string(what) + " outside " + std::to_string(min) + ".." + std::to_string(max) + " (" + std::to_string(value) + ")");
}

// Throws a copy; the checker keeps its list, so a later call throws again with the earlier
// problems included.
void ImportChecker::ThrowIfRefused(const std::string& document) const {
    if (!problems.empty()) throw ImportRefused(document, problems);
}

} // namespace VexoEngine20
