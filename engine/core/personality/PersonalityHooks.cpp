/*
 * Draws a family name, preferring the registered source over the text metadata; with neither, the
 * name is empty.
 */
#include "engine/core/personality/PersonalityHooks.h"

#include "engine/core/ListExtensions.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"

namespace VexoEngine20 {

std::string PersonalityHooks::DrawLastName(const ProceduralTextMetadata* textMetadata) {
    // A registered source wins outright: the metadata is not consulted, whatever list the source
    // returns.
    if (Slots().lastNames) return ListExtensions::Sample(Slots().lastNames());
    return textMetadata ? ProceduralTextSample::TextOf(textMetadata->ListLastNames.get()) : std::string();
}

} // namespace VexoEngine20
