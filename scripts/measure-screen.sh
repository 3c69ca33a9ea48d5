#!/usr/bin/env bash
# Side-by-side runs on one virtual X screen (1024x768x24), alternating programs:
#  - a click on an empty cell of the game, in the middle of where the selected number appears
#    (which places it; an untimed click takes it out again), and the hint key H to the first
#    damage on its green outline (Escape puts the hint away after each), against a click
#    on an empty square of sgt-puzzles' solo (which moves the
#    highlight), from the XTest press to the first damage covering the point;
#  - start-up, from exec to the first paint of the game's main window, against benchmarks/minimalqt
#    mapping one window of the same size;
#  - memory of both running side by side, at rest 2 s after their first paint: proportional (PSS),
#    resident (RSS) and private dirty, the last two not moved by other processes sharing pages.
# usage: scripts/measure-screen.sh [--wm] [--scale R] [--game PATH] [BUILD_DIR [RUNS [CLICKS]]]
#   BUILD_DIR defaults to build-release (configured as Release and built if missing); RUNS (5)
#   alternations, CLICKS (15) timed clicks per program and run; --wm runs openbox on the screen;
#   --scale runs the Qt programs at QT_SCALE_FACTOR=R on a screen R times as large; --game times
#   another build of the game (an older one, say) with this build's tools.
# The tools alone: benchmarks/xclick/xclick click|start|shape (usage in its source's head).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
wm=no
scale=1
game=
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm=yes; shift ;;
    --scale) scale="$2"; shift 2 ;;
    --game) game="$(realpath "$2")"; shift 2 ;;
    *) break ;;
  esac
done
screen=$(awk -v r="$scale" 'BEGIN { printf "%dx%d", 1024 * r, 768 * r }')
build="$(realpath -m "${1:-$root/build-release}")"
runs="${2:-5}"
clicks="${3:-15}"
solo=/usr/games/sgt-solo
[ -x "$solo" ] || { echo "solo missing: apt-get install sgt-puzzles"; exit 1; }
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j2 --target TIKO101 xclick minimalqt pngink pnggrid >/dev/null
game="${game:-$build/TIKO101}"
xclick="$build/benchmarks/xclick/xclick"
minimal="$build/benchmarks/minimalqt/minimalqt"
pngink="$build/tests/shell/pngink"
pnggrid="$build/tests/shell/pnggrid"

folder=$(mktemp -d)
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$folder"
}
trap finish EXIT
cd "$folder"
exec 3>"$folder/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$folder/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$folder/display")"
export QT_QPA_PLATFORM=xcb
export QT_SCALE_FACTOR="$scale"
if [ $wm = yes ]; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "none"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0) printf "%.2f", a / b; else print "none" }'; }
stop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do [ -e "/proc/$1" ] || return 0; sleep 0.1; done
}
# Starts a program, prints "MS PID" with the time to the first paint of its window titled $1.
startone() {
  local name=$1; shift
  local out
  out=$("$xclick" start -w "$name" -t 20000 -- "$@")
  echo "$(echo "$out" | sed -n 's/^first paint \(.*\) ms$/\1/p') $(echo "$out" | sed -n 's/^pid //p')"
}
# "PSS RSS PRIVATE_DIRTY" in MiB.
memory() { awk '/^Pss:/ { p = $2 } /^Rss:/ { r = $2 } /^Private_Dirty:/ { d = $2 } END { printf "%.2f %.2f %.2f\n", p / 1024, r / 1024, d / 1024 }' "/proc/$1/smaps_rollup"; }
# A window's place on the screen: "X Y WIDTH HEIGHT".
place() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$X $Y $WIDTH $HEIGHT"; }

# The game, and an empty cell where the selected number goes.
read -r _ gamepid < <(startone TIKO "$game")
pids+=("$gamepid")
sleep 2
gamewin=$(xdotool search --onlyvisible --name TIKO | head -1)
read -r gx gy gw gh < <(place "$gamewin")
import -window root game.png
read -r l t r b _ < <("$pngink" game.png "$gx" "$gy" "$gw" "$gh" FFFF99 0)
cell=
while read -r px py; do
  "$xclick" click -w TIKO -n 1 -s 100 -p $((px - gx)),$((py - gy)) >/dev/null || true
  sleep 0.5
  import -window root after.png
  read -r il it ir ib _ < <("$pngink" after.png $((px - 24)) $((py - 24)) 48 48 FF00FF 60)
  if [ "$il" != none ]; then
    # The number's middle: a program that repaints only the pixels that change damages it.
    cell=$(((il + ir) / 2 - gx)),$(((it + ib) / 2 - gy))
    "$xclick" click -w TIKO -n 1 -p "$cell" >/dev/null
    break
  fi
done < <("$pnggrid" game.png empty "$l" "$t" $((r - l + 1)) $((b - t + 1)) 8)
[ -n "$cell" ] || { echo "no empty cell of the game takes the selected number"; exit 1; }

# The hint's point: on its green outline, which its paint changes (the game repaints only the
# pixels that change): the middle of the outline's top, an edge or an apex either way.
xdotool windowfocus "$gamewin" 2>/dev/null || true
xdotool key h; sleep 0.8
import -window root hint.png
xdotool key Escape; sleep 0.3
read -r hl ht hr _ _ < <("$pngink" hint.png "$gx" "$gy" "$gw" "$gh" 00AA00 30)
[ "$hl" != none ] || { echo "no hint outline on the game's window"; exit 1; }
hintpoint=$(((hl + hr) / 2 - gx)),$((ht + 1 - gy))

