#!/usr/bin/env bash
# Each way the program can fail to start names its cause in a line or two and ends with status 1.
# Usage: startup_failures.sh KESTRELIX QT_PLUGIN_DIR BROKEN_PLUGIN_DIR
set -euo pipefail
app=$(readlink -f "$1") qt_plugins=$2 broken=$3
source "$(dirname "${BASH_SOURCE[0]}")/display/lib.sh"

# The program as installed without qt6-wayland: a copy whose qt.conf points Qt at a plugin
# folder holding every platform plugin but Wayland's.
mkdir -p "$work/bin" "$work/plugins/platforms"
cp "$app" "$work/bin/"
printf '[Paths]\nPlugins=%s\n' "$work/plugins" >"$work/bin/qt.conf"
for plugin in "$qt_plugins"/platforms/*.so; do
    case $plugin in *wayland*) ;; *) ln -s "$plugin" "$work/plugins/platforms/" ;; esac
done
no_wayland=$work/bin/$(basename "$app")

nobody=8917 # an X display number with no server
while [ -e "/tmp/.X11-unix/X$nobody" ]; do nobody=$((nobody + 1)); done

failures=0
# expect NAME PROGRAM 'VARIABLE=VALUE ...' LINE... : run in an environment with no display and
# no platform chosen but for the variables given, PROGRAM prints exactly the LINEs (extended
# regular expressions) and ends with status 1.
expect() {
    local name=$1 program=$2 variables=$3 out status=0 i=0 line
    shift 3
    # shellcheck disable=SC2086 # the variables are words
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH $variables "$program" 2>&1 </dev/null) \
        || status=$?
    local problem=""
    [ "$status" -eq 1 ] || problem="status $status, expected 1"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq $# ] || problem="${problem:+$problem; }expected $# lines"
    while read -r line; do
        i=$((i + 1))
        [ $i -le $# ] && printf '%s\n' "$line" | grep -qxE -- "${!i}" \
            || problem="${problem:+$problem; }line $i does not match"
    done <<<"$out"
    if [ -n "$problem" ]; then
        printf 'FAIL: %s: %s; it printed:\n%s\n' "$name" "$problem" "$out"
        failures=$((failures + 1))
    else
        printf 'ok: %s:\n%s\n' "$name" "$out"
    fi
}

# Pieces of the expected lines.
tried='kestrelix: cannot open a graphical display: tried' none='; none could be opened'
asks='kestrelix: QT_QPA_PLATFORM asks for the platform' no_plugin='but Qt has no plugin for it'
not_wayland='\(available: ([a-vx-z][a-z-]*, )*xcb\)' # every plugin but those named wayland*
package="Debian's package qt6-wayland provides it"

expect "no display at all" "$app" "" \
    "$tried WAYLAND_DISPLAY \(not set\) and DISPLAY \(not set\)$none"
expect "DISPLAY pointing at no server" "$app" "DISPLAY=:$nobody" \
    "$tried WAYLAND_DISPLAY \(not set\) and DISPLAY \(\":$nobody\"\)$none"
expect "WAYLAND_DISPLAY pointing at no compositor" "$app" "WAYLAND_DISPLAY=$work/none" \
    "$tried WAYLAND_DISPLAY \(\"$work/none\"\) and DISPLAY \(not set\)$none"
expect "QT_QPA_PLATFORM=wayland, no Wayland plugin" "$no_wayland" "QT_QPA_PLATFORM=wayland" \
    "$asks \"wayland\", $no_plugin $not_wayland; $package"
expect "a Wayland session without the Wayland plugin, DISPLAY at no server" "$no_wayland" \
    "WAYLAND_DISPLAY=wayland-0 DISPLAY=:$nobody" \
    "kestrelix: the platform \"wayland\" was tried, $no_plugin $not_wayland; $package" \
    "$tried DISPLAY \(\":$nobody\"\)$none"
expect "QT_QPA_PLATFORM=nosuch" "$app" "QT_QPA_PLATFORM=nosuch" \
    "$asks \"nosuch\", $no_plugin \(available: ([a-z-]+, )*wayland(, [a-z-]+)*\)"
expect "a plugin that is found but cannot start" "$app" \
    "QT_QPA_PLATFORM=broken QT_QPA_PLATFORM_PLUGIN_PATH=$broken" \
    "kestrelix: Could not load the Qt platform plugin \"broken\" in \"$broken\" even though it was found\."
[ "$failures" -eq 0 ] || fail "$failures of the start-up failures above are reported wrongly"
