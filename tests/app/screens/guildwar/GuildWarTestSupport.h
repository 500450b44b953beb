#pragma once
// The guild war screen on the real screen manager over a new game, a bare home screen at the
// bottom of the stack; a recording screen stands in at "TestAbove" for one opened above the war.
#include "../ScreenTestSupport.h"

namespace GuildWarTest {

class Fixture : public ScreenTest::ScreenFixture {
protected:
    Fixture() : ScreenFixture({.newGame = true}) {}

    void SetUp() override {
        ProvideRecordingScreen("TestAbove");
        ScreenFixture::SetUp();
    }
};

} // namespace GuildWarTest
