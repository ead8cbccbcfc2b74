#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs a test program under Wine in the given prefix,
# made on first use, finding DLLs in the folders of DLL_PATH (Unix folders, colon-separated).
# Usage: wine.sh PREFIX DLL_PATH PROGRAM [ARGUMENTS...]
# With KESTRELIX_WINE_DISPLAY=1 it runs the program on Qt's windows platform instead, on an Xvfb
# of its own under openbox (Wine's windows get the keyboard focus only from a window manager),
# in a prefix of its own (two displays sharing a prefix lose typed keys), with the font file
# KESTRELIX_WINE_FONT, if set, in the prefix's Fonts folder.
#
# Wine hands a program no QT_* variable of the Unix environment, but does hand it WINEQT_* as
# QT_*: so CTest's settings go across renamed. Qt Test logs to the debugger unless told to use
# stderr, and Qt's offscreen platform on Windows finds fonts only in QT_QPA_FONTDIR.
set -euo pipefail
prefix=$1 dll_path=$2
shift 2

display=${KESTRELIX_WINE_DISPLAY:-}
if [ -n "$display" ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/../display/lib.sh" # unsets QT_QPA_PLATFORM
    start_xvfb
    start_openbox
    prefix=$work/prefix
fi

export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko install dialogs, and no menu entries of the test's Wine on the desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
case ${QT_QPA_PLATFORM:-} in
offscreen*) # also with its options
    unset DISPLAY WAYLAND_DISPLAY # no window of an offscreen test on the caller's desktop
    export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-Z:/usr/share/fonts/truetype/liberation}
    ;;
esac
export QT_FORCE_STDERR_LOGGING=1
WINEPATH=
IFS=: read -ra dirs <<<"$dll_path"
for dir in "${dirs[@]}"; do WINEPATH+="Z:${dir//\//\\};"; done
export WINEPATH
for name in $(compgen -e); do
    case $name in QT_*) export "WINE$name=${!name}" ;; esac
done

mkdir -p "$(dirname "$WINEPREFIX")"
flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || { wineboot --init && wineserver --wait; } >/dev/null 2>&1'
[ -n "$display" ] && [ -n "${KESTRELIX_WINE_FONT:-}" ] && cp "$KESTRELIX_WINE_FONT" "$WINEPREFIX/drive_c/windows/Fonts/"
if [ -z "$display" ]; then
    exec wine "$@"
fi
status=0
wine "$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
