#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan + UBSan), replays the committed seed corpus, then fuzzes each
# target for a bounded time. Fails on any crash, leak, timeout or sanitizer report.
#   FUZZ_SECONDS   fuzzing time of every target (default: 60 s for the save reader, 30 s for the others)
#   FUZZ_BUILD_DIR build folder (default: the fuzz preset's build/fuzz)
# Targets: fuzz/<target>.cpp, seeds in fuzz/corpus/<corpus>/, an optional fuzz/corpus/<corpus>.dict.
# The reader seeds come from small generators inside the targets; to write them afresh:
#   NRBF_WRITE_CORPUS=fuzz/corpus/nrbf build/fuzz/fuzz/fuzz_nrbf_reader
#   JSON_WRITE_CORPUS=fuzz/corpus/json build/fuzz/fuzz/fuzz_json_reader
# The template seeds are hand-written: a hero's name, a line break, a template.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"

cmake --preset fuzz -B "$build" >/dev/null
jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8
cmake --build "$build" -j "$jobs" --target fuzz_nrbf_reader fuzz_json_reader fuzz_template_expander

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run_target() {
    local bin="$1" corpus="$2" seconds="$3" name status=0 dict=()
    name="$(basename "$bin")"
    [ -f "$corpus.dict" ] && dict=(-dict="$corpus.dict")
    local seeds=("$corpus"/*)
    echo "fuzz: replaying ${#seeds[@]} seeds for $name"
    "$bin" -rss_limit_mb=2048 -timeout=10 "${seeds[@]}" 2>"$work/$name.replay.log" || {
        tail -n 40 "$work/$name.replay.log"
        echo "fuzz: $name failed on a committed seed" >&2
        return 1
    }
    echo "fuzz: fuzzing $name for ${seconds}s"
    # New inputs go to a scratch folder, so the committed corpus stays small.
    mkdir -p "$work/$name"
    "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 "${dict[@]}" \
        -artifact_prefix="$work/$name-" "$work/$name" "$corpus" >"$work/$name.log" 2>&1 || status=$?
    grep -vE '^#[0-9]+' "$work/$name.log" | tail -n 40 || true
    if [ "$status" -ne 0 ]; then
        mkdir -p "$root/build/fuzz-artifacts"
        cp "$work/$name"-* "$root/build/fuzz-artifacts/" 2>/dev/null || true
        echo "fuzz: $name failed (exit $status); inputs kept in build/fuzz-artifacts" >&2
        return 1
    fi
}

run_target "$build/fuzz/fuzz_nrbf_reader" "$root/fuzz/corpus/nrbf" "${FUZZ_SECONDS:-60}"
run_target "$build/fuzz/fuzz_json_reader" "$root/fuzz/corpus/json" "${FUZZ_SECONDS:-30}"
run_target "$build/fuzz/fuzz_template_expander" "$root/fuzz/corpus/template" "${FUZZ_SECONDS:-30}"
echo "fuzz: all targets clean"
