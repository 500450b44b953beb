#!/usr/bin/env bash
# Installs what is missing, builds Release, then opens the guild game in its window (mouse = tap,
# Escape = back). Without a display it says so and plays a headless season in a temporary save
# folder instead: a new game, one whole season day by day, and the guilds at its end.
# Extra arguments go to the game (for example --save DIR, --seed 7, --screenshot shot.png).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/bin/guild "$@"
