#pragma once
// Plays a sport's game to its end, one step at a time: the one loop of the day loops, the
// drivers, the benchmarks and the tests. A sport declares, next to its game,
//     void PlayNextStep(SportGame& game);   // one step of the game's own rules (action, plate appearance, ...)
// found by argument-dependent lookup; the game has a bool IsFinished (or isFinished).
#include <concepts>
#include <cstdint>

namespace VexoEngine20 {

// More steps than any game takes: a rule that never ends its game stops here instead of hanging.
inline constexpr int64_t PLAY_TO_END_MAX_STEPS = 10'000'000;

// Whether the game is over. The sports' Parts spell the flag their own way (IsFinished,
// isFinished, or a read-only IsFinished()): any of them serves.
template <class Game>
bool IsGameFinished(const Game& game) {
    if constexpr (requires { { game.IsFinished() } -> std::convertible_to<bool>; }) return game.IsFinished();
    else if constexpr (requires { game.IsFinished; }) return game.IsFinished;
    else return game.isFinished;
}

template <class Game>
concept SteppedGame = requires(Game& game) {
    { IsGameFinished(game) } -> std::convertible_to<bool>;
    PlayNextStep(game);
};

// Plays until the game is finished (or maxSteps were played); returns the steps played.
template <SteppedGame Game>
int64_t PlayToEnd(Game& game, int64_t maxSteps = PLAY_TO_END_MAX_STEPS) {
    int64_t steps = 0;
    for (; !IsGameFinished(game) && steps < maxSteps; ++steps) PlayNextStep(game);
    return steps;
}

// The same with the caller's step (a step with commentary, a step that also prints).
template <class Game, class Step>
    requires std::invocable<Step&, Game&>
int64_t PlayToEnd(Game& game, Step step, int64_t maxSteps = PLAY_TO_END_MAX_STEPS) {
    int64_t steps = 0;
    for (; !IsGameFinished(game) && steps < maxSteps; ++steps) step(game);
    return steps;
}

} // namespace VexoEngine20
