#pragma once
// The battle pass screen on the real screen manager over a new game, a bare home screen at the
// bottom of the stack.
#include "../ScreenTestSupport.h"

namespace BattlePassTest {

class Fixture : public ScreenTest::ScreenFixture {
protected:
    Fixture() : ScreenFixture({.newGame = true}) {}
};

} // namespace BattlePassTest
