#pragma once
#include <cstdint>
#include <string>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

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

    void Visit(Platform::Archive& a) override {
        a.Field("Id", Id);
        a.Field("PlayerId", PlayerId);
        a.Field("Name", Name);
        a.Field("Subtitle", Subtitle);
        a.Field("Avatar", Avatar);
        a.Field("Position", Position);
        a.Field("Stat1", Stat1);
        a.Field("Stat2", Stat2);
        a.Field("Stat3", Stat3);
        a.Field("Stat4", Stat4);
        a.Field("Stat5", Stat5);
        a.Field("Wins", Wins);
        a.Field("Loses", Loses);
        a.Field("BecomeFriendMessage", BecomeFriendMessage);
    }
};
VEXO_REGISTER_RECORD(MyPlayerFriend)

} // namespace VexoEngine20
