#pragma once
// Players built counter by counter for the baseball tests (the load constructor draws nothing).
#include <memory>
#include <string>

#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/serialization/Record.h"

namespace VexoTest::Baseball {

using VexoEngine20::BaseballBatter;
using VexoEngine20::BaseballPitcher;

// A batter whose career is `atBats` at-bats with `singles` singles and nothing else: his career
// wOBA is 0.9 x singles / atBats and his rating truncate(0.225 x singles x 1000 / atBats - 1).
inline std::shared_ptr<BaseballBatter> SinglesHitter(int atBats, int singles, int level = 1) {
    auto b = std::make_shared<BaseballBatter>(Platform::LoadTag{});
    b->Name = "Testa";
    b->PlayerLevel = level;
    b->initialAtBat = atBats;
    b->initialHits = singles;
    b->preferedPosition = "1B";
    b->currentPosition = "1B";
    b->InitialGames = 100;
    return b;
}

// A pitcher with `innings` career innings and `runs` runs allowed (ERA 9 x runs / innings).
inline std::shared_ptr<BaseballPitcher> Pitcher(double innings, int runs, int level = 1, bool isStarter = true) {
    auto p = std::make_shared<BaseballPitcher>(Platform::LoadTag{});
    p->Name = "Lanza";
    p->PlayerLevel = level;
    p->IsStarter = isStarter;
    p->InitialInningsPlayed = innings;
    p->initialRuns = runs;
    p->InitialGames = 30;
    return p;
}

} // namespace VexoTest::Baseball
