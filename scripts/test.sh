#!/usr/bin/env bash
# Installs what is missing, builds the Release tree and runs every test suite.
# CI_JOBS: parallel compile and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
preset="${1:-release}"
jobs="${CI_JOBS:-$(nproc)}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
