/*
 * Holds one best value of a season history as plain data, filled either by the constructor from a
 * live player or member by member through the archive.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsSeasonHistory.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One record of a season history (best value of a kind, with its holder).
class HistoryRecord : public Platform::Record {
    VEXO_RECORD(HistoryRecord)
public:
    std::string PlayerId;
    // Copied from the player at construction, so the record can still be shown without looking him
    // up and does not follow a later change of name.
    std::string PlayerName;
    std::string TeamId;
    double RecordValue = 0;
    SportsSeasonHistory::HistoryType Type = SportsSeasonHistory::HistoryType::BatterWar;

    HistoryRecord() = default;
    HistoryRecord(const SportsPlayer& player, std::string teamId, double recordValue,
                  SportsSeasonHistory::HistoryType type)
        : PlayerId(player.Id), PlayerName(player.Name), TeamId(std::move(teamId)), RecordValue(recordValue),
          Type(type) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
