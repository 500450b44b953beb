/*
 * Reads the mail templates and checks their wording, both driven by the field table in the header.
 * Visit passes each list to the archive, while Validate first checks that the lists are filled and
 * then scans each template's body and subject for tokens that the matching mail would leave
 * unreplaced.
 */
#include "engine/text/inbox/PostmanData.h"

#include <algorithm>
#include <cctype>

#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PostmanData::Visit(Platform::Archive& a) {
// #Name turns the member name into the archive key, so the two cannot drift apart.
#define VEXO_VISIT_FIELD(Kind, Name) a.Field(#Name, Name);
    VEXO_POSTMAN_DATA_FIELDS(VEXO_VISIT_FIELD)
#undef VEXO_VISIT_FIELD
}

namespace {

// The cast matters for text outside ASCII: std::isupper and std::isdigit are undefined for a
// negative char.
bool IsTokenChar(char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
}

// A word in capitals that some builder fills but this list's builder does not would reach the
// player raw.
void CheckText(AssetCheck& check, const std::string& text, const std::vector<std::string>& filled,
               const std::string& member) {
    const auto& known = BasePostmanEngine::AllTokens();
    for (size_t at = 0; at < text.size();) {
        if (!IsTokenChar(text[at])) {
            ++at;
            continue;
        }
        // Takes the longest run, so that TEAM_2 is looked up as one word, not as TEAM followed by
        // a suffix.
        size_t end = at;
        while (end < text.size() && IsTokenChar(text[end])) ++end;
        std::string word = text.substr(at, end - at);
        at = end;
        // Capitals that are no token of any builder are ordinary text and pass.
        if (std::find(known.begin(), known.end(), word) == known.end()) continue;
        if (std::find(filled.begin(), filled.end(), word) != filled.end()) continue;
        check.Fail(member, "names " + word + ", which its mail never fills");
    }
}

template <class List>
void CheckTokens(AssetCheck& check, const List& list, const std::string& name) {
    const auto* tokens = BasePostmanEngine::TokensFilledFor(name);
    // A null result means no token set is given for this list, so its texts are not checked.
    if (!tokens) return;
    const auto& inSubject = BasePostmanEngine::SubjectTokensFilledFor(name);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        CheckText(check, list[i]->body, *tokens, AssetCheck::At(name, i) + ".body");
        CheckText(check, list[i]->subject, inSubject, AssetCheck::At(name, i) + ".subject");
    }
}

// The tag picks the overload at compile time: a list of plain strings has no body or subject, so
// CheckTokens would not compile for it.
template <class List>
void CheckTokensOf(AssetCheck&, const List&, const std::string&, std::false_type) {}
template <class List>
void CheckTokensOf(AssetCheck& check, const List& list, const std::string& name, std::true_type) {
    CheckTokens(check, list, name);
}

template <class T>
struct IsTemplateList : std::false_type {};
template <class M>
struct IsTemplateList<std::vector<std::shared_ptr<M>>> : std::true_type {};

} // namespace

void PostmanData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck check(report, asset);
    check.EveryListFilled(*this);
#define VEXO_CHECK_FIELD(Kind, Name) CheckTokensOf(check, Name, #Name, IsTemplateList<Kind>{});
    VEXO_POSTMAN_DATA_FIELDS(VEXO_CHECK_FIELD)
#undef VEXO_CHECK_FIELD
}

} // namespace VexoEngine20
