#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan + UBSan), replays the committed seed corpus, then fuzzes each
# target for a bounded time. Fails on any crash, leak, timeout or sanitizer report.
#   FUZZ_SECONDS   fuzzing time of every target, in CPU seconds (default: 60 s for the save reader,
#                  30 s for the others)
#   FUZZ_PRESET    the preset to configure (default: fuzz; any clang preset with VEXO_FUZZ on)
#   FUZZ_BUILD_DIR build folder (default: the preset's, build/<preset>)
#   CI_JOBS        cores to use (default: all). The five targets fuzz side by side, and the cores
#                  are shared among them by their fuzzing time: each target's time is spread over
#                  its workers (libFuzzer's -fork), so the same CPU time of fuzzing takes less time
#                  on more cores.
# Targets: fuzz/<target>.cpp, seeds in fuzz/corpus/<corpus>/, an optional fuzz/corpus/<corpus>.dict.
# The reader seeds come from small generators inside the targets; to write them afresh:
#   NRBF_WRITE_CORPUS=fuzz/corpus/nrbf build/fuzz/fuzz/fuzz_nrbf_reader
#   JSON_WRITE_CORPUS=fuzz/corpus/json build/fuzz/fuzz/fuzz_json_reader
# The template seeds are hand-written: a hero's name, a line break, a template.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
preset="${FUZZ_PRESET:-fuzz}"
build="${FUZZ_BUILD_DIR:-$root/build/$preset}"

cmake --preset "$preset" -B "$build" >/dev/null
jobs="${CI_JOBS:-$(nproc)}"
cmake --build "$build" -j "$jobs" --target fuzz_nrbf_reader fuzz_json_reader fuzz_template_expander fuzz_roster_reader \
    fuzz_names_reader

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
    # Workers: the target's part of the cores by its fuzzing time, each fuzzing at least 15 s.
    local w=$((jobs * seconds / total_seconds)) fork=()
    [ "$w" -ge 1 ] || w=1
    [ $((seconds / w)) -ge 15 ] || w=$((seconds / 15))
    [ "$w" -ge 1 ] || w=1
    [ "$w" -eq 1 ] || fork=(-fork="$w")
    echo "fuzz: fuzzing $name for ${seconds} s of CPU: $w worker(s), $((seconds / w)) s"
    # New inputs go to a scratch folder, so the committed corpus stays small.
    mkdir -p "$work/$name"
    "$bin" -max_total_time="$((seconds / w))" "${fork[@]}" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        "${dict[@]}" -artifact_prefix="$work/$name-" "$work/$name" "$corpus" >"$work/$name.log" 2>&1 || status=$?
    grep -vE '^#[0-9]+' "$work/$name.log" | tail -n 40 || true
    if [ "$status" -ne 0 ]; then
        mkdir -p "$root/build/fuzz-artifacts"
        cp "$work/$name"-* "$root/build/fuzz-artifacts/" 2>/dev/null || true
        echo "fuzz: $name failed (exit $status); inputs kept in build/fuzz-artifacts" >&2
        return 1
    fi
}

# The targets side by side, each into its own log, shown in turn once all have ended.
targets=("nrbf_reader nrbf ${FUZZ_SECONDS:-60}" "json_reader json ${FUZZ_SECONDS:-30}"
         "template_expander template ${FUZZ_SECONDS:-30}" "roster_reader roster ${FUZZ_SECONDS:-30}"
         "names_reader names ${FUZZ_SECONDS:-30}")
total_seconds=0
for t in "${targets[@]}"; do
    read -r _ _ seconds <<<"$t"
    total_seconds=$((total_seconds + seconds))
done
pids=()
for t in "${targets[@]}"; do
    read -r target corpus seconds <<<"$t"
    run_target "$build/fuzz/fuzz_$target" "$root/fuzz/corpus/$corpus" "$seconds" >"$work/$target.out" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    read -r target _ <<<"${targets[$i]}"
    wait "${pids[$i]}" || failed=1
    cat "$work/$target.out"
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: all targets clean"
