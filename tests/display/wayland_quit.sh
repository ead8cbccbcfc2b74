#!/usr/bin/env bash
# Quit ends the program at once natively on Wayland, also when the machine is busy: 100 starts
# and Quits under a headless sway while every core runs a busy loop. A run still there 3 s
# after Quit is a hang, and one hang fails the test. KESTRELIX_RUNS sets the number of runs.
# Qt 6.4's Wayland teardown hung in about a quarter of such runs, also with the load at the
# lowest priority, which leaves the rest of the machine its speed.
# Usage: wayland_quit.sh KESTRELIX XWDTOOL PLACES
set -euo pipefail
app=$1 xwdtool=$2 places=$3
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
source "$here/sway.sh"
runs=${KESTRELIX_RUNS:-100}

start_sway

load=()
stop_load() {
    local pid
    for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
    load=()
}
for i in $(seq "$(nproc)"); do
    nice -n 19 bash -c "while :; do :; done" &
    load+=($!)
    pids+=($!)
done

hangs=0 times=()
for run in $(seq "$runs"); do
    start_app "$app"
    sway_prompts=""
    sway_prompt "kim"
    sway_prompt "lou"
    wait_for_sway_game
    # Quit: at start the focus is on tile 0, and Quit is six buttons before it.
    type_keys -M shift -k Tab -k Tab -k Tab -k Tab -k Tab -k Tab -m shift -k space
    quit=${EPOCHREALTIME/./} ended="" # microseconds
    while [ $((${EPOCHREALTIME/./} - quit)) -lt 3000000 ]; do
        kill -0 "$app_pid" 2>/dev/null || { ended=${EPOCHREALTIME/./}; break; }
        sleep 0.02
    done
    if [ -z "$ended" ]; then
        hangs=$((hangs + 1))
        echo "run $run: still there 3 s after Quit"
        kill -KILL "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        continue
    fi
    status=0
    wait "$app_pid" || status=$?
    [ "$status" -eq 0 ] || fail "run $run: Quit ended the program with status $status: $(head -c 2000 "$work/out.log")"
    [ ! -s "$work/out.log" ] || fail "run $run: the program printed: $(head -c 2000 "$work/out.log")"
    times+=($(((ended - quit) / 1000)))
done
stop_load

slowest=$(printf '%s\n' "${times[@]:-0}" | sort -n | tail -n1)
median=$(printf '%s\n' "${times[@]:-0}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
[ "$hangs" -eq 0 ] || fail "$hangs of $runs runs were still there 3 s after Quit"
echo "ok: $runs starts and Quits under load on $(nproc) busy cores, none hung;" \
    "Quit to end of process: median $median ms, slowest $slowest ms"
