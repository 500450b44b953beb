#pragma once
// Whole games of a sport between fresh copies of the same two teams: the copies are made in
// batches outside the timing, so every game starts from the same rosters. Sets the games/s
// counter and the per-step one under the given name.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/serialization/RecordOps.h"

namespace VexoBench {

// play(home, visitor) plays one whole game on those copies and returns its number of steps.
template <class Team, class Play>
void WholeGames(benchmark::State& state, const std::shared_ptr<Team>& home, const std::shared_ptr<Team>& visitor,
                const char* stepCounter, Play play) {
    constexpr int BATCH = 64;
    std::vector<std::pair<std::shared_ptr<Team>, std::shared_ptr<Team>>> teams;
    int64_t steps = 0;
    int next = BATCH;
    for (auto _ : state) {
        if (next == BATCH) {
            state.PauseTiming();
            teams.clear();
            for (int i = 0; i < BATCH; ++i) teams.emplace_back(Platform::DeepClone(*home), Platform::DeepClone(*visitor));
            next = 0;
            state.ResumeTiming();
        }
        auto& [h, v] = teams[static_cast<size_t>(next++)];
        steps += play(h, v);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters[stepCounter] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

} // namespace VexoBench
