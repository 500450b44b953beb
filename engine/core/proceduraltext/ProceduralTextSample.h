#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class AssetCheck;

// A word list of the text metadata: one, two or three lists joined by blanks.
class ProceduralTextSample : public Platform::Record {
    VEXO_RECORD(ProceduralTextSample)
public:
    enum class SampleType : int32_t { ONE_WORD = 0, TWO_WORDS = 1, THREE_WORDS = 2 };

    SampleType Type = SampleType::ONE_WORD;
    std::vector<std::string> ListWords;
    std::vector<std::string> ListSecondWords;
    std::vector<std::string> ListThirdWords;

    // One word of each list the type uses, left to right; empty when ListWords is empty. An empty
    // second or third list leaves its place empty (the blank before it stays).
    std::string GenerateText() const;
    // The draws of GenerateText without building the text: for a caller that must keep the
    // stream of draws but has no use for the words. Inline: a skipped expansion makes dozens.
    void SkipText() const {
        ForEachDrawnList([](const std::vector<std::string>& list) { RandomExtension::SkipRandomElementOfList(list); });
    }
    // The lists GenerateText draws an element of, in order (an empty one draws nothing): for a
    // caller that plans the draws ahead.
    template <class F>
    void ForEachDrawnList(F&& f) const {
        if (ListWords.empty()) return;
        f(ListWords);
        if (Type == SampleType::TWO_WORDS || Type == SampleType::THREE_WORDS) f(ListSecondWords);
        if (Type == SampleType::THREE_WORDS) f(ListThirdWords);
    }

    // GenerateText of a sample that may be missing (a missing sample gives the empty text).
    static std::string TextOf(const ProceduralTextSample* sample) { return sample ? sample->GenerateText() : std::string(); }

    // The one rule for a sample a text is drawn from: present, of a known type, and a word list
    // for every word its type draws.
    static void Check(const ProceduralTextSample* sample, const std::string& member, AssetCheck& c);

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
