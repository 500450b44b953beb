#include "engine/core/proceduraltext/ProceduralTextSample.h"

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"

namespace VexoEngine20 {

void ProceduralTextSample::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("ListWords", ListWords);
    a.Field("ListSecondWords", ListSecondWords);
    a.Field("ListThirdWords", ListThirdWords);
}

std::string ProceduralTextSample::GenerateText() const {
    if (ListWords.empty()) return {};
    switch (Type) {
    case SampleType::THREE_WORDS: {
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
    default:
        return ListExtensions::Sample(ListWords);
    }
}

void ProceduralTextSample::SkipText() const {
    if (ListWords.empty()) return;
    auto skip = [](const std::vector<std::string>& list) {
        if (!list.empty()) RandomExtension::NextInt(0, static_cast<int>(list.size()) - 1);
    };
    skip(ListWords);
    if (Type == SampleType::TWO_WORDS || Type == SampleType::THREE_WORDS) skip(ListSecondWords);
    if (Type == SampleType::THREE_WORDS) skip(ListThirdWords);
}

} // namespace VexoEngine20
