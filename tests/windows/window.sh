#!/usr/bin/env bash
# The Windows program as a host meets it: installed by its installer into a fresh Wine prefix,
# started on Xvfb under openbox with Qt's windows platform, both prompts answered by typing, a
# round played with real pointer clicks and checked on screenshots, then Quit, and closing the
# window from the window manager. Usage: window.sh INSTALLER XWDTOOL
# shellcheck disable=SC2086 # the points and boxes of lib.sh are split into their numbers on purpose
set -euo pipefail
installer=$1 xwdtool=$2
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

yellow=255,255,0 red=255,0,0 blue=0,0,255 white=255,255,255 panel=255,224,192 black=0,0,0

start_xvfb
start_openbox
new_prefix
install_silently "$installer"

# Starts the installed program and answers its prompts; sets game, gx, gy.
start_game() {
    start_wine "$installed\\kestrelix.exe"
    answer_prompt "$1"
    answer_prompt "$2"
    wait_for_game
}

# The first prompt cancelled (Escape is its Cancel), the second answered empty: both ask again.
start_wine "$installed\\kestrelix.exe"
answer_prompt ESCAPE
answer_prompt "pat smith"
answer_prompt ""
answer_prompt "sam"
wait_for_game
echo "game window $game at $gx,$gy"

expect "open tile 7" ${at[tile7_face]} "$yellow"
expect "top bar" ${at[top_bar]} "$blue"
expect "left bar" ${at[left_bar]} "$white"
expect "message background" ${at[message_face]} "$white"
expect "answer face" ${at[answer_face]} "$panel"
shot
message_ink=$(count $message_box "$black")
answer_ink=$(count $blue_answer_box "$black")
[ "$message_ink" -gt 0 ] || fail "the message line shows no text"
step_message() { # the message line must now show different text
    message_ink=$(changed_ink "the message line, after $1," $message_box "$message_ink")
    [ "$message_ink" -gt 0 ] || fail "the message line shows no text after $1"
}

click ${at[tile7]}
expect "selected tile 7" ${at[tile7_face]} "$red"
step_message "selecting tile 7"
answer_ink=$(changed_ink "the BLUE answer's caption, enabled," $blue_answer_box "$answer_ink")
click ${at[blue_answer]}
expect "blue tile 7" ${at[tile7_face]} "$blue"
step_message "the BLUE answer"
changed_ink "the BLUE answer's caption, disabled again," $blue_answer_box "$answer_ink" >/dev/null

click ${at[tile7]} # a misclick on the credited tile: it is asked again...
expect "tile 7 asked again" ${at[tile7_face]} "$red"
click ${at[tile15]} # ...and the host's next click gives it back its team's colour
expect "tile 7 back to BLUE" ${at[tile7_face]} "$blue"
expect "selected tile 15" ${at[tile15_face]} "$red"
click ${at[white_answer]}
expect "white tile 15" ${at[tile15_face]} "$white"
step_message "the WHITE answer"

shot
score_ink=$(count $blue_score_box "$black")
white_ink=$(count $white_score_box "$black")
click ${at[blue_plus]}
changed_ink "the BLUE score, on +," $blue_score_box "$score_ink" >/dev/null
[ "$(count $white_score_box "$black")" = "$white_ink" ] || fail "the WHITE score changed"

click ${at[reset_board]}
expect "tile 7 after Reset Board" ${at[tile7_face]} "$yellow"
expect "tile 15 after Reset Board" ${at[tile15_face]} "$yellow"
step_message "Reset Board"

click ${at[quit]}
wait_exit 5
[ "$status" -eq 0 ] || fail "Quit ended the program with status $status: $(head -c 3000 "$work/out.log")"
echo "ok: a round played with Wine's windows on $DISPLAY, Quit with status 0"

start_game kim lou
click ${at[tile7]}
expect "selected tile 7" ${at[tile7_face]} "$red"
xdotool windowfocus --sync "$game"
xdotool key --clearmodifiers alt+F4 # openbox closes the focused window
wait_exit 5
[ "$status" -eq 0 ] || fail "closing from openbox ended the program with status $status: $(head -c 3000 "$work/out.log")"
echo "ok: closed by openbox with status 0"
