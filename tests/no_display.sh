#!/bin/sh
# With no display to open, the program says so in one line and fails; it does not abort.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1 </dev/null)
status=$?
lines=$(printf '%s\n' "$out" | grep -c .)
if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
    echo "expected an ordinary failure status, got $status"; exit 1
fi
if [ "$lines" -ne 1 ] || ! printf '%s' "$out" | grep -q 'graphical display'; then
    printf 'expected one line about the display, got:\n%s\n' "$out"; exit 1
fi
echo "ok: $out (status $status)"
