/*
 * Holds what text producers share: parsing a tag body into a context type, looking that type up in
 * the authored list, and review hooks that do nothing by default. A subclass whose DoFinalReview
 * makes random draws must make the same ones in SkipFinalReview, or skipped texts shift the draws
 * that follow.
 */
#include "engine/core/proceduraltext/BaseTextProducer.h"
#include "platform/serialization/Archive.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace VexoEngine20 {

void BaseTextProducer::Visit(Platform::Archive& a) {
    a.Field("IsInterestedToDoFinalReview", IsInterestedToDoFinalReview);
    a.Field("ListInterestingContextTypes", ListInterestingContextTypes);
}

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative char values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::optional<BaseTextProducer::ContextType> BaseTextProducer::ParseContextType(std::string_view body) {
    if (body.empty()) return std::nullopt;
    // A leading digit settles on the number form: "1" gives HeroCompleteName, "1x" gives nothing.
    if (std::isdigit(static_cast<unsigned char>(body.front()))) {
        int64_t value = 0;
        for (char c : body) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
            // Tested after every digit, so a long body cannot overflow the 64-bit value;
            // 2147483648 is refused here.
            if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
        }
        // The number need not name a type: "7" comes back as a ContextType of 7, so a switch on
        // the result needs a default.
        return static_cast<ContextType>(static_cast<int32_t>(value));
    }
    if (EqualsIgnoreCase(body, "HeroFirstName")) return ContextType::HeroFirstName;
    if (EqualsIgnoreCase(body, "HeroCompleteName")) return ContextType::HeroCompleteName;
    return std::nullopt;
}

bool BaseTextProducer::IsInterestedInContext(ContextType type) const {
    return std::find(ListInterestingContextTypes.begin(), ListInterestingContextTypes.end(), type) !=
           ListInterestingContextTypes.end();
}

std::string BaseTextProducer::DoFinalReview(const ProducerContext*, std::string text, VerbatimValues&) {
    return text;
}

void BaseTextProducer::SkipFinalReview(const ProducerContext*) {}

} // namespace VexoEngine20
