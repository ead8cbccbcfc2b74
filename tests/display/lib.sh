# Helpers for driving the real program on a real X server (Xvfb), sourced by the display tests,
# the package test, the benchmark and scripts/screenshot. Needs: Xvfb, xdotool, xwininfo, xwd,
# xwdtool (set $xwdtool), and to click and probe the game window's controls by name, places (set
# $places). No caller writes a coordinate: every point comes from the controls' places.
# shellcheck shell=bash

work=$(mktemp -d)
unset QT_QPA_PLATFORM WAYLAND_DISPLAY # the real X server, whatever the caller runs on
# In a sanitizer build, the X11 platform's system libraries keep memory until exit; their
# leak reports match the suppressions only with full stacks.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()

cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    # The line of the calling script that failed, outside these helpers.
    local i where=""
    for ((i = 1; i < ${#BASH_SOURCE[@]}; i++)); do
        if [ "${BASH_SOURCE[i]}" != "${BASH_SOURCE[0]}" ]; then
            where=" ($(basename "${BASH_SOURCE[i]}") line ${BASH_LINENO[i - 1]})"
            break
        fi
    done
    echo "FAIL: $*$where" >&2
    [ -f "$work/shot.xwd" ] && [ -n "${KESTRELIX_KEEP_SHOT:-}" ] \
        && "$xwdtool" png "$work/shot.xwd" "$KESTRELIX_KEEP_SHOT"
    exit 1
}

# Starts Xvfb on a free display number and exports DISPLAY; XVFB_ARGS adds options.
start_xvfb() {
    # 24-bit colour stored in 32 bits a pixel, as on a desktop; by default Xvfb packs it in 24.
    Xvfb -displayfd 3 -screen 0 1024x768x24+32 -noreset -nolisten tcp ${XVFB_ARGS:-} 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    local i
    for i in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# Visible top-level windows titled Kestrelix!, one id a line.
kestrelix_windows() {
    xdotool search --onlyvisible --name '^Kestrelix!$' 2>/dev/null || true
}

# wait_for_new_window KNOWN_IDS: waits for a visible Kestrelix! window not among KNOWN_IDS and
# prints its id.
wait_for_new_window() {
    local known=" $1 " id i
    for i in $(seq 200); do
        for id in $(kestrelix_windows); do
            case "$known" in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        sleep 0.05
    done
    fail "no new Kestrelix! window appeared: $(head -c 2000 "$work/out.log" 2>/dev/null)"
}

# answer_prompt TEXT: waits for the next prompt, types TEXT into it and presses Return
# (TEXT may be empty; the word ESCAPE presses Escape instead).
prompt_ids=""
answer_prompt() {
    local id
    id=$(wait_for_new_window "$prompt_ids")
    prompt_ids="$prompt_ids $id"
    xdotool windowfocus --sync "$id"
    if [ "$1" = ESCAPE ]; then
        xdotool key --clearmodifiers Escape
    else
        [ -n "$1" ] && xdotool type --delay 5 "$1"
        xdotool key --clearmodifiers Return
    fi
}

# The places of the game window (as Form1), its controls and the bars around the board, by
# name: where they lie in the window's client area, as the real window made off screen says.
declare -gA places_of=()
read_places() {
    [ ${#places_of[@]} -gt 0 ] && return 0
    local name x y w h
    "$places" >"$work/places" 2>"$work/places.log" || fail "places: $(cat "$work/places.log")"
    while read -r name x y w h; do places_of[$name]="$x $y $w $h"; done <"$work/places"
    [ -n "${places_of[Form1]:-}" ] || fail "places printed no Form1: $(cat "$work/places")"
}

# place NAME: sets px, py, pw, ph to the place of the control or bar NAME in the client area.
place() {
    read_places
    [ -n "${places_of[$1]:-}" ] || fail "the window has no control or bar named '$1'"
    read -r px py pw ph <<<"${places_of[$1]}"
}

# bounds NAME...: sets px, py, pw, ph to the smallest rectangle holding the places NAME...
bounds() {
    local left top right bottom
    place "$1"
    left=$px top=$py right=$((px + pw)) bottom=$((py + ph))
    shift
    for name; do
        place "$name"
        ((px < left)) && left=$px
        ((py < top)) && top=$py
        ((px + pw > right)) && right=$((px + pw))
        ((py + ph > bottom)) && bottom=$((py + ph))
    done
    px=$left py=$top pw=$((right - left)) ph=$((bottom - top))
}

# The colours the tests expect, by name.
declare -gA colour=([yellow]="255,255,0" [red]="255,0,0" [blue]="0,0,255" [white]="255,255,255"
    [panel]="255,224,192" [black]="0,0,0")

# Waits for the game window, told from the prompts by its size; sets game, gx, gy (its client
# area on the screen).
wait_for_game() {
    local id i info
    place Form1
    for i in $(seq 200); do
        for id in $(kestrelix_windows); do
            info=$(xwininfo -id "$id")
            if grep -qx "  Width: $pw" <<<"$info" && grep -qx "  Height: $ph" <<<"$info"; then
                game=$id
                gx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
                gy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
                return 0
            fi
        done
        sleep 0.05
    done
    fail "the game window did not appear"
}

shot() {
    xwd -root -silent >"$work/shot.xwd"
}

# expect_at WHAT X Y COLOUR: waits up to 5 s for a point of the client area to show the colour
# named COLOUR, in a new shot.
expect_at() {
    local what=$1 x=$2 y=$3 want=${colour[$4]:-} got i
    [ -n "$want" ] || fail "no colour named '$4'"
    for i in $(seq 100); do
        shot
        got=$("$xwdtool" pixel "$work/shot.xwd" $((gx + x)) $((gy + y)))
        [ "$got" = "$want" ] && return 0
        sleep 0.05
    done
    fail "$what at $x,$y is $got, expected $4 ($want)"
}

# expect_face NAME COLOUR: a button's face shows COLOUR, 5 pixels in from its top-left corner:
# inside the bevel and the focus line, clear of the caption.
expect_face() {
    place "$1"
    expect_at "the face of $1" $((px + 5)) $((py + 5)) "$2"
}

# expect_inside NAME COLOUR: a label's background shows COLOUR, just inside its one-pixel box
# at the top-left corner, clear of the text.
expect_inside() {
    place "$1"
    expect_at "the inside of $1" $((px + 2)) $((py + 2)) "$2"
}

# expect_middle NAME COLOUR: the middle of a bar shows COLOUR.
expect_middle() {
    place "$1"
    expect_at "the middle of $1" $((px + pw / 2)) $((py + ph / 2)) "$2"
}

# expect_left_edge NAME COLOUR: the left edge of a bar shows COLOUR, half way down.
expect_left_edge() {
    place "$1"
    expect_at "the left edge of $1" "$px" $((py + ph / 2)) "$2"
}

# ink NAME: the black pixels inside a label's one-pixel box, in the last shot.
ink() {
    place "$1"
    "$xwdtool" count "$work/shot.xwd" $((gx + px + 1)) $((gy + py + 1)) $((pw - 2)) $((ph - 2)) \
        "${colour[black]}"
}

# changed_ink NAME OLD WHEN: waits up to 5 s for ink NAME to differ from OLD, and prints the new
# number; WHEN says what should have changed it.
changed_ink() {
    local now i
    for i in $(seq 100); do
        shot
        now=$(ink "$1")
        [ "$now" != "$2" ] && { echo "$now"; return 0; }
        sleep 0.05
    done
    fail "the text of $1 did not change $3"
}

# Waits up to 5 s for the game window to have the keyboard focus, as it takes it by itself.
expect_active() {
    local i
    for i in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$game" ] && return 0
        sleep 0.05
    done
    fail "the game window never became active"
}

# The game window as it first shows: an open tile, the bars along the top and the left of the
# board with its outline, the message line's white and an answer button's face. Sets
# message_ink to the ink of the message line, which must show text.
expect_first_look() {
    expect_face cmdletter7 yellow
    expect_middle Shape6 blue # the bar along the top of the board
    expect_middle Shape1 white # the bar along its left
    expect_left_edge Shape1 black # the board's outline
    expect_inside lblmessage white
    expect_face cmdwhiteanswer panel
    shot
    message_ink=$(ink lblmessage)
    [ "$message_ink" -gt 0 ] || fail "the message line shows no text"
}

# step_message WHEN: the message line must now show other text than message_ink, and some.
step_message() {
    message_ink=$(changed_ink lblmessage "$message_ink" "after $1")
    [ "$message_ink" -gt 0 ] || fail "the message line shows no text after $1"
}

# Answers both prompts, waits for the game window with an open tile, then clicks Quit and
# waits up to 5 s for the end; sets status.
answer_and_quit() {
    answer_prompt "kim"
    answer_prompt "lou"
    wait_for_game
    expect_face cmdletter7 yellow
    click_on cmdquit
    wait_exit 5
}

# click_on NAME: a real left click in the middle of a control.
click_on() {
    place "$1"
    xdotool mousemove --sync $((gx + px + pw / 2)) $((gy + py + ph / 2)) click 1
}

# Moves the pointer off the game window, past its bottom-right corner.
pointer_away() {
    place Form1
    xdotool mousemove --sync $((gx + pw + 10)) $((gy + ph + 10))
}

# Starts the program in a folder of its own (so a core file would show), output to out.log;
# sets app_pid.
start_app() {
    local exe
    exe=$(readlink -f "$1")
    mkdir -p "$work/cwd"
    (cd "$work/cwd" && ulimit -c unlimited && exec "$exe") >"$work/out.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    prompt_ids=""
}

# wait_exit SECONDS: waits for the program to end and sets status; fails if it does not.
wait_exit() {
    local i
    for i in $(seq $(($1 * 20))); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program was still running after $1 s"
    status=0
    wait "$app_pid" || status=$?
}

# Starts openbox on the display and waits until it manages windows.
start_openbox() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    local i
    for i in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}
