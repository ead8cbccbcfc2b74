#!/usr/bin/env bash
# A round played from the keyboard alone on a real X server, as a host with a presenter remote
# plays it: Space, Return and the keypad's Enter on the focused button, Tab between buttons.
# After each answer the next Space must select the credited tile again, not reset the board.
# Usage: keyboard.sh KESTRELIX XWDTOOL PLACES
set -euo pipefail
app=$1 xwdtool=$2 places=$3
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_xvfb
start_app "$app"
answer_prompt "kim"
answer_prompt "lou"
wait_for_game
expect_active

keys() { xdotool key --clearmodifiers --delay 15 "$@"; }
# tabs N: N presses of Tab.
tabs() { local n; for n in $(seq "$1"); do keys Tab; done; }

# The focus starts on tile 0. Space selects it; from tile 0, the 25th Tab reaches White Answer.
keys space
expect_face cmdletter0 red
tabs 25
keys space
expect_face cmdletter0 white
# The credit gave the focus to tile 0: Space selects it again, and the board is not reset.
keys space
expect_face cmdletter0 red

# Return on the next tile: tile 0 goes back to WHITE. Its 25th Tab reaches Blue Answer, and the
# keypad's Enter credits tile 1 to BLUE.
tabs 1
keys Return
expect_face cmdletter1 red
expect_face cmdletter0 white
tabs 25
keys KP_Enter
expect_face cmdletter1 blue
keys space
expect_face cmdletter1 red
tabs 1
keys space
expect_face cmdletter2 red

# The board as the rules have it: tile 0 WHITE, tile 1 BLUE, tile 2 awaiting an answer, the
# others open.
expect_face cmdletter1 blue
for tile in $(seq 0 24); do
    case $tile in 0) want=white ;; 1) want=blue ;; 2) want=red ;; *) want=yellow ;; esac
    expect_face "cmdletter$tile" "$want"
done

# Quit from the keyboard: past the other tiles, both answers, Reset Board.
tabs 26
keys Return
wait_exit 2
[ "$status" -eq 0 ] || fail "Quit ended the program with status $status: $(head -c 3000 "$work/out.log")"
[ ! -s "$work/out.log" ] || fail "the program printed: $(cat "$work/out.log")"
echo "ok: a round played from the keyboard alone on $DISPLAY, Quit with status 0"