# solo beside it, and two empty squares of its board (the board's frame is its black box).
read -r _ solopid < <(startone Solo "$solo")
pids+=("$solopid")
sleep 1
solowin=$(xdotool search --onlyvisible --name Solo | head -1)
xdotool windowmove "$solowin" $((${screen%x*} - 490)) 0
sleep 1
read -r _ _ sw sh < <(place "$solowin")
import -window "$solowin" solo.png
read -r l t r b _ < <("$pngink" solo.png 0 0 "$sw" "$sh" 000000 40)
step=$(((r - l) / 9))
squares=()
for i in $(seq 0 80); do
  cx=$((l + step * (i % 9) + step / 2)); cy=$((t + step * (i / 9) + step / 2))
  [ "$("$pngink" solo.png $((cx - step / 3)) $((cy - step / 3)) $((2 * step / 3)) $((2 * step / 3)) 000000 80)" = none ] &&
    squares+=("-p" "$cx,$cy")
  [ ${#squares[@]} -ge 4 ] && break
done
[ ${#squares[@]} -ge 4 ] || { echo "no two empty squares in solo"; exit 1; }

echo "game $game; screen $screen, scale $scale, window manager $wm"
echo "clicks: game cell $cell of a ${gw}x${gh} window; solo squares ${squares[1]} ${squares[3]}; $runs runs of $clicks"
: > game.times; : > solo.times; : > hint.times
for run in $(seq "$runs"); do
  "$xclick" click -w TIKO -n "$clicks" -s 250 -p "$cell" -r "$cell" > run.txt || true
  sed -n 's/^click [^:]*: \([0-9.]*\) ms.*/\1/p' run.txt | tee -a game.times | median > m.txt
  g=$(cat m.txt)
  # Keys go to the focused window: without a window manager nobody gives the game the focus.
  xdotool windowfocus "$gamewin" 2>/dev/null || true
  "$xclick" click -w TIKO -n "$clicks" -s 250 -p "$hintpoint" -k h -K Escape > run.txt || true
  sed -n 's/^click [^:]*: \([0-9.]*\) ms.*/\1/p' run.txt | tee -a hint.times | median > m.txt
  h=$(cat m.txt)
  "$xclick" click -w Solo -n "$clicks" -s 250 "${squares[@]}" > run.txt || true
  sed -n 's/^click [^:]*: \([0-9.]*\) ms.*/\1/p' run.txt | tee -a solo.times | median > m.txt
  echo "run $run: game $g ms, hint $h ms, solo $(cat m.txt) ms ($(grep -c 'no damage' run.txt || true) solo clicks unanswered)"
done
gm=$(median < game.times); sm=$(median < solo.times)
echo "click median: game $gm ms, solo $sm ms, ratio $(ratio "$gm" "$sm")"
hm=$(median < hint.times)
echo "hint median: $hm ms, ratio to the game's click $(ratio "$hm" "$gm"), to solo's $(ratio "$hm" "$sm")"
stop "$solopid"
stop "$gamepid"

# Start-up, alternating, each program alone on the screen.
read -r logicalw logicalh < <(awk -v w="$gw" -v h="$gh" -v r="$scale" 'BEGIN { printf "%d %d\n", w / r + 0.5, h / r + 0.5 }')
: > game.start; : > minimal.start
for run in $(seq "$runs"); do
  read -r ms pid < <(startone TIKO "$game")
  pids+=("$pid")
  stop "$pid"
  read -r ms2 pid < <(startone minimalqt "$minimal" "$logicalw" "$logicalh")
  pids+=("$pid")
  stop "$pid"
  echo "$ms" >> game.start; echo "$ms2" >> minimal.start
  echo "run $run: start-up game $ms ms, minimal $ms2 ms"
done
gs=$(median < game.start); ms=$(median < minimal.start)
echo "start-up median: game $gs ms, minimal $ms ms, ratio $(ratio "$gs" "$ms")"

# Memory of both read at one moment, at rest 2 s after their first paint: the libraries they
# share with each other and with whatever else runs then count alike in both.
: > game.pss; : > minimal.pss; : > pss.diff; : > rss.diff; : > dirty.diff
for run in $(seq "$runs"); do
  read -r _ pid < <(startone TIKO "$game")
  pids+=("$pid")
  read -r _ pid2 < <(startone minimalqt "$minimal" "$logicalw" "$logicalh")
  pids+=("$pid2")
  sleep 2
  read -r p r d < <(memory "$pid")
  read -r p2 r2 d2 < <(memory "$pid2")
  stop "$pid"; stop "$pid2"
  echo "$p" >> game.pss; echo "$p2" >> minimal.pss
  awk -v a="$p" -v b="$p2" 'BEGIN { print a - b }' >> pss.diff
  awk -v a="$r" -v b="$r2" 'BEGIN { print a - b }' >> rss.diff
  awk -v a="$d" -v b="$d2" 'BEGIN { print a - b }' >> dirty.diff
  echo "run $run: game PSS $p RSS $r private dirty $d MiB; minimal PSS $p2 RSS $r2 private dirty $d2 MiB"
done
echo "PSS median: game $(median < game.pss) MiB, minimal $(median < minimal.pss) MiB; median differences: PSS $(median < pss.diff), RSS $(median < rss.diff), private dirty $(median < dirty.diff) MiB"
