# Helpers for driving the real program on a real X server (Xvfb), sourced by the display test
# and by scripts/screenshot. Needs: Xvfb, xdotool, xwininfo, xwd, and xwdtool (set $xwdtool).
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
    echo "FAIL: $*" >&2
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

# Waits for the 731 x 499 game window; sets game, gx, gy (its client area on the screen).
wait_for_game() {
    local id i
    for i in $(seq 200); do
        for id in $(kestrelix_windows); do
            if xwininfo -id "$id" | grep -q 'Width: 731' && xwininfo -id "$id" | grep -q 'Height: 499'; then
                game=$id
                gx=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
                gy=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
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

# pixel X Y: the colour "R,G,B" at a point of the game window's client area, from a new shot.
pixel() {
    shot
    "$xwdtool" pixel "$work/shot.xwd" $((gx + $1)) $((gy + $2))
}

# count X Y W H R,G,B: pixels of that colour in a rectangle of the client area, in the last shot.
count() {
    "$xwdtool" count "$work/shot.xwd" $((gx + $1)) $((gy + $2)) "$3" "$4" "$5"
}

# expect WHAT X Y R,G,B: waits up to 5 s for the point to show the colour.
expect() {
    local what=$1 x=$2 y=$3 want=$4 got i
    for i in $(seq 100); do
        got=$(pixel "$x" "$y")
        [ "$got" = "$want" ] && return 0
        sleep 0.05
    done
    fail "$what at $x,$y is $got, expected $want"
}

# changed_ink WHAT X Y W H OLD: waits up to 5 s for the number of black pixels in a rectangle of
# the client area to differ from OLD, and prints the new number.
changed_ink() {
    local what=$1 old=$6 now i
    for i in $(seq 100); do
        shot
        now=$(count "$2" "$3" "$4" "$5" 0,0,0)
        [ "$now" != "$old" ] && { echo "$now"; return 0; }
        sleep 0.05
    done
    fail "$what did not change"
}

# click X Y: a real left click at a point of the client area.
click() {
    xdotool mousemove --sync $((gx + $1)) $((gy + $2)) click 1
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
