/*
 * Draws a text from one to three word lists and checks that the lists a type needs are filled.
 * GenerateText must draw from the same lists in the same order as ForEachDrawnList, because
 * SkipText relies on that to keep the stream of draws in step.
 */
#include "engine/core/proceduraltext/ProceduralTextSample.h"

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void ProceduralTextSample::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("ListWords", ListWords);
    a.Field("ListSecondWords", ListSecondWords);
    a.Field("ListThirdWords", ListThirdWords);
}

void ProceduralTextSample::Check(const ProceduralTextSample* sample, const std::string& member, AssetCheck& c) {
    if (!c.NotNull(sample, member)) return;
    using T = SampleType;
    // The 3 goes with the SampleType values 0 to 2 and has to follow a change to that enum.
    c.InRange(sample->Type, 3, member + ".Type", "sample type");
    c.NonEmpty(sample->ListWords, member + ".ListWords");
    if (sample->Type == T::TWO_WORDS || sample->Type == T::THREE_WORDS)
        c.NonEmpty(sample->ListSecondWords, member + ".ListSecondWords");
    if (sample->Type == T::THREE_WORDS) c.NonEmpty(sample->ListThirdWords, member + ".ListThirdWords");
}

std::string ProceduralTextSample::GenerateText() const {
    // Ends before any draw, even when the other lists have words.
    if (ListWords.empty()) return {};
    switch (Type) {
    case SampleType::THREE_WORDS: {
        // Separate statements fix the order of the draws; within a single + expression the order
        // of the calls would be unspecified.
        std::string out = ListExtensions::Sample(ListWords);
        out += ' ';
        out += ListExtensions::Sample(ListSecondWords);
        out += ' ';
        out += ListExtensions::Sample(ListThirdWords);
        return out;
    }
    case SampleType::TWO_WORDS: {
        std::string out = ListExtensions::Sample(ListWords);
        out += ' ';
        out += ListExtensions::Sample(ListSecondWords);
        return out;
    }
    // An unknown type is treated as one word, as in ForEachDrawnList.
    default:
        return ListExtensions::Sample(ListWords);
    }
}

} // namespace VexoEngine20
