#pragma once
// A new guild game on a bare screen manager: no string tables, no toasts, an empty stack.
#include "../ScreenTestSupport.h"

#include "guild/engine/GuildServices.h"
#include "guild/text/GuildPersonaEngine.h"

namespace FeedTest {

class GuildScreenTest : public ScreenTest::ScreenFixture {
protected:
    GuildScreenTest() : ScreenFixture({.newGame = true, .strings = false, .toasts = false, .firstScreen = ""}) {}

    static std::shared_ptr<Guild::GuildPersonaEngine> Feed() { return Guild::GuildServices::Persona(); }
};

} // namespace FeedTest
