#pragma once
// Tests put the process-wide engines back to their first-use state between cases. Each library's
// Install registers the reset of every singleton it owns; one call resets them all.
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

using ResetFunction = void (*)();

// A name registered again keeps its place and takes the new function.
void RegisterReset(std::string_view name, ResetFunction reset);

// Runs every registered reset, the last registered first: upper layers drop what they hold
// before the layers below them reset.
void ResetAllForTests();

// The registered names, in the order ResetAllForTests runs them.
std::vector<std::string> RegisteredResets();

} // namespace Platform
