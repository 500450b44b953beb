#pragma once
// A new guild game with the string tables on a bare screen manager: no toasts, an empty stack;
// screens open without a fade.
#include "../ScreenTestSupport.h"

namespace MetaTest {

class GuildScreenTest : public ScreenTest::ScreenFixture {
protected:
    GuildScreenTest() : ScreenFixture({.newGame = true, .toasts = false, .firstScreen = "", .animate = false}) {}
};

} // namespace MetaTest
