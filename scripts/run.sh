#!/usr/bin/env bash
# Installs what is missing, builds Release, then plays the guild game headlessly in a temporary
# save folder: a new game, one whole season day by day, and the guilds at its end.
# Extra arguments go to `guild-sim season` (for example --seed 7 --seasons 3).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
save="$(mktemp -d)"
trap 'rm -rf "$save"' EXIT
sim=build/release/bin/guild-sim
"$sim" season --save "$save" --fake-clock "$@" 2>/dev/null
"$sim" show --save "$save" 2>/dev/null
