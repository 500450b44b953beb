#!/usr/bin/env bash
# Throws at the save folders of guild-sim and vexo-sim what a player's machine throws at them, and
# counts what was lost:
#   damage  each key file of a played guild game damaged in 8 ways, then 128 single-byte flips
#   future  each key of a baseball season stopped at day 20 damaged in the same 8 ways, then played
#           to the end twice: a key the run can make again is made again with a warning naming
#           the kept copy; the season itself stops every run with one message naming it
#   kills   guild-sim season, vexo-sim baseball season, two hockey, two soccer, two basketball and
#           two football seasons killed (SIGKILL) at random moments, then played on; the end is
#           compared with a run played straight (checksum and every file)
#   disks   a save folder read-only or full from the start: the run exits 1 naming the system's
#           reason, never "cannot be read"; one turned read-only while guild-sim plays: the run
#           stops at the day whose save failed (needs unshare -rm or root for the mounts)
#   lock    a hard link, a symbolic link, a folder and a FIFO at DIR/pelk/lock: moved aside, the
#           target never written, the game plays
#   two     two guild-sim season runs started together on one folder
#   quick   a few cases of each, for CI (well under a minute)
# Usage: scripts/save-faults.sh [BIN_DIR] [damage|future|kills|disks|midrun|lock|two|quick|all]
# BIN_DIR defaults to build/release/bin. KILLS=N sets the kills per program (default 100).
# NO_MANIFEST=1 removes the folder's manifest before each flip's run (a folder of an older version).
# A line per part with its counts; the exit code is 1 when anything was lost, crashed or hung.
set -u
BIN=${1:-build/release/bin}
PART=${2:-all}
SIM="$BIN/guild-sim"
VEXO="$BIN/vexo-sim"
[ -x "$SIM" ] || { echo "save-faults: no guild-sim in $BIN" >&2; exit 2; }
[ -x "$VEXO" ] || { echo "save-faults: no vexo-sim in $BIN" >&2; exit 2; }
KILLS=${KILLS:-100}
QUICK=0
[ "$PART" = quick ] && QUICK=1
WORK=$(mktemp -d "${TMPDIR:-/tmp}/save-faults.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
RANDOM=20260101
FAILED=0

sim() { timeout 120 "$SIM" "$@" 2>"$WORK/stderr" >/dev/null; }
save_of() { echo "$1/pelk/Save"; }

# Milliseconds since T0 (date +%s%N), at least 100: the kills aim anywhere in a straight run's
# time, which changes with the machine, the build and the code's speed.
elapsed_ms() { local ms=$(( ($(date +%s%N) - $1) / 1000000 )); [ $ms -lt 100 ] && ms=100; echo $ms; }
vexo() { timeout 120 "$VEXO" baseball season "$@" 2>"$WORK/stderr" >"$WORK/stdout"; }

# A played game to damage: one season.
sim season --save "$WORK/base" --seasons 1 --seed 1 --fake-clock || { echo "save-faults: the base game failed" >&2; exit 2; }
KEYS=$(cd "$(save_of "$WORK/base")" && ls *.binary | sed 's/\.binary$//')

# The key files of a folder, the same bytes in both (what a kill must not change).
same_keys() { # DIR-A DIR-B
    local a b
    a=$(save_of "$1") b=$(save_of "$2")
    [ "$(cd "$a" && ls *.binary 2>/dev/null)" = "$(cd "$b" && ls *.binary 2>/dev/null)" ] || return 1
    for f in "$a"/*.binary; do cmp -s "$f" "$b/$(basename "$f")" || return 1; done
    return 0
}

# Damages FILE in the named way; prints the kind of thing left at its name (file, dir, fifo, link).
CLASSES="garbage truncated zero-length another-class over-the-limit folder fifo link"
damage_file() { # FILE CLASS OTHER-FILE
    local f=$1 class=$2 other=$3
    case $class in
    garbage) head -c "$(stat -c %s "$f")" /dev/urandom >"$f" ;;
    truncated) truncate -s $(($(stat -c %s "$f") / 2)) "$f" ;;
    zero-length) : >"$f" ;;
    another-class) cp "$other" "$f" ;;
    over-the-limit) truncate -s $((17 * 1024 * 1024)) "$f" ;;
    folder) rm "$f" && mkdir "$f" && echo dir && return ;;
    fifo) rm "$f" && mkfifo "$f" && echo fifo && return ;;
    link) echo outside >"$WORK/outside" && rm "$f" && ln -s "$WORK/outside" "$f" && echo link && return ;;
    esac
    echo file
}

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

# Where a kept copy of FILE holding BYTES-FILE lies, if anywhere (the file itself counts).
kept_copy() { # FILE KIND BYTES-FILE
    local f=$1 kind=$2 bytes=$3
    for p in $(kept "$f"); do
        case $kind in
        file) [ -f "$p" ] && [ ! -L "$p" ] && same_bytes "$p" "$bytes" && { echo "$p"; return; } ;;
        dir) [ -d "$p" ] && [ ! -L "$p" ] && { echo "$p"; return; } ;;
        fifo) [ -p "$p" ] && { echo "$p"; return; } ;;
        link) [ -L "$p" ] && { echo "$p"; return; } ;;
        esac
    done
}

future() {
    local base="$WORK/fbase" straight="$WORK/fstraight"
    rm -rf "$base" "$straight"
    vexo --save "$base" --seed 1 --days 20 || { echo "save-faults: the base baseball season failed" >&2; FAILED=1; return; }
    cp -a "$base" "$straight"
    vexo --save "$straight" --seed 1 || { echo "save-faults: the straight baseball season failed" >&2; FAILED=1; return; }
    local expected
    expected=$(tail -1 "$WORK/stdout")
    local dir keys
    dir=$(save_of "$base")
    keys=$(cd "$dir" && ls *.binary | sed 's/\.binary$//')
    local until=()
    if [ $QUICK -eq 1 ]; then
        # The season, a day to come and one played; the runs stop at day 35.
        local ids
        ids=$("$BIN/save-dump" "$dir/PREFS_SEASON.binary" | sed -n '/ListGamedaysIds/,/^  [A-Za-z]/p' | sed -n 's/^ *\[\([0-9]*\)\] "\(.*\)"$/\1 \2/p')
        keys="PREFS_SEASON PREFS_GAMEDAY$(echo "$ids" | awk '$1 == 25 {print $2}') PREFS_GAMEDAY$(echo "$ids" | awk '$1 == 5 {print $2}')"
        until=(--days 15)
        rm -rf "$straight" && cp -a "$base" "$straight"
        vexo --save "$straight" --seed 1 "${until[@]}"
        expected=$(tail -1 "$WORK/stdout")
    fi
    local runs=0 rebuilt=0 stopped=0 lost=0 crashed=0 hung=0 unclear=0 differs=0 unread=0 unreadKeys="" classes=$CLASSES
    [ $QUICK -eq 1 ] && classes="garbage folder"
    local other
    other="$dir/$(cd "$dir" && ls PREFS_GAMEDAY*.binary | head -1)"
    for key in $keys; do
        for class in $classes; do
            local d="$WORK/fd" f kind
            rm -rf "$d"
            cp -a "$base" "$d"
            f="$(save_of "$d")/$key.binary"
            local o="$other"
            [ "$(basename "$o")" = "$key.binary" ] && o="$(save_of "$d")/PREFS_SEASON.binary"
            [ "$key" = PREFS_SEASON ] && o="$(save_of "$d")/$(basename "$other")"
            kind=$(damage_file "$f" "$class" "$o")
            [ "$kind" = file ] && cp "$f" "$WORK/damaged"
            local first second out1 err1
            for round in 1 2; do
                vexo --save "$d" --seed 1 "${until[@]}"
                local code=$?
                runs=$((runs + 1))
                [ $code -eq 124 ] && hung=$((hung + 1))
                [ $code -ge 125 ] && crashed=$((crashed + 1))
                if [ $round -eq 1 ]; then first=$code; err1=$(cat "$WORK/stderr"); out1=$(tail -1 "$WORK/stdout"); else second=$code; fi
            done
            local copy
            copy=$(kept_copy "$f" "$kind" "$WORK/damaged")
            [ -n "$copy" ] || { lost=$((lost + 1)); echo "  future: lost $class $key" >&2; }
            if [ "$first" -eq 0 ] && [ "$second" -eq 0 ]; then
                # Made again: one warning naming the copy, then the season plays to its end.
                if [ -n "$copy" ] && echo "$err1" | grep -qF "$copy"; then rebuilt=$((rebuilt + 1))
                elif [ "$class" = link ] && [ "$copy" = "$f" ]; then rebuilt=$((rebuilt + 1)) # a link is replaced, its target untouched
                elif [ "$copy" = "$f" ] && ! echo "$err1" | grep -qF "$key"; then
                    # Never read again by the run (an article of a past day): left as it was, for
                    # the read that needs it to keep aside and name.
                    unread=$((unread + 1)); unreadKeys="$unreadKeys $key"
                else unclear=$((unclear + 1)); echo "  future: $class $key played on without naming the copy" >&2; fi
                # A future day made again from its twin plays the same games.
                [ "$key" != PREFS_SEASON ] && [ "$out1" != "$expected" ] && differs=$((differs + 1))
            elif [ "$first" -eq 1 ] && [ "$second" -eq 1 ] && echo "$err1" | grep -qF "$f" && grep -qF "$f" "$WORK/stderr"; then
                stopped=$((stopped + 1)) # the season cannot be made again: every run says so
            else
                unclear=$((unclear + 1))
                echo "  future: $class $key: exits $first then $second: $(echo "$err1" | tail -1 | cut -c1-200)" >&2
            fi
        done
    done
    # A finished season's yearly statistics: made again from the season.
    local full="$WORK/ffull"
    rm -rf "$full"
    cp -a "$base" "$full"
    vexo --save "$full" --seed 1
    local history
    history=$(cd "$(save_of "$full")" && ls PREFS_SEASON_STATS_HISTORY*.binary | sed 's/\.binary$//')
    for class in $classes; do
        local d="$WORK/fd" f kind
        rm -rf "$d"
        cp -a "$full" "$d"
        f="$(save_of "$d")/$history.binary"
        kind=$(damage_file "$f" "$class" "$(save_of "$d")/PREFS_SEASON.binary")
        [ "$kind" = file ] && cp "$f" "$WORK/damaged"
        vexo --save "$d" --seed 1
        local code=$? copy
        runs=$((runs + 1))
        [ $code -ge 124 ] && crashed=$((crashed + 1))
        copy=$(kept_copy "$f" "$kind" "$WORK/damaged")
        [ -n "$copy" ] || { lost=$((lost + 1)); echo "  future: lost $class $history" >&2; }
        if [ $code -eq 0 ] && { grep -qF "$copy" "$WORK/stderr" || [ "$copy" = "$f" ]; } && [ -f "$f" ]; then rebuilt=$((rebuilt + 1))
        else unclear=$((unclear + 1)); echo "  future: $class $history: exit $code: $(tail -1 "$WORK/stderr" | cut -c1-200)" >&2; fi
    done
    keys="$keys $history"
    echo "future: $runs runs ($(echo $classes | wc -w) classes x $(echo $keys | wc -w) keys, each run twice but the finished season's history): $rebuilt made again and played on, $stopped stopped naming the file, $differs ended off the straight checksum (a played day lost with its scores), $lost lost, $crashed crashed, $hung hung, $unclear unclear, $unread left as they were (never read again: $(echo $unreadKeys | tr ' ' '\n' | sed 's/[0-9a-f-]\{36\}$/.../' | sort | uniq -c | awk '{printf "%s%s x%d", (NR > 1 ? ", " : ""), $2, $1}'))"
    [ $((lost + crashed + hung + unclear)) -eq 0 ] || FAILED=1
}

# vexo_kills SPORT ROUNDS ARGS...: a straight `vexo-sim SPORT season ARGS` run, then ROUNDS runs
# each killed anywhere in the straight run's time and played to their end; each end must match the
# straight run's checksum and files.
vexo_kills() {
    local sport=$1 rounds=$2
    shift 2
    local straight="$WORK/$sport-straight" t0 window sum
    rm -rf "$straight"
    t0=$(date +%s%N)
    timeout 120 "$VEXO" "$sport" season "$@" --save "$straight" 2>"$WORK/stderr" >"$WORK/stdout"
    window=$(elapsed_ms "$t0")
    sum=$(tail -1 "$WORK/stdout")
    local runs=0 killed=0 equal=0 lost=0 refused=0 leftovers=0
    for i in $(seq 1 "$rounds"); do
        local d="$WORK/$sport-killed"
        rm -rf "$d"
        "$VEXO" "$sport" season "$@" --save "$d" >/dev/null 2>&1 &
        local pid=$! wasKilled=1 ms=$((RANDOM % window))
        sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"
        kill -KILL $pid 2>/dev/null || wasKilled=0
        wait $pid 2>/dev/null
        runs=$((runs + 1))
        [ $wasKilled -eq 1 ] && killed=$((killed + 1))
        if ! timeout 120 "$VEXO" "$sport" season "$@" --save "$d" 2>"$WORK/stderr" >"$WORK/stdout"; then
            refused=$((refused + 1)); echo "  $sport kill $i: $(tail -1 "$WORK/stderr")" >&2; continue
        fi
        ls "$(save_of "$d")"/*.tmp >/dev/null 2>&1 && leftovers=$((leftovers + 1))
        if [ "$(tail -1 "$WORK/stdout")" = "$sum" ] && same_keys "$d" "$straight"; then equal=$((equal + 1))
        else lost=$((lost + 1)); echo "  $sport kill $i: differs from the straight run" >&2; fi
    done
    echo "kills vexo-sim $sport season: $runs runs, $killed killed while playing, $equal equal to the straight run (checksum and files), $lost differ, $refused refused, $leftovers with temporary files left"
    [ $((lost + refused + leftovers)) -eq 0 ] || FAILED=1
}

# Kills a run of PROGRAM at a random moment up to MAX-MS, then plays it to its end; compares the end
# with the straight run's checksum and files.
kills() {
    local rounds=$KILLS
    [ $QUICK -eq 1 ] && rounds=4
    # guild-sim: one season per round, killed once, then played on.
    local straight1="$WORK/g1" straight2="$WORK/g2"
    rm -rf "$straight1" "$straight2"
    "$SIM" season --save "$straight1" --seasons 1 --seed 5 --fake-clock 2>/dev/null | grep checksum >"$WORK/g1.sum"
    "$SIM" season --save "$straight2" --seasons 2 --seed 5 --fake-clock 2>/dev/null | grep checksum >"$WORK/g2.sum"
    local runs=0 killed=0 equal=0 lost=0 refused=0 leftovers=0
    for i in $(seq 1 $rounds); do
        local d="$WORK/k"
        rm -rf "$d"
        "$SIM" season --save "$d" --seasons 1 --seed 5 --fake-clock >/dev/null 2>&1 &
        local pid=$! wasKilled=1
        sleep "0.$(printf %03d $((RANDOM % 80)))" # a season takes about 0.06 s
        kill -KILL $pid 2>/dev/null || wasKilled=0
        wait $pid 2>/dev/null
        runs=$((runs + 1))
        [ $wasKilled -eq 1 ] && killed=$((killed + 1))
        # Killed after its last day (or not at all), the run on plays one season more.
        local ref=$straight1 sum=$WORK/g1.sum
        "$SIM" show --save "$d" 2>/dev/null | grep -q "^Season 2," && ref=$straight2 sum=$WORK/g2.sum
        if ! "$SIM" season --save "$d" --seasons 1 --seed 5 --fake-clock >"$WORK/k.out" 2>"$WORK/stderr"; then
            refused=$((refused + 1)); echo "  guild kill $i: $(tail -1 "$WORK/stderr")" >&2; continue
        fi
        ls "$(save_of "$d")"/*.tmp >/dev/null 2>&1 && leftovers=$((leftovers + 1))
        if grep -qF "$(cat "$sum")" "$WORK/k.out" && same_keys "$d" "$ref"; then equal=$((equal + 1))
        else lost=$((lost + 1)); echo "  guild kill $i (killed $wasKilled): differs from the straight run" >&2; fi
    done
    echo "kills guild-sim: $runs runs, $killed killed while playing, $equal equal to the straight run (checksum and files), $lost differ, $refused refused, $leftovers with temporary files left"
    [ $((lost + refused + leftovers)) -eq 0 ] || FAILED=1

    local long=$rounds
    [ $QUICK -eq 1 ] && long=2 # each of these runs plays two seasons
    vexo_kills baseball "$rounds" --seed 3
    # Two seasons, so that a kill may land in the playoffs, the season change, the offseason or
    # spring training too; a day writes only what it changed, so every file must match.
    vexo_kills hockey "$long" --seasons 2 --seed 3
    vexo_kills soccer "$rounds" --seasons 2 --seed 3
    vexo_kills basketball "$long" --seasons 2 --seed 3
    local once=$rounds
    [ $QUICK -eq 1 ] && once=1 # the slowest of the five under the sanitizers
    vexo_kills football "$once" --seasons 2 --seed 3
}

# Read-only and full folders from the start, as mounts in a namespace of their own.
disks() {
    if ! unshare -rm true 2>/dev/null; then echo "disks: skipped (unshare -rm is not allowed here)"; return; fi
    local rounds=10 runs=0 clear=0 unclear=0 crashed=0
    [ $QUICK -eq 1 ] && rounds=1
    for kind in read-only full; do
        for program in guild-season guild-new baseball; do
            for i in $(seq 1 $rounds); do
                local m="$WORK/mnt"
                mkdir -p "$m"
                local opts="size=1m" fill="dd if=/dev/zero of=$m/fill bs=64k status=none 2>/dev/null; true"
                [ $kind = read-only ] && opts="ro" fill=true
                local cmd
                case $program in
                guild-season) cmd="\"$SIM\" season --save \"$m/g\" --seasons 1 --seed $i --fake-clock" ;;
                guild-new) cmd="\"$SIM\" new --save \"$m/g\" --seed $i" ;;
                baseball) cmd="\"$VEXO\" baseball season --save \"$m/b\" --seed $i" ;;
                esac
                [ $kind = full ] && cmd="mkdir -p \"$m/g\" \"$m/b\"; $cmd"
                timeout 120 unshare -rm sh -c "mount -t tmpfs -o $opts tmpfs \"$m\" && { $fill; } && $cmd" >/dev/null 2>"$WORK/stderr"
                local code=$?
                runs=$((runs + 1))
                [ $code -ge 124 ] && crashed=$((crashed + 1))
                local reason="Read-only file system"
                [ $kind = full ] && reason="No space left on device"
                if [ $code -eq 1 ] && grep -q "$reason" "$WORK/stderr" && ! grep -q "cannot be read" "$WORK/stderr"; then clear=$((clear + 1))
                else unclear=$((unclear + 1)); echo "  disks $kind $program: exit $code: $(grep -v '^\[' "$WORK/stderr" | tail -1 | cut -c1-200)" >&2; fi
            done
        done
    done
    echo "disks: $runs runs on read-only and full folders (guild-sim season and new, vexo-sim baseball season): $clear exited 1 naming the system's reason, $unclear unclear, $crashed crashed or hung"
    [ $((unclear + crashed)) -eq 0 ] || FAILED=1
    midrun
}

# The save folder made read-only while guild-sim plays (after the line of day 5): the run stops
# at once with the day whose save failed, the file and the system's reason, and the saved game
# stands at that day (nothing later was played on a folder that kept nothing).
midrun() {
    local rounds=10 runs=0 clear=0 unclear=0
    [ $QUICK -eq 1 ] && rounds=2
    for i in $(seq 1 $rounds); do
        local m="$WORK/mid"
        mkdir -p "$m"
        local s="$m/g/pelk/Save"
        timeout 120 unshare -rm bash -c "
            mount -t tmpfs tmpfs \"$m\" || exit 9
            stdbuf -oL \"$SIM\" season --save \"$m/g\" --seasons 3 --seed $i --fake-clock 2>\"$WORK/stderr\" |
                while read -r line; do
                    case \"\$line\" in 'S1 D05'*)
                        mount --bind \"$s\" \"$s\"
                        until mount -o remount,bind,ro \"$s\" 2>/dev/null; do :; done ;;
                    esac
                done
            code=\${PIPESTATUS[0]}
            \"$SIM\" show --save \"$m/g\" 2>\"$WORK/show.err\" | head -1 >\"$WORK/stdout\"
            exit \$code" >/dev/null 2>&1
        local code=$?
        runs=$((runs + 1))
        local said at
        said=$(grep -o "^guild-sim: season [0-9]* day [0-9]* \(could not be saved\|failed\): .*$s/\([A-Z_]*\.binary\|keys\.manifest\).*Read-only file system" "$WORK/stderr" |
            sed 's/^guild-sim: season \([0-9]*\) day \([0-9]*\) .*/\1 \2/')
        at=$(sed -n 's/^Season \([0-9]*\), day \([0-9]*\),.*/\1 \2/p' "$WORK/stdout")
        # A save cut off between its manifest and its files is made: the game stands a day on.
        local made=""
        [ -n "$said" ] && grep -q "the save is made" "$WORK/stderr" && made="${said% *} $((${said#* } + 1))"
        if [ $code -eq 1 ] && [ -n "$said" ] && { [ "$said" = "$at" ] || [ "$made" = "$at" ]; }; then clear=$((clear + 1))
        else unclear=$((unclear + 1)); echo "  read-only mid-run $i: exit $code, said '$said', saved game at '$at' $(grep -v "^\\[" "$WORK/show.err" | tail -1 | cut -c1-300): $(grep -v '^\[' "$WORK/stderr" | tail -1 | cut -c1-200)" >&2; fi
    done
    echo "disks mid-run: $runs guild-sim seasons whose folder turned read-only after day 5: $clear stopped at once naming the day, the file and the system's reason, $unclear did not"
    [ $unclear -eq 0 ] || FAILED=1
}

# Things placed at the lock's name.
lock() {
    local runs=0 safe=0
    for kind in hard-link symbolic-link folder fifo; do
        for program in guild baseball; do
            local d="$WORK/l" victim="$WORK/victim"
            rm -rf "$d" && mkdir -p "$d/pelk"
            echo "keep me" >"$victim"
            local l="$d/pelk/lock"
            case $kind in
            hard-link) ln "$victim" "$l" ;;
            symbolic-link) ln -s "$victim" "$l" ;;
            folder) mkdir "$l" ;;
            fifo) mkfifo "$l" ;;
            esac
            if [ $program = guild ]; then sim season --save "$d" --seasons 1 --seed 1 --fake-clock; else vexo --save "$d" --seed 1 --days 5; fi
            local code=$?
            runs=$((runs + 1))
            if [ $code -eq 0 ] && [ "$(cat "$victim")" = "keep me" ] && [ -f "$l" ] && [ ! -L "$l" ] && [ -e "$l.unreadable" -o -L "$l.unreadable" ]; then safe=$((safe + 1))
            else echo "  lock $kind ($program): exit $code, target '$(cat "$victim")'" >&2; fi
        done
    done
    echo "lock: $runs runs with a hard link, symbolic link, folder or FIFO at the lock: $safe moved aside with the target untouched and the game played"
    [ $safe -eq $runs ] || FAILED=1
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
future) future ;;
kills) kills ;;
disks) disks ;;
midrun) midrun ;;
lock) lock ;;
two) two ;;
quick) future; kills; disks; lock ;;
all) damage; future; kills; disks; lock; two ;;
*) echo "save-faults: unknown part $PART (damage, future, kills, disks, lock, two, quick or all)" >&2; exit 2 ;;
esac
exit $FAILED
