#!/usr/bin/env bash
# A round played on a real X server, with no window manager: the real prompts answered by
# typing, then real pointer clicks and key presses on the game window, each step checked on a
# screenshot. Usage: session.sh KESTRELIX XWDTOOL
set -euo pipefail
app=$1 xwdtool=$2
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

yellow=255,255,0 red=255,0,0 blue=0,0,255 white=255,255,255 panel=255,224,192 black=0,0,0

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

expect "open tile 7" 405 173 "$yellow"
expect "top bar" 500 20 "$blue"
expect "left bar" 300 200 "$white"
expect "outline" 272 200 "$black"
expect "message background" 10 442 "$white"
expect "answer face" 192 123 "$panel"
message_ink=$(count 9 441 711 47 "$black")
[ "$message_ink" -gt 0 ] || fail "the message line shows no text"

step_message() { # the message line must now show different text
    message_ink=$(changed_ink "the message line, after $1," 9 441 711 47 "$message_ink")
    [ "$message_ink" -gt 0 ] || fail "the message line shows no text after $1"
}

click 432 200 # tile 7
expect "selected tile 7" 405 173 "$red"
expect "answer face, enabled" 192 123 "$panel"
step_message "selecting tile 7"

click 560 72 # tile 15: tile 7 goes back to yellow
expect "selected tile 15" 533 45 "$red"
expect "undone tile 7" 405 173 "$yellow"
click 432 200
expect "selected tile 7 again" 405 173 "$red"
expect "undone tile 15" 533 45 "$yellow"

click 192 188 # BLUE answer
expect "blue tile 7" 405 173 "$blue"
step_message "the BLUE answer"

click 192 140 # WHITE answer, disabled now: nothing happens
sleep 0.3
expect "blue tile 7 after a disabled click" 405 173 "$blue"

click 560 72 # tile 15, then WHITE answer
expect "selected tile 15" 533 45 "$red"
click 192 140
expect "white tile 15" 533 45 "$white"
step_message "the WHITE answer"

shot
score_ink=$(count 153 273 87 71 "$black")
click 220 368 # BLUE "+"
one_ink=$(changed_ink "the BLUE score, on +," 153 273 87 71 "$score_ink")
xdotool key --clearmodifiers space # the focused BLUE "+" again, from the keyboard
changed_ink "the BLUE score, on Space at +," 153 273 87 71 "$one_ink" >/dev/null
[ "$(count 25 273 87 71 "$black")" = "$score_ink" ] || fail "WHITE score changed"
expect "blue tile 7 after scoring" 405 173 "$blue"

click 80 140 # Reset Board
expect "tile 7 after reset" 405 173 "$yellow"
expect "tile 15 after reset" 533 45 "$yellow"
shot
[ "$(count 153 273 87 71 "$black")" != "$score_ink" ] || fail "Reset Board touched the score"

click 80 188 # Quit
wait_exit 2
[ "$status" -eq 0 ] || fail "Quit ended the program with status $status: $(head -c 3000 "$work/out.log")"
[ ! -s "$work/out.log" ] || fail "the program printed: $(cat "$work/out.log")"
echo "ok: a round played on $DISPLAY, Quit with status 0"
