#!/usr/bin/env bash
# The Debian package as a user gets it: built with CPack from this build, checked by lintian,
# installed with apt, and started under Xvfb from the installed desktop entry's command.
# Usage: package.sh BUILD_DIR XWDTOOL PLACES. Needs root, or sudo without a password: it cannot run
# otherwise (see cannot_run.sh).
set -euo pipefail
build_dir=$1 xwdtool=$2 places=$3
here=$(dirname "${BASH_SOURCE[0]}")

if [ "$(id -u)" -eq 0 ]; then
    as_root() { "$@"; }
elif sudo -n true 2>/dev/null; then
    as_root() { sudo -n "$@"; }
else
    exec "$here/cannot_run.sh" package "installing a package needs root, or sudo without a password" \
        "run the tests as root, or allow this user sudo without a password"
fi
source "$here/display/lib.sh"

(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log") \
    || fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/deb/kestrelix_*.deb)
command -v lintian >/dev/null || fail "lintian is not installed"
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' >"$work/lintian.log" || true
grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"

was_installed=$(dpkg-query -W -f='${Status}' kestrelix 2>/dev/null || true)
[ "$was_installed" = "install ok installed" ] || trap 'as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kestrelix >/dev/null 2>&1 || true; cleanup' EXIT
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb" >"$work/apt.log" 2>&1 \
    || fail "apt-get install: $(cat "$work/apt.log")"

# The prompts use the desktop's sans-serif face. On a Debian with no fonts but those the package
# brings, fontconfig must still find a proportional one there: with fonts-liberation alone it
# gives Liberation Mono.
recommends=$(dpkg-deb -f "$deb" Recommends)
case ", $recommends, " in *", qt6-wayland, "*) ;; *) fail "the package does not recommend qt6-wayland: $recommends" ;; esac
font_dirs=$(for package in $(dpkg-deb -f "$deb" Depends Recommends | grep -o 'fonts-[a-z0-9.+-]*'); do
    dpkg -L "$package" 2>/dev/null | grep -E '\.(ttf|otf)$' | xargs -r -n1 dirname
done | sort -u)
[ -n "$font_dirs" ] || fail "the package brings no fonts"
{
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    printf '<dir>%s</dir>\n' $font_dirs
    echo "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include><cachedir>$work/fontcache</cachedir>"
    echo '</fontconfig>'
} >"$work/fonts.conf"
sans=$(FONTCONFIG_FILE=$work/fonts.conf fc-match -f '%{family[0]}:%{spacing}' sans-serif)
case $sans in *:90 | *:100 | *:110) fail "with only the package's fonts, sans-serif is the fixed-pitch ${sans%:*}" ;; esac

entry=/usr/share/applications/org.kestrelix.Kestrelix.desktop
for file in "$entry" /usr/share/metainfo/org.kestrelix.Kestrelix.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.kestrelix.Kestrelix.svg \
    /usr/share/man/man6/kestrelix.6.gz /usr/share/doc/kestrelix/copyright \
    /usr/share/doc/kestrelix/changelog.gz; do
    [ -f "$file" ] || fail "the package installed no $file"
done
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
appstreamcli validate --no-net /usr/share/metainfo/org.kestrelix.Kestrelix.metainfo.xml >/dev/null \
    || fail "the installed metainfo is not valid"

# What the menu runs: the entry's Exec line, found on PATH as a desktop would.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
command=$(command -v "${exec_line%% *}") || fail "the entry's command '$exec_line' is not on PATH"
[ "$command" = /usr/bin/kestrelix ] || fail "the entry starts $command, not the installed program"

start_xvfb
start_app "$command"
answer_and_quit
[ "$status" -eq 0 ] || fail "the installed program ended with status $status"

# And as GNOME's menu starts it: GLib's launcher reads the entry itself.
prompt_ids=""
gio launch "$entry" >"$work/gio.log" 2>&1 || fail "gio launch: $(cat "$work/gio.log")"
wait_for_new_window "" >/dev/null
launched=""
for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/exe" 2>/dev/null)" = /usr/bin/kestrelix ] && launched=${proc#/proc/}
done
[ -n "$launched" ] || fail "gio launch started no /usr/bin/kestrelix"
kill "$launched"
echo "installed $(basename "$deb"), started it from $entry, played to Quit, and launched it with gio"
