#pragma once
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The words a "[syn:word]" tag may become. Token is stored in lower case.
class ProceduralTextSynonym : public Platform::Record {
    VEXO_RECORD(ProceduralTextSynonym)
public:
    std::string Token;
    std::vector<std::string> ListSynonyms;
    bool IsTokenAValidChoice = true; // the token may be drawn as its own synonym

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
