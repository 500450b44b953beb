#pragma once
#include <cstdint>
#include <string>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class SportsPlayer;

// A friend of the user's career player: authored in the career catalogue, or made from a league
// player and saved inside the career record.
class MyPlayerFriend : public Platform::Record {
    VEXO_RECORD(MyPlayerFriend)
public:
    std::string Id = RandomExtension::GenerateShortId();
    // The league player of a custom friend.
    std::string PlayerId;
    std::string Name;
    std::string Subtitle;
    std::string Avatar;
    int32_t Position = 0;
    int32_t Stat1 = 0;
    int32_t Stat2 = 0;
    int32_t Stat3 = 0;
    int32_t Stat4 = 0;
    int32_t Stat5 = 0;
    int32_t Wins = 0;
    int32_t Loses = 0;
    std::string BecomeFriendMessage;

    MyPlayerFriend() = default;
    // A loaded one keeps the id of its file and draws nothing.
    explicit MyPlayerFriend(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;

    int32_t GamesPlayed() const { return Wins + Loses; }
    void OnActivityDone(bool isWin) { ++(isWin ? Wins : Loses); }
    // The league player's id, and his ratings as the current sport's career rules read them
    // (only the id for a sport without them).
    void ImportStatsFromRealPlayer(const SportsPlayer& player);
};

} // namespace VexoEngine20
