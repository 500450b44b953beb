#!/usr/bin/env bash
# Throws at guild-sim's save folder what a player's machine throws at it, and counts what was lost:
#   damage  each key file of a played game damaged in 8 ways, then 128 single-byte flips
#   kills   guild-sim season killed (SIGKILL) at random moments, then the folder checked and played on
#   two     two guild-sim season runs started together on one folder
# Usage: scripts/save-faults.sh [BIN_DIR] [damage|kills|two|all] ; BIN_DIR defaults to build/release/bin.
# NO_MANIFEST=1 removes the folder's manifest before each flip's run (a folder of an older version).
# A line per part with its counts; the exit code is 1 when anything was lost, crashed or hung.
set -u
BIN=${1:-build/release/bin}
PART=${2:-all}
SIM="$BIN/guild-sim"
[ -x "$SIM" ] || { echo "save-faults: no guild-sim in $BIN" >&2; exit 2; }
WORK=$(mktemp -d "${TMPDIR:-/tmp}/save-faults.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
RANDOM=20260101
FAILED=0

sim() { timeout 120 "$SIM" "$@" 2>"$WORK/stderr" >/dev/null; }
save_of() { echo "$1/pelk/Save"; }

# A played game to damage: one season.
sim season --save "$WORK/base" --seasons 1 --seed 1 --fake-clock || { echo "save-faults: the base game failed" >&2; exit 2; }
KEYS=$(cd "$(save_of "$WORK/base")" && ls *.binary | sed 's/\.binary$//')

# Where the damaged thing may lie afterwards without being lost: at its name or kept aside.
kept() { # FILE -> every path that may hold it
    local f=$1
    echo "$f"
    ls -d "$f".unreadable* 2>/dev/null
}

same_bytes() { cmp -s "$1" "$2"; }

damage() {
    local runs=0 lost=0 crashed=0 hung=0 unreported=0
    check() { # CASE KEY EXPECTED-KIND [EXPECTED-BYTES-FILE]
        local code=$1 file=$2 kind=$3 bytes=${4:-}
        runs=$((runs + 1))
        [ "$code" -eq 124 ] && hung=$((hung + 1))
        [ "$code" -ge 125 ] && [ "$code" -ne 124 ] && crashed=$((crashed + 1))
        local found=0
        for p in $(kept "$file"); do
            case $kind in
            file) [ -f "$p" ] && [ ! -L "$p" ] && same_bytes "$p" "$bytes" && found=1 ;;
            dir) [ -d "$p" ] && [ ! -L "$p" ] && found=1 ;;
            fifo) [ -p "$p" ] && found=1 ;;
            link) [ -L "$p" ] && found=1 ;;
            esac
        done
        [ $found -eq 1 ] || { lost=$((lost + 1)); echo "  lost: $5" >&2; }
        # Told: a warning naming the copy, or a refusal (exit 1) that leaves it in place.
        if [ "$code" -eq 0 ] && ! grep -q "could not be read" "$WORK/stderr"; then
            unreported=$((unreported + 1))
            echo "  unreported: $5" >&2
        fi
    }
    local classes="garbage truncated zero-length another-class over-the-limit folder fifo link"
    for key in $KEYS; do
        for class in $classes; do
            local d="$WORK/d" f
            rm -rf "$d"
            cp -a "$WORK/base" "$d"
            f="$(save_of "$d")/$key.binary"
            local kind=file
            case $class in
            garbage) head -c "$(stat -c %s "$f")" /dev/urandom >"$f" ;;
            truncated) truncate -s $(($(stat -c %s "$f") / 2)) "$f" ;;
            zero-length) : >"$f" ;;
            another-class)
                local other=PREFS_BOUNTIES
                [ "$key" = PREFS_BOUNTIES ] && other=PREFS_PLAYER
                cp "$(save_of "$d")/$other.binary" "$f" ;;
            over-the-limit) truncate -s $((17 * 1024 * 1024)) "$f" ;;
            folder) rm "$f" && mkdir "$f" && kind=dir ;;
            fifo) rm "$f" && mkfifo "$f" && kind=fifo ;;
            link) echo outside >"$WORK/outside" && rm "$f" && ln -s "$WORK/outside" "$f" && kind=link ;;
            esac
            [ $kind = file ] && cp "$f" "$WORK/damaged"
            sim season --save "$d" --seasons 1 --seed 2 --fake-clock
            check $? "$f" $kind "$WORK/damaged" "$class $key"
        done
    done
    local table="damage: $runs runs (8 classes x $(echo $KEYS | wc -w) keys): $lost lost, $crashed crashed, $hung hung, $unreported unreported"
    runs=0 lost=0 crashed=0 hung=0 unreported=0
    for i in $(seq 1 128); do
        local d="$WORK/d" keyArr=($KEYS)
        local key=${keyArr[$((RANDOM % ${#keyArr[@]}))]}
        rm -rf "$d"
        cp -a "$WORK/base" "$d"
        local f="$(save_of "$d")/$key.binary"
        local size=$(stat -c %s "$f")
        local at=$(( (RANDOM * 32768 + RANDOM) % size ))
        local old=$(od -An -tu1 -j "$at" -N1 "$f" | tr -d ' ')
        local new=$(( old ^ (1 + RANDOM % 255) ))
        printf "\\x$(printf %02x $new)" | dd of="$f" bs=1 seek="$at" conv=notrunc status=none
        cp "$f" "$WORK/damaged"
        # NO_MANIFEST=1: as a folder from a version without one.
        [ -n "${NO_MANIFEST:-}" ] && rm -f "$(save_of "$d")/keys.manifest"
        sim season --save "$d" --seasons 1 --seed 2 --fake-clock
        check $? "$f" file "$WORK/damaged" "flip at $at of $key"
    done
    echo "$table"
    echo "flips: $runs single-byte flips: $lost lost, $crashed crashed, $hung hung, $unreported unreported (loaded silently)"
    [ $((lost + crashed + hung + unreported)) -eq 0 ] || FAILED=1
}

kills() {
    local runs=0 killed=0 early=0 damaged=0 refused=0 resumed=0 d="$WORK/k"
    rm -rf "$d"
    for i in $(seq 1 50); do
        "$SIM" season --save "$d" --seasons 10 --seed "$i" --fake-clock >/dev/null 2>&1 &
        local pid=$!
        sleep "0.$(printf %03d $((RANDOM % 800)))"
        kill -KILL $pid 2>/dev/null && killed=$((killed + 1))
        wait $pid 2>/dev/null
        runs=$((runs + 1))
        if ! sim show --save "$d"; then
            if grep -q "no guild game is saved" "$WORK/stderr"; then early=$((early + 1)); continue; fi
            refused=$((refused + 1))
            echo "  after kill $i: $(cat "$WORK/stderr")" >&2
        fi
        grep -q "could not be read" "$WORK/stderr" && damaged=$((damaged + 1))
        ls "$(save_of "$d")"/*.unreadable* >/dev/null 2>&1 && damaged=$((damaged + 1))
        sim season --save "$d" --seasons 1 --seed "$i" --fake-clock && resumed=$((resumed + 1))
    done
    echo "kills: $runs runs, $killed killed while playing: $early before the first save, $damaged found damaged, $refused refused to load, $resumed played on"
    [ $((damaged + refused)) -eq 0 ] && [ $((resumed + early)) -eq $runs ] || FAILED=1
}

two() {
    local rounds=20 oneRefused=0 intact=0
    for i in $(seq 1 $rounds); do
        local d="$WORK/t$i" solo="$WORK/solo$i"
        local expected=$("$SIM" season --save "$solo" --seasons 2 --seed "$i" --fake-clock 2>/dev/null | grep "checksum")
        "$SIM" season --save "$d" --seasons 2 --seed "$i" --fake-clock >"$WORK/a.out" 2>"$WORK/a.err" &
        local a=$!
        "$SIM" season --save "$d" --seasons 2 --seed "$i" --fake-clock >"$WORK/b.out" 2>"$WORK/b.err" &
        local b=$!
        wait $a; local ca=$?
        wait $b; local cb=$?
        local winner=""
        if [ $ca -eq 0 ] && [ $cb -eq 1 ] && grep -q "in use by another program" "$WORK/b.err"; then winner=a; fi
        if [ $cb -eq 0 ] && [ $ca -eq 1 ] && grep -q "in use by another program" "$WORK/a.err"; then winner=b; fi
        if [ -n "$winner" ]; then
            oneRefused=$((oneRefused + 1))
            grep -q "$expected" "$WORK/$winner.out" && intact=$((intact + 1))
        else
            echo "  round $i: exits $ca and $cb" >&2
        fi
        rm -rf "$d" "$solo"
    done
    echo "two: $rounds rounds of two runs on one folder: $oneRefused with one refused at once, $intact with the other's game equal to a run alone"
    [ $oneRefused -eq $rounds ] && [ $intact -eq $rounds ] || FAILED=1
}

case $PART in
damage) damage ;;
kills) kills ;;
two) two ;;
all) damage; kills; two ;;
*) echo "save-faults: unknown part $PART (damage, kills, two or all)" >&2; exit 2 ;;
esac
exit $FAILED
