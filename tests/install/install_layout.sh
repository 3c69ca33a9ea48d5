#!/bin/sh
# The installed layout of this build, as a player gets it: 'cmake --install' into a folder without
# root puts every file in its place; the desktop entry and metainfo are valid, the man pages render
# without warnings (tikogrid's documents what its help lists), the programs tell their version and
# the game says in one line that it has no display (none set, or one it cannot reach). A
# home-folder install's menu entry starts its launcher by the full path, and the README's removal
# takes all of it away. Then, under a virtual display, the installed launcher opens the game
# window (through X11 on a Wayland session; its class is the desktop entry's StartupWMClass, it
# bears the icon), writes nothing into the folder it was started from, and a save (S, answered
# yes) writes the settings file into $HOME/.local/share/tiko101.
# usage: install_layout.sh BUILD_FOLDER
set -u
build="$1"
for tool in desktop-file-validate appstreamcli man xvfb-run xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
usr="$tmp/usr"
cmake --install "$build" --prefix "$usr" >/dev/null || fail "cmake --install"
for f in games/tiko101 lib/games/tiko101/TIKO101 bin/tikogrid share/applications/tiko101.desktop \
  share/metainfo/tiko101.metainfo.xml share/icons/hicolor/16x16/apps/tiko101.png \
  share/icons/hicolor/48x48/apps/tiko101.png share/icons/hicolor/256x256/apps/tiko101.png \
  share/icons/hicolor/scalable/apps/tiko101.svg share/man/man6/tiko101.6.gz share/man/man6/tikogrid.6.gz \
  share/doc/tiko101/copyright; do
  [ -s "$usr/$f" ] || fail "$f not installed"
done
[ -x "$usr/games/tiko101" ] || fail "the launcher is not executable"
desktop-file-validate "$usr/share/applications/tiko101.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/tiko101.metainfo.xml" >/dev/null || fail "metainfo"
for page in tiko101 tikogrid; do
  warnings=$(MANWIDTH=80 man --warnings -l "$usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done
# Each subcommand that tikogrid's help lists has its entry in the man page, each option its mention.
manpage=$(MANWIDTH=200 man -l "$usr/share/man/man6/tikogrid.6.gz" 2>/dev/null)
help=$("$usr/bin/tikogrid" --help)
for subcommand in $(echo "$help" | sed -n 's/^tikogrid \([a-z]*\) .*/\1/p'); do
  echo "$manpage" | grep -Eq "^ +$subcommand( |\$)" || fail "man tikogrid has no entry for $subcommand"
done
for option in $(echo "$help" | grep -o -- "--[a-z]*" | sort -u); do
  echo "$manpage" | grep -qw -- "$option" || fail "man tikogrid does not mention $option"
done
"$usr/games/tiko101" --version | grep -q "^tiko101 [0-9]" || fail "launcher --version"
"$usr/bin/tikogrid" --version | grep -q "^tikogrid [0-9]" || fail "tikogrid --version"
"$usr/games/tiko101" --help | grep -q "Ctrl+Z" || fail "--help through the launcher"
nodisplay=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/lib/games/tiko101/TIKO101" 2>&1)
[ $? -eq 1 ] && [ "$(echo "$nodisplay" | wc -l)" -eq 1 ] && echo "$nodisplay" | grep -q "no display" ||
  fail "without a display: '$nodisplay'"
unreachable=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$usr/lib/games/tiko101/TIKO101" 2>&1)
[ $? -eq 1 ] && [ "$unreachable" = "TIKO101: cannot open the display :987" ] ||
  fail "with a display that cannot be reached: '$unreachable'"

# Exec as a desktop reads it: the string escapes, then the quoting, which is the shell's.
home="$tmp/a player's home/.local"
cmake --install "$build" --prefix "$home" >/dev/null || fail "cmake --install into a home folder"
entry="$home/share/applications/tiko101.desktop"
desktop-file-validate "$entry" || fail "home-folder desktop entry"
eval "set -- $(sed -n 's/^Exec=//p' "$entry" | sed 's/\\\\/\\/g; s/%%/%/g')"
[ "$1" = "$home/games/tiko101" ] && [ "$(PATH=/usr/bin:/bin "$@" --version)" = "$("$usr/games/tiko101" --version)" ] ||
  fail "the home-folder menu entry does not start its launcher: $(grep ^Exec= "$entry")"
grep -F "$home/" "$build/install_manifest.txt" | xargs -d '\n' rm -f
[ -z "$(find "$home" ! -type d)" ] || fail "left after removal: $(find "$home" ! -type d)"

mkdir "$tmp/start" "$tmp/home"
mainwindowsh="$(cd "$(dirname "$0")/../shell" && pwd)/mainwindow.sh"
export usr tmp mainwindowsh
cat > "$tmp/run.sh" <<'SCRIPT'
cd "$tmp/start"
# As on a Wayland session with XWayland: the launcher asks Qt for X11.
HOME="$tmp/home" XDG_DATA_HOME= WAYLAND_DISPLAY=wayland-tiko env -u QT_QPA_PLATFORM "$usr/games/tiko101" & pid=$!
. "$mainwindowsh"; main=$(mainwindow)
sleep 1.2
echo "platform $(tr '\0' '\n' < /proc/$pid/environ | grep '^QT_QPA_PLATFORM=')"
echo "icon $(xprop -id "$main" _NET_WM_ICON | head -c 40)"
echo "class $(xprop -id "$main" WM_CLASS)"
xdotool mousemove 121 516 click 1; sleep 0.6
for w in $(xdotool search --onlyvisible --name TIKO101); do
  [ "$w" = "$main" ] && continue
  eval "$(xdotool getwindowgeometry --shell "$w")"
  xdotool mousemove $((X + WIDTH - 137)) $((Y + HEIGHT - 24)) click 1
done
sleep 0.5
kill $pid
SCRIPT
out=$(timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$tmp/run.sh" 2>&1)
echo "$out"
class=$(grep StartupWMClass "$usr/share/applications/tiko101.desktop" | cut -d= -f2)
echo "$out" | grep "^class" | grep -q "\"$class\"" || fail "the window's class is not $class"
echo "$out" | grep -q "^platform QT_QPA_PLATFORM=xcb$" || fail "on Wayland the launcher did not ask for X11"
echo "$out" | grep -q "^icon _NET_WM_ICON(CARDINAL) = " || fail "the window has no icon"
[ -z "$(ls -A "$tmp/start")" ] || fail "written where it was started: $(ls -A "$tmp/start")"
[ -s "$tmp/home/.local/share/tiko101/TIKO101.TXT" ] || fail "no settings file in the game's folder"
echo "install layout: all checks passed"
exit 0
