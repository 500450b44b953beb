#pragma once
// A new guild game with the string tables, the toasts and an empty screen stack; screens open
// without a fade.
#include "../ScreenTestSupport.h"

namespace CastleTest {

class GuildScreenTest : public ScreenTest::ScreenFixture {
protected:
    GuildScreenTest() : ScreenFixture({.newGame = true, .firstScreen = "", .animate = false}) {}
};

} // namespace CastleTest
