#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A special player of an event.
class MpEventPlayer : public Platform::Record {
    VEXO_RECORD(MpEventPlayer)
public:
    // The player's id within the events.
    std::string EventId;
    std::string Name;
    std::string Nickname;
    int32_t Age = 0;
    int32_t JerseyNumber = 0;
    std::string Position;
    bool IsSecret = true;

    void Visit(Platform::Archive& a) override;
};

// One event's collection of players (one authored file).
class MpEventPlayers : public Platform::Record {
    VEXO_RECORD(MpEventPlayers)
public:
    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    // Picture path.
    std::string Icon;
    std::vector<std::shared_ptr<MpEventPlayer>> ListPlayers;

    MpEventPlayers() = default;
    // For loaders: the id comes from the file, nothing is drawn.
    explicit MpEventPlayers(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
    void Validate(ValidationReport& report, std::string_view asset) const;
};

class MpEventPlayersCollections : public Platform::Record {
    VEXO_RECORD(MpEventPlayersCollections)
public:
    static constexpr const char RESOURCE_FOLDER[] = "Data/Scriptables/MP/EventPlayers";

    std::vector<std::shared_ptr<MpEventPlayers>> ListCollections;

    void Visit(Platform::Archive& a) override;

    // Every collection file under RESOURCE_FOLDER, in the loader's (sorted) order. A broken file
    // throws, naming it; the list is replaced only once every file has loaded.
    void RefreshPlayersCollections();
    std::shared_ptr<MpEventPlayers> GetCollectionById(const std::string& id) const;
    // The earliest collection's player wins when two share the id.
    std::shared_ptr<MpEventPlayer> GetPlayerById(const std::string& playerId) const;
};

} // namespace VexoEngine20
