#!/usr/bin/env bash
# The real program natively on Wayland, under a headless sway: both prompts answered by typing
# (Escape and Cancel ask again), a round played with the keyboard alone, the picture compared
# with the same round on X11, and the window closed by the compositor.
# Usage: wayland.sh KESTRELIX XWDTOOL PLACES
set -euo pipefail
app=$1 xwdtool=$2 places=$3
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
source "$here/sway.sh"

# repeat N KEY: KEY N times, one a line.
repeat() {
    local i
    for i in $(seq "$1"); do echo "$2"; done
}

# The round, in xdotool's key names, from the focus on tile 0 at start: Space on tile 7, Tab to
# BLUE "+" and Space, back to the BLUE answer and Space. The credit moves the focus, and where
# to is not this test's concern, so no key follows it.
round=($(repeat 7 Tab) space $(repeat 25 Tab) space $(repeat 6 shift+Tab) space)

# The same keys as wtype's arguments.
wtype_keys() {
    local key
    for key; do
        case $key in
        shift+*) printf '%s\n' -M shift -k "${key#shift+}" -m shift ;;
        *) printf '%s\n' -k "$key" ;;
        esac
    done
}

# On X11 first, for the picture to compare with.
start_xvfb
start_app "$app"
answer_prompt ESCAPE
answer_prompt "pat smith"
id=$(wait_for_new_window "$prompt_ids")
prompt_ids="$prompt_ids $id"
xdotool windowfocus --sync "$id"
xdotool type x
xdotool key --clearmodifiers Tab Tab space # Cancel, with a letter typed
answer_prompt "sam"
wait_for_game
xdotool windowfocus --sync "$game"
xdotool key --clearmodifiers "${round[@]}"
expect_face cmdletter7 blue
shot
[ "$(ink lblwhitescore)" != "$(ink lblbluescore)" ] \
    || fail "on X11, the BLUE score is drawn as the WHITE one: the BLUE + was not pressed"
# As on Wayland once wtype has ended and the seat has no keyboard: the window is inactive and
# shows no focus mark. The picture is taken once it stays the same.
xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ {print $4}')"
place Form1
whole=(0 0 "$pw" "$ph")
for i in $(seq 50); do
    sleep 0.1
    shot
    "$xwdtool" png "$work/shot.xwd" "$work/x11.png" "$gx" "$gy" "$pw" "$ph"
    [ -f "$work/x11.before.png" ] \
        && [ "$("$xwdtool" diff "$work/x11.png" "$work/x11.before.png" "${whole[@]}")" = 0 ] && break
    mv "$work/x11.png" "$work/x11.before.png"
done
[ -f "$work/x11.png" ] || fail "the window on X11 did not settle"
kill -TERM "$app_pid"
wait_exit 2
unset DISPLAY

# Natively: sway runs no XWayland, and DISPLAY is gone.
start_sway
start_app "$app"
sway_prompt ESCAPE
sway_prompt "pat smith"
sway_prompt CANCEL
sway_prompt "sam"
wait_for_sway_game
echo "game window $game at $gx,$gy on $WAYLAND_DISPLAY"
type_keys $(wtype_keys "${round[@]}")

# The same picture as on X11, region by region, once the window has painted it.
bounds Shape1 Shape2 Shape3 Shape6
regions=("the board" "$px" "$py" "$pw" "$ph")
bounds cmdwhiteanswer cmdblueanswer
regions+=("the answer buttons" "$px" "$py" "$pw" "$ph")
bounds lblmessage
regions+=("the message line" "$px" "$py" "$pw" "$ph")
bounds Frame2
regions+=("the scores" "$px" "$py" "$pw" "$ph" "the whole window" "${whole[@]}")
for i in $(seq 100); do
    sway_shot "$work/wayland.png"
    [ "$("$xwdtool" diff "$work/wayland.png" "$work/x11.png" "${whole[@]}")" = 0 ] && break
    sleep 0.05
done
differ=""
for ((i = 0; i < ${#regions[@]}; i += 5)); do
    d=$("$xwdtool" diff "$work/wayland.png" "$work/x11.png" "${regions[@]:i+1:4}")
    [ "$d" = 0 ] || differ="$differ; ${regions[i]} differ: $d"
done
if [ -n "$differ" ]; then
    [ -n "${KESTRELIX_KEEP_SHOT:-}" ] && cp "$work/wayland.png" "$KESTRELIX_KEEP_SHOT.wayland.png" \
        && cp "$work/x11.png" "$KESTRELIX_KEEP_SHOT.x11.png"
    fail "the picture on Wayland is not the one on X11${differ}"
fi

# Closed by the compositor, as from its title bar: the program ends at once, quietly.
swaymsg "[con_id=$game] kill" >/dev/null
wait_exit 3
[ "$status" -eq 0 ] || fail "closing the window ended the program with status $status: $(head -c 3000 "$work/out.log")"
[ ! -s "$work/out.log" ] || fail "the program printed: $(cat "$work/out.log")"
echo "ok: a round played natively on Wayland, the same picture as on X11, closed with status 0"
