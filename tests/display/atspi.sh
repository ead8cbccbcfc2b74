#!/usr/bin/env bash
# The window as a screen reader hears it: the real program on Xvfb, on a private D-Bus session
# with the AT-SPI bus, its buttons listed over AT-SPI with their names, states and enabled flags,
# before and after a real click. Usage: atspi.sh KESTRELIX XWDTOOL PLACES
set -euo pipefail
if [ -z "${KESTRELIX_PRIVATE_BUS:-}" ]; then
    exec env KESTRELIX_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
fi
app=$1 xwdtool=$2 places=$3
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_xvfb
start_app "$app"
answer_prompt "kim & co"
answer_prompt "lou"
wait_for_game
expect_face cmdletter7 yellow

# expect_buttons WHAT LINE...: the buttons now listed over AT-SPI contain every LINE. Debian's
# python3-pyatspi serves the system Python, whatever python3 comes first on PATH.
expect_buttons() {
    local what=$1 line i
    shift
    for i in $(seq 50); do
        /usr/bin/python3 "$here/atspi_buttons.py" >"$work/buttons" 2>"$work/atspi.log" || true
        local missing=""
        for line in "$@"; do grep -qxF -- "$line" "$work/buttons" || missing="$line"; done
        [ -z "$missing" ] && return 0
        sleep 0.1
    done
    fail "$what: no button '$missing' over AT-SPI; listed: $(cat "$work/buttons" "$work/atspi.log")"
}

expect_buttons "at start" \
    "N|open|enabled" "Z|open|enabled" "L|open|enabled" \
    "White Answer (Kim & co)||disabled" "Blue Answer (Lou)||disabled" \
    "Reset Board||enabled" "Quit||enabled" "Reset Scores||enabled" \
    "+|Adds one to the WHITE team's score|enabled" "-|Takes one from the BLUE team's score|enabled"
[ "$(wc -l <"$work/buttons")" -eq 34 ] || fail "expected 34 buttons over AT-SPI: $(cat "$work/buttons")"

click_on cmdletter7
expect_buttons "after selecting Z" \
    "Z|selected|enabled" "White Answer (Kim & co)||enabled" "Blue Answer (Lou)||enabled"

click_on cmdblueanswer
expect_buttons "after crediting Z to BLUE" \
    "Z|BLUE|enabled" "White Answer (Kim & co)||disabled"
echo "AT-SPI lists $(wc -l <"$work/buttons") buttons with their names and states"
