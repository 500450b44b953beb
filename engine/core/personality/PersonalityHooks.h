#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class ProceduralTextMetadata;

// What the personality model needs from layers above the engine core: the shared expander's
// word lists, the chronicle journal and the container's family names. The text library and
// the start-up fill these; unset, each falls back to something harmless (noted below).
class PersonalityHooks {
public:
    using TextMetadataSource = std::function<std::shared_ptr<const ProceduralTextMetadata>()>;
    using WeddingChronicler = std::function<void(const std::string& playerId)>;
    using LastNamesSource = std::function<std::vector<std::string>()>;

    static void SetTextMetadataSource(TextMetadataSource source) { Slots().textMetadata = std::move(source); }
    static void SetWeddingChronicler(WeddingChronicler chronicler) { Slots().wedding = std::move(chronicler); }
    static void SetLastNamesSource(LastNamesSource source) { Slots().lastNames = std::move(source); }

    // Null when unset: friends then get no first name and no city.
    static std::shared_ptr<const ProceduralTextMetadata> TextMetadata() {
        return Slots().textMetadata ? Slots().textMetadata() : nullptr;
    }
    // Unset: no journal entry.
    static void ChronicleWedding(const std::string& playerId) {
        if (Slots().wedding) Slots().wedding(playerId);
    }
    // A random family name of the container's list; unset, the text metadata's family-name sample.
    static std::string DrawLastName(const ProceduralTextMetadata* textMetadata);

private:
    struct State {
        TextMetadataSource textMetadata;
        WeddingChronicler wedding;
        LastNamesSource lastNames;
    };
    static State& Slots() {
        static State state;
        return state;
    }
};

} // namespace VexoEngine20
