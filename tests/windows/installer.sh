#!/usr/bin/env bash
# The Windows installer as an administrator uses it, in a fresh Wine prefix: its size, a silent
# install, then the installed files, the program's resources, the Start-menu shortcut and the
# uninstall entry checked;
# the program started from the shortcut, loading exactly the DLLs it ships; a silent uninstall
# that leaves no file and no registry key behind.
# Usage: installer.sh INSTALLER ZIP VERSION XWDTOOL PLACES
set -euo pipefail
installer=$1 zip=$2 version=$3 xwdtool=$4 places=$5
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# size_check WHAT BYTES LIMIT_MB
size_check() {
    echo "$1: $2 bytes ($(awk -v b="$2" 'BEGIN {printf "%.1f", b / 1e6}') MB; target under $3 MB)"
    [ "$2" -lt $(($3 * 1000000)) ] || fail "$1 is over $3 MB"
}
size_check "the installer" "$(stat -c %s "$installer")" 9

start_xvfb
start_openbox
new_prefix
drive_c=$(unix_path 'C:\')
files_before() { (cd "$drive_c" && find . | sort) ; }
files_before >"$work/before"

install_silently "$installer"
folder=$(unix_path "$installed")
size_check "the installed folder" "$(du -sb "$folder" | cut -f1)" 25

# The installed files are the zip's, and the uninstaller.
(cd "$folder" && find . -type f | sed 's|^\./||' | sort) >"$work/installed"
{ unzip -Z1 "$zip" | grep -v '/$' | sed 's|^Kestrelix/||'; echo uninstall.exe; } | sort >"$work/zipped"
diff "$work/zipped" "$work/installed" >"$work/diff" || fail "installed files differ from the zip's: $(cat "$work/diff")"
for file in LICENSE.txt licenses/Qt/LGPL-3.0-only.txt licenses/Qt/SOURCE.txt licenses/Qt/THIRD-PARTY.txt \
    licenses/MinGW/gcc-runtime-library-exception.txt licenses/MinGW/mingw-w64-and-winpthreads.txt; do
    [ -s "$folder/$file" ] || fail "the install has no $file"
done
echo "ok: $(wc -l <"$work/installed") files installed, as in the zip"

# The program: a GUI program (no console window), with its version resource and its icon.
exe=$folder/kestrelix.exe
x86_64-w64-mingw32-objdump -p "$exe" >"$work/headers"
grep -q '^Subsystem.*(Windows GUI)' "$work/headers" || fail "kestrelix.exe is not a GUI program"
strings -el "$exe" >"$work/strings"
for pair in "ProductName=Kestrelix" "ProductVersion=$version" "FileVersion=$version" \
    "CompanyName=The Kestrelix developers"; do
    grep -A1 -x "${pair%%=*}" "$work/strings" | grep -qxF "${pair#*=}" \
        || fail "kestrelix.exe's version resource lacks ${pair%%=*} ${pair#*=}"
done
grep -A1 -x LegalCopyright "$work/strings" | grep -q 'MIT' || fail "kestrelix.exe's copyright names no MIT licence"
wrestool -x -t14 "$exe" >"$work/icon.ico" 2>/dev/null || fail "kestrelix.exe has no icon"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 20 24 32 40 48 64 128 256 " ] || fail "kestrelix.exe's icon has the sizes $sizes"
echo "ok: a GUI program, version $version, icon of ${sizes% } pixels"

link=$(unix_path "$shortcut")
[ -f "$link" ] || fail "no Start-menu shortcut at $shortcut"
strings -el "$link" | grep -qiF "$installed\\kestrelix.exe" || fail "the shortcut does not start $installed\\kestrelix.exe"

# expect_value NAME VALUE: the uninstall entry's value.
expect_value() {
    local got
    got=$(reg_value "$1")
    [ "$got" = "$2" ] || fail "uninstall entry: $1 is '$got', expected '$2'"
}
expect_value DisplayName Kestrelix
expect_value DisplayVersion "$version"
expect_value Publisher "The Kestrelix developers"
expect_value DisplayIcon "$installed\\kestrelix.exe,0"
expect_value UninstallString "\"$installed\\uninstall.exe\""
expect_value QuietUninstallString "\"$installed\\uninstall.exe\" /S"
echo "ok: shortcut and uninstall entry"

# Started from the shortcut, as from the Start menu, with Wine noting every DLL it loads.
WINEDEBUG=+loaddll start_wine start /wait "$shortcut"
answer_and_quit
[ "$status" -eq 0 ] || fail "the program from the shortcut ended with status $status"
# Wine writes each path with doubled backslashes.
loaded=$(grep -o 'Loaded L"[^"]*"' "$work/out.log" | sed 's/^Loaded L"//; s/"$//; s/\\\\/\\/g' | sort -u)
ours=$(grep -iF "$installed\\" <<<"$loaded" | grep -i '\.dll$' | sed "s|^.*Kestrelix\\\\||I; s|\\\\|/|g" | sort -f)
shipped=$(cd "$folder" && find . -iname '*.dll' | sed 's|^\./||' | sort -f)
[ "$ours" = "$shipped" ] || fail "loaded DLLs of the install: $(tr '\n' ' ' <<<"$ours"); shipped: $(tr '\n' ' ' <<<"$shipped")"
others=$(grep -viF "$installed\\" <<<"$loaded" | grep -viE '^C:\\windows\\' || true)
[ -z "$others" ] || fail "DLLs loaded from outside Windows and the install: $others"
echo "ok: the program loads exactly the $(wc -w <<<"$shipped") DLLs it ships"

# The uninstaller runs from a copy of itself in Temp, which goes at the next restart: so wait
# for the copy, then restart this Windows. Wine then deletes the copy but not its empty folder.
status=0
wine "$installed\\uninstall.exe" /S >"$work/uninstall.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the silent uninstall ended with status $status: $(cat "$work/uninstall.log")"
wineserver --wait
wineboot --restart >/dev/null 2>&1
wineserver --wait
files_before | grep -vE '^\./users/[^/]+/Temp/~nsu[0-9]*\.tmp$' | diff "$work/before" - >"$work/diff" \
    || fail "files left after the uninstall: $(cat "$work/diff")"
[ -z "$(reg_value DisplayName)" ] || fail "the uninstall entry is still there"
! grep -il kestrelix "$WINEPREFIX"/*.reg || fail "the registry still names Kestrelix: $(grep -i kestrelix "$WINEPREFIX"/*.reg)"
echo "ok: a silent uninstall left no file and no registry key"
