# Helpers for driving the real program natively on Wayland, under a headless sway, sourced after
# lib.sh. Needs: sway, swaymsg, wtype, grim, python3; setpriv when run as root.
# shellcheck shell=bash

app_id=org.kestrelix.Kestrelix

# Starts sway headless with one 1280 x 800 output and no XWayland, and exports WAYLAND_DISPLAY
# (the socket's full path) and SWAYSOCK for the clients. sway refuses to run as root, so root
# runs it as nobody, in a runtime folder of its own.
start_sway() {
    local run=$work/sway as=() i
    chmod 711 "$work" # nobody passes through to its own folder, and sees nothing else
    mkdir -m 700 "$run"
    cat >"$run/config" <<'EOF'
xwayland disable
output HEADLESS-1 resolution 1280x800 position 0 0
EOF
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody:nogroup "$run"
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    env -i PATH=/usr/bin:/bin HOME="$run" XDG_RUNTIME_DIR="$run" WLR_BACKENDS=headless \
        WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 "${as[@]}" sway -c "$run/config" \
        >"$work/sway.log" 2>&1 &
    pids+=($!)
    for i in $(seq 200); do
        WAYLAND_DISPLAY=$(find "$run" -maxdepth 1 -type s -name 'wayland-[0-9]' | head -n1)
        SWAYSOCK=$(find "$run" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n1)
        [ -n "$WAYLAND_DISPLAY" ] && [ -n "$SWAYSOCK" ] \
            && SWAYSOCK=$SWAYSOCK swaymsg -t get_version >/dev/null 2>&1 && break
        sleep 0.05
    done
    [ -n "$SWAYSOCK" ] || fail "sway did not start: $(tail -n 20 "$work/sway.log")"
    export WAYLAND_DISPLAY SWAYSOCK
    unset DISPLAY # natively: the program can reach no X server, and sway runs no XWayland
}

# The program's windows in sway's tree, one a line: "ID X Y WIDTH HEIGHT", the client area on
# the output.
sway_windows() {
    swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == sys.argv[1]:
        r, w = node["rect"], node["window_rect"]
        print(node["id"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$app_id" || true
}

# wait_for_sway_window KNOWN_IDS: waits for a window not among KNOWN_IDS; sets window, wx, wy,
# ww, wh.
wait_for_sway_window() {
    local known=" $1 " id x y w h i
    for i in $(seq 200); do
        while read -r id x y w h; do
            case "$known" in *" $id "*) ;; *) window=$id wx=$x wy=$y ww=$w wh=$h; return 0 ;; esac
        done < <(sway_windows)
        sleep 0.05
    done
    fail "no new window appeared: $(head -c 2000 "$work/out.log" 2>/dev/null)"
}

# type_keys WTYPE_ARGS...: types into the focused window. The seat gains its keyboard only when
# wtype starts, and the first key would be lost without the pause.
type_keys() {
    wtype -s 300 "$@" || fail "wtype $*"
}

# sway_prompt TEXT|ESCAPE|CANCEL: waits for the next prompt and answers it. TEXT is typed and
# confirmed with Return; ESCAPE presses Escape; CANCEL types a letter, then presses the Cancel
# button from the keyboard.
sway_prompts=""
sway_prompt() {
    wait_for_sway_window "$sway_prompts"
    sway_prompts="$sway_prompts $window"
    place Form1
    [ "$ww" != "$pw" ] || [ "$wh" != "$ph" ] \
        || fail "the game window came where a prompt was due, before the answer '$1'"
    case "$1" in
    ESCAPE) type_keys -k Escape ;;
    CANCEL) type_keys x -k Tab -k Tab -k space ;;
    *) type_keys "$1" -k Return ;;
    esac
}

# Waits for the game window, told from the prompts by its size; sets game, gx, gy as
# wait_for_game does on X11.
wait_for_sway_game() {
    local id x y w h i
    place Form1
    for i in $(seq 200); do
        while read -r id x y w h; do
            [ "$w" = "$pw" ] && [ "$h" = "$ph" ] && { game=$id gx=$x gy=$y; return 0; }
        done < <(sway_windows)
        sleep 0.05
    done
    fail "the game window did not appear: $(head -c 2000 "$work/out.log" 2>/dev/null)"
}

# The game window's client area, from the output, to FILE (PNG). sway may still move a window
# just after it appears, so its place is read again first.
sway_shot() {
    local id x y w h
    while read -r id x y w h; do
        [ "$id" = "$game" ] && gx=$x gy=$y
    done < <(sway_windows)
    place Form1
    grim -g "$gx,$gy ${pw}x$ph" "$1" || fail "grim could not take a picture"
}
