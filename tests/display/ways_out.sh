#!/usr/bin/env bash
# Every way out ends the program at once and quietly: Quit and closing the window from a real
# window manager (openbox) with status 0, SIGTERM promptly, in the game and at a prompt.
# Usage: ways_out.sh KESTRELIX XWDTOOL PLACES
set -euo pipefail
app=$1 xwdtool=$2 places=$3
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# expect_end WHAT STATUS: the program ended with STATUS, printed nothing, left no core file.
expect_end() {
    [ "$status" -eq "$2" ] || fail "$1: status $status, expected $2: $(head -c 2000 "$work/out.log")"
    [ ! -s "$work/out.log" ] || fail "$1: the program printed: $(head -c 2000 "$work/out.log")"
    ! ls "$work/cwd" | grep -q core || fail "$1: left a core file"
    echo "ok: $1 (status $status)"
}

play_a_little() { # a pending tile, a credited tile and a score
    click_on cmdletter7; expect_face cmdletter7 red
    click_on cmdblueanswer; expect_face cmdletter7 blue
    click_on cmdblueplus
    click_on cmdletter15; expect_face cmdletter15 red
}

start_xvfb

# SIGTERM while the first prompt is open, then while the game runs (no window manager).
start_app "$app"
wait_for_new_window "" >/dev/null
kill -TERM "$app_pid"
wait_exit 2
expect_end "SIGTERM at the WHITE prompt" 143

start_app "$app"
answer_prompt "kim"
answer_prompt "lou"
wait_for_game
play_a_little
kill -TERM "$app_pid"
wait_exit 2
expect_end "SIGTERM in play" 143

start_openbox

start_app "$app"
answer_prompt "kim"
answer_prompt "lou"
wait_for_game
play_a_little
click_on cmdquit # with a tile awaiting an answer
wait_exit 2
expect_end "Quit under openbox" 0

start_app "$app"
answer_prompt "kim"
answer_prompt "lou"
wait_for_game
play_a_little
xdotool windowfocus --sync "$game"
xdotool key --clearmodifiers alt+F4 # openbox closes the focused window
wait_exit 2
expect_end "closed by openbox" 0
