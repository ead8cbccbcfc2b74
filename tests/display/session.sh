#!/usr/bin/env bash
# A round played on a real X server, with no window manager: the real prompts answered by
# typing, then real pointer clicks and key presses on the game window, each step checked on a
# screenshot. Usage: session.sh KESTRELIX XWDTOOL PLACES
set -euo pipefail
app=$1 xwdtool=$2 places=$3
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_xvfb
start_app "$app"

# Escape at the first prompt asks again; an empty answer at the second asks again.
answer_prompt ESCAPE
answer_prompt "pat smith"
answer_prompt ""
answer_prompt "sam"
wait_for_game
echo "game window $game at $gx,$gy"

# Nothing clicked: the window took the focus by itself.
expect_active

expect_first_look

click_on cmdletter7
expect_face cmdletter7 red
expect_face cmdwhiteanswer panel # enabled now
step_message "selecting tile 7"

click_on cmdletter15 # tile 7 goes back to yellow
expect_face cmdletter15 red
expect_face cmdletter7 yellow
click_on cmdletter7
expect_face cmdletter7 red
expect_face cmdletter15 yellow

click_on cmdblueanswer
expect_face cmdletter7 blue
step_message "the BLUE answer"

click_on cmdwhiteanswer # disabled now: nothing happens
sleep 0.3
expect_face cmdletter7 blue

click_on cmdletter15
expect_face cmdletter15 red
click_on cmdwhiteanswer
expect_face cmdletter15 white
step_message "the WHITE answer"

shot
score_ink=$(ink lblbluescore)
click_on cmdblueplus
one_ink=$(changed_ink lblbluescore "$score_ink" "on +")
xdotool key --clearmodifiers space # the focused BLUE "+" again, from the keyboard
changed_ink lblbluescore "$one_ink" "on Space at +" >/dev/null
[ "$(ink lblwhitescore)" = "$score_ink" ] || fail "WHITE score changed"
expect_face cmdletter7 blue

click_on cmdnewgame
expect_face cmdletter7 yellow
expect_face cmdletter15 yellow
shot
[ "$(ink lblbluescore)" != "$score_ink" ] || fail "Reset Board touched the score"

click_on cmdquit
wait_exit 2
[ "$status" -eq 0 ] || fail "Quit ended the program with status $status: $(head -c 3000 "$work/out.log")"
[ ! -s "$work/out.log" ] || fail "the program printed: $(cat "$work/out.log")"
echo "ok: a round played on $DISPLAY, Quit with status 0"
