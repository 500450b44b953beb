#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan + UBSan), replays the committed seed corpus, then fuzzes each
# target for a bounded time. Fails on any crash, leak, timeout or sanitizer report.
#   FUZZ_SECONDS   fuzzing time per target (default 60)
#   FUZZ_BUILD_DIR build folder (default: the fuzz preset's build/fuzz)
# The seeds are real files from a tiny generator inside the target; to write them afresh:
#   NRBF_WRITE_CORPUS=fuzz/corpus/nrbf build/fuzz/fuzz/fuzz_nrbf_reader
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
seconds="${FUZZ_SECONDS:-60}"

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_nrbf_reader

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run_target() {
    local bin="$1" corpus="$2" name status=0
    name="$(basename "$bin")"
    local seeds=("$corpus"/*)
    echo "fuzz: replaying ${#seeds[@]} seeds for $name"
    "$bin" -rss_limit_mb=2048 -timeout=10 "${seeds[@]}"
    echo "fuzz: fuzzing $name for ${seconds}s"
    # New inputs go to a scratch folder, so the committed corpus stays small.
    mkdir -p "$work/$name"
    "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/$name-" "$work/$name" "$corpus" >"$work/$name.log" 2>&1 || status=$?
    grep -vE '^#[0-9]+' "$work/$name.log" | tail -n 40 || true
    if [ "$status" -ne 0 ]; then
        mkdir -p "$root/build/fuzz-artifacts"
        cp "$work/$name"-* "$root/build/fuzz-artifacts/" 2>/dev/null || true
        echo "fuzz: $name failed (exit $status); inputs kept in build/fuzz-artifacts" >&2
        return 1
    fi
}

run_target "$build/fuzz/fuzz_nrbf_reader" "$root/fuzz/corpus/nrbf"
echo "fuzz: all targets clean"
