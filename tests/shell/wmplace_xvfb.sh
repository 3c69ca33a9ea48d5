#!/bin/sh
# End to end under a window manager started just before the game (openbox, on a fresh virtual
# display each time): the window shows where the game puts it, F1 a second after the start opens
# the rules pages at the same top-left corner, and Escape brings the grid back there. Eight
# starts, every other one at QT_SCALE_FACTOR=2; the corner may not move by more than 4 pixels.
set -u
. "$(dirname "$0")/xvfbsetup.sh"
command -v openbox >/dev/null || { echo "openbox missing"; exit 77; }
export game folder
cat > "$folder/run.sh" <<'SCRIPT'
cd "$folder"
rm -f TIKO101.TXT
openbox >/dev/null 2>&1 &
QT_QPA_PLATFORM=xcb "$game" & pid=$!
sleep 1
. "$mainwindowsh"; main=$(mainwindow) || { kill $pid; exit 0; }
corner() { eval "$(xdotool getwindowgeometry --shell "$main")"; echo "$1 $X $Y $WIDTH $HEIGHT"; }
width() { xdotool getwindowgeometry --shell "$main" | sed -n 's/^WIDTH=//p'; }
corner grid
grid=$(width)
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
# A key pressed while the window is still being given the focus may go nowhere: pressed again.
for try in 1 2 3; do xdotool key F1; sleep 1; [ "$(width)" != "$grid" ] && break; done
corner rules
for try in 1 2 3; do xdotool key Escape; sleep 1; [ "$(width)" = "$grid" ] && break; done
corner back
kill $pid
SCRIPT
fail=0
near() { [ $(($1 - $3)) -le 4 ] && [ $(($3 - $1)) -le 4 ] && [ $(($2 - $4)) -le 4 ] && [ $(($4 - $2)) -le 4 ]; }
for start in 1 2 3 4 5 6 7 8; do
  scale=$((2 - start % 2))
  out=$(QT_SCALE_FACTOR=$scale timeout 90 xvfb-run -a -s "-screen 0 1920x1080x24" sh "$folder/run.sh" 2>/dev/null)
  echo "start $start, scale $scale:"; echo "$out"
  get() { echo "$out" | sed -n "s/^$1 //p"; }
  set -- $(get grid) $(get rules) $(get back)
  if [ $# -ne 12 ]; then
    echo "FAIL (start $start): the window was not found"; fail=1; continue
  fi
  # A first start puts the window at (60, 60), moved up onto the screen when it is too tall.
  [ "$1" -eq $((60 * scale)) ] && [ "$2" -le $((60 * scale)) ] || { echo "FAIL (start $start): the grid is not at its place"; fail=1; }
  [ "$7 $8" != "$3 $4" ] || { echo "FAIL (start $start): F1 opened no rules pages"; fail=1; }
  near "$1" "$2" "$5" "$6" || { echo "FAIL (start $start): the rules pages moved the window"; fail=1; }
  [ "${11} ${12}" = "$3 $4" ] || { echo "FAIL (start $start): Escape did not bring the grid back"; fail=1; }
  near "$1" "$2" "$9" "${10}" || { echo "FAIL (start $start): the grid came back elsewhere"; fail=1; }
done
exit $fail
