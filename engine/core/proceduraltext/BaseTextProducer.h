#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/proceduraltext/ProducerContext.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// Answers "[producer:Type]" tags and may review every expanded text. Stored inside the text
// metadata with its settings.
class BaseTextProducer : public Platform::Record {
    VEXO_ABSTRACT_RECORD(BaseTextProducer)
public:
    enum class ContextType : int32_t { HeroFirstName = 0, HeroCompleteName = 1 };

    bool IsInterestedToDoFinalReview = false;
    std::vector<ContextType> ListInterestingContextTypes;

    // Enum-style parse ignoring case: a name of ContextType, or a decimal number taken as that
    // value. Nothing for anything else.
    static std::optional<ContextType> ParseContextType(std::string_view body);

    virtual std::string GetTextForContext(ContextType type, const ProducerContext* context) = 0;
    virtual bool IsInterestedInContext(ContextType type) const;
    // Values the review inserts that a later pass must not read go through `values`.
    virtual std::string DoFinalReview(const ProducerContext* context, std::string text, VerbatimValues& values);
    // The draws of DoFinalReview without the text: for a text nobody reads.
    virtual void SkipFinalReview(const ProducerContext* context);

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
