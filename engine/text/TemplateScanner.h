#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace VexoEngine20 {

// Finds the four tag kinds of the template grammar, leftmost first, without overlaps, in one
// linear pass each (no backtracking, so a huge text with an unclosed "[" costs one scan). Each
// pattern is a run of allowed characters closed by one character; letters match in any case.
// A protected value's placeholder (VerbatimValues) counts as allowed wherever a word may stand:
// in a tag's body, a condition block, an alternative group or a synonym tag.
struct TemplateScanner {
    // '[' or a letter of "producer", one or more, then ':', letters and digits, then ']'.
    // A word glued before the tag joins the run when its letters all belong to "producer".
    static std::vector<std::string> ProducerTags(std::string_view text);
    // "(if:" then letters, digits, ',', '=', '_' and blanks, then ')'.
    static std::vector<std::string> ConditionBlocks(std::string_view text);
    // '{' then letters, digits, blanks and , . & | ' - then '}'.
    static std::vector<std::string> AlternativeGroups(std::string_view text);
    // Letters, digits, ':' and '[', none or more, then ']': so a word glued before "[syn:x]"
    // joins the match, and a lone "]" is a match of its own.
    static std::vector<std::string> SynonymTags(std::string_view text);
};

} // namespace VexoEngine20
