#!/usr/bin/env bash
# Takes the screenshots the metainfo names from the real game under a virtual display: grid 1 in
# play with a few numbers placed by keys, and the first rules page. They are written as
# grid.png and rules.png into OUTDIR, to be published at the metainfo's screenshot addresses.
# usage: screenshots.sh TIKO101 OUTDIR
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
out="$(mkdir -p "$2" && cd "$2" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mainwindowsh="$(cd "$(dirname "$0")/.." && pwd)/tests/shell/mainwindow.sh"
export game out work mainwindowsh
cat > "$work/run.sh" <<'SCRIPT'
cd "$work"
. "$mainwindowsh"
LANGUAGE=en QT_QPA_PLATFORM=xcb "$game" & pid=$!
main=$(mainwindow)
sleep 1.5
xdotool windowfocus --sync "$main"
shot() { # the window alone
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1"
}
xdotool key 3 key Up key space key 4 key Down key Down key Left key space; sleep 0.6
shot grid.png
xdotool key F1; sleep 1
shot rules.png
kill $pid
SCRIPT
timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/run.sh"
echo "written: $out/grid.png $out/rules.png"
