#!/usr/bin/env bash
# The Windows program as a host meets it: installed by its installer into a fresh Wine prefix,
# started on Xvfb under openbox with Qt's windows platform, both prompts answered by typing, a
# round played with real pointer clicks and checked on screenshots, then Quit, and closing the
# window from the window manager. Usage: window.sh INSTALLER XWDTOOL PLACES
set -euo pipefail
installer=$1 xwdtool=$2 places=$3
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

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

expect_first_look
answer_ink=$(ink cmdblueanswer)

click_on cmdletter7
expect_face cmdletter7 red
step_message "selecting tile 7"
answer_ink=$(changed_ink cmdblueanswer "$answer_ink" "when the answers were enabled")
click_on cmdblueanswer
expect_face cmdletter7 blue
step_message "the BLUE answer"
changed_ink cmdblueanswer "$answer_ink" "when the answers were disabled again" >/dev/null

click_on cmdletter7 # a misclick on the credited tile: it is asked again...
expect_face cmdletter7 red
click_on cmdletter15 # ...and the host's next click gives it back its team's colour
expect_face cmdletter7 blue
expect_face cmdletter15 red
click_on cmdwhiteanswer
expect_face cmdletter15 white
step_message "the WHITE answer"

shot
score_ink=$(ink lblbluescore)
white_ink=$(ink lblwhitescore)
click_on cmdblueplus
changed_ink lblbluescore "$score_ink" "on +" >/dev/null
[ "$(ink lblwhitescore)" = "$white_ink" ] || fail "the WHITE score changed"

click_on cmdnewgame
expect_face cmdletter7 yellow
expect_face cmdletter15 yellow
step_message "Reset Board"

click_on cmdquit
wait_exit 5
[ "$status" -eq 0 ] || fail "Quit ended the program with status $status: $(head -c 3000 "$work/out.log")"
echo "ok: a round played with Wine's windows on $DISPLAY, Quit with status 0"

start_game kim lou
click_on cmdletter7
expect_face cmdletter7 red
xdotool windowfocus --sync "$game"
xdotool key --clearmodifiers alt+F4 # openbox closes the focused window
wait_exit 5
[ "$status" -eq 0 ] || fail "closing from openbox ended the program with status $status: $(head -c 3000 "$work/out.log")"
echo "ok: closed by openbox with status 0"
