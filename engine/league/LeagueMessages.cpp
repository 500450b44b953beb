/*
 * Picks an indefinite article from a word's first letter.
 */
#include "engine/league/LeagueMessages.h"

#include <cctype>

namespace VexoEngine20 {

std::string LeagueMessages::GetArticleForEpithet(std::string_view word) {
    if (word.empty()) return {};
    // The cast matters: tolower is undefined for a negative char.
    switch (std::tolower(static_cast<unsigned char>(word.front()))) {
    case 'a': case 'e': case 'i': case 'o': case 'u': return "an ";
    default: return "a ";
    }
}

} // namespace VexoEngine20
