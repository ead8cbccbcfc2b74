# Helpers for the Windows program on Wine, on a real X server: display/lib.sh's, and a fresh Wine
# prefix with the installer's work in it. Needs wine, and what display/lib.sh needs.
# shellcheck shell=bash disable=SC2034 # its names are for the scripts that source it

source "$(dirname "${BASH_SOURCE[0]}")/../display/lib.sh"

export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No Mono or Gecko install dialogs, and no menu entries or file types of the test's Wine
# added to the desktop of whoever runs the suite.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEQT_QPA_PLATFORM

# Wine's Windows paths, and where they are on this side.
installed='C:\Program Files\Kestrelix'
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Kestrelix.lnk'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrelix'
unix_path() { winepath -u "$1" 2>/dev/null; }

# The prefix's processes end before the work folder goes.
wine_cleanup() {
    wineserver -k 2>/dev/null || true
    cleanup
}
trap wine_cleanup EXIT

# Makes the prefix: a new Windows, as a host's laptop would be before the install.
new_prefix() {
    wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -5 "$work/wineboot.log")"
    wineserver --wait
}

# install_silently INSTALLER: runs it with /S, as an administrator deploys it, and waits.
install_silently() {
    local status=0
    wine "$1" /S >"$work/install.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "the silent install ended with status $status: $(cat "$work/install.log")"
    [ -f "$(unix_path "$installed")/kestrelix.exe" ] || fail "the install put no kestrelix.exe in $installed"
}

# reg_value NAME: the value NAME of the uninstall key, as reg.exe prints it, or nothing.
reg_value() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' \
        | awk -v name="$1" '$1 == name {sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print}'
}

# start_wine WINDOWS_PATH [ARGUMENTS...]: as display/lib.sh's start_app, for a Windows program.
start_wine() {
    mkdir -p "$work/cwd"
    (cd "$work/cwd" && exec wine "$@") >"$work/out.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    prompt_ids=""
}
