#include "engine/text/inbox/PostmanData.h"

#include <algorithm>
#include <cctype>

#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PostmanData::Visit(Platform::Archive& a) {
#define VEXO_VISIT_FIELD(Kind, Name) a.Field(#Name, Name);
    VEXO_POSTMAN_DATA_FIELDS(VEXO_VISIT_FIELD)
#undef VEXO_VISIT_FIELD
}

namespace {

bool IsTokenChar(char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
}

// A word in capitals that some builder fills but this list's builder does not would reach the
// player raw.
template <class List>
void CheckTokens(AssetCheck& check, const List& list, const std::string& name) {
    const auto* tokens = BasePostmanEngine::TokensFilledFor(name);
    if (!tokens) return;
    const auto& filled = *tokens;
    const auto& known = BasePostmanEngine::AllTokens();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        const std::string& body = list[i]->body;
        for (size_t at = 0; at < body.size();) {
            if (!IsTokenChar(body[at])) {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < body.size() && IsTokenChar(body[end])) ++end;
            std::string word = body.substr(at, end - at);
            at = end;
            if (std::find(known.begin(), known.end(), word) == known.end()) continue;
            if (std::find(filled.begin(), filled.end(), word) != filled.end()) continue;
            check.Fail(AssetCheck::At(name, i) + ".body", "names " + word + ", which its mail never fills");
        }
    }
}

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
