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
for i in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$game" ] && break
    sleep 0.05
done
[ "$(xdotool getwindowfocus)" = "$game" ] || fail "the game window never became active"

expect_face cmdletter7 yellow
expect_middle Shape6 blue # the bar along the top of the board
expect_middle Shape1 white # the bar along its left
expect_left_edge Shape1 black # the board's outline
expect_inside lblmessage white
expect_face cmdwhiteanswer panel
shot
message_ink=$(ink lblmessage)
[ "$message_ink" -gt 0 ] || fail "the message line shows no text"

step_message() { # the message line must now show different text
    message_ink=$(changed_ink lblmessage "$message_ink" "after $1")
    [ "$message_ink" -gt 0 ] || fail "the message line shows no text after $1"
}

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
