#!/bin/sh
# End to end on a dense screen: under a virtual 1920 x 1080 display at QT_SCALE_FACTOR=2, without
# and with a window manager, the whole window of grid 1 is on the screen, the grid is drawn at
# two device pixels per pixel rather than stretched, and a click on an empty cell places the
# selected number in that cell. With a settings file asking for the largest cell size on grid 3,
# the window is laid out at a size that fits, whole on the screen, and the file stays as it was.
# usage: hidpi_xvfb.sh GAME PNGINK PNGGRID
set -u
. "$(dirname "$0")/xvfbsetup.sh"
pngink=$(absolute "$2")
pnggrid=$(absolute "$3")
export game pngink pnggrid folder
cat > "$folder/run.sh" <<'SCRIPT'
cd "$folder"
rm -f TIKO101.TXT
[ "$2" = large ] && printf '***-TIKO101-***\nver=3.5\ngri=3\ntca=70\n' > TIKO101.TXT && cp TIKO101.TXT asked.txt
[ "$1" = openbox ] && { openbox >/dev/null 2>&1 & sleep 1; }
QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb "$game" & pid=$!
. "$mainwindowsh"; main=$(mainwindow)
sleep 2
eval "$(xdotool getwindowgeometry --shell "$main")"
echo "window $X $Y $WIDTH $HEIGHT"
[ "$2" = large ] && { cmp -s TIKO101.TXT asked.txt && echo "settings kept"; kill $pid; exit 0; }
import -window root shot.png
# The cell background's box, and the middle half of it, which lies inside the hexagon.
set -- $("$pngink" shot.png "$X" "$Y" "$WIDTH" "$HEIGHT" FFFF99 0)
[ "$1" = none ] && { echo "grid none"; kill $pid; exit 0; }
l=$1; t=$2; w=$(($3 - $1 + 1)); h=$(($4 - $2 + 1))
echo "blocks $("$pnggrid" shot.png blocks $((l + w / 4)) $((t + h / 4)) $((w / 2)) $((h / 2)))"
# Empty cells: click in each until the selected number appears there (it may be no candidate).
"$pnggrid" shot.png empty "$l" "$t" "$w" "$h" 12 > empty.txt
placed=none
while read -r px py; do
  xdotool mousemove "$px" "$py" click 1
  sleep 0.7
  import -window root after.png
  near=$("$pngink" after.png $((px - 24)) $((py - 24)) 48 48 FF00FF 60)
  [ "$near" != none ] && { placed="$px $py"; break; }
done < empty.txt
echo "placed $placed"
kill $pid
SCRIPT
fail=0
get() { echo "$out" | sed -n "s/^$1 //p"; }
bad() { echo "FAIL ($wm): $1"; fail=1; }
whole() {
  what="the window is not whole on the screen${1:-}"
  set -- $(get window) x x x x
  [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le 1920 ] && [ $(($2 + $4)) -le 1080 ] 2>/dev/null ||
    bad "$what"
}
for wm in none openbox; do
  [ $wm = openbox ] && ! command -v openbox >/dev/null && continue
  out=$(timeout 120 xvfb-run -a -s "-screen 0 1920x1080x24" sh "$folder/run.sh" $wm large 2>/dev/null)
  echo "$wm, grid 3 asked at the largest size:"; echo "$out"
  whole " at the size asked"
  [ "$(get settings)" = kept ] || bad "the settings file was changed"
  out=$(timeout 120 xvfb-run -a -s "-screen 0 1920x1080x24" sh "$folder/run.sh" $wm 2>/dev/null)
  echo "$wm:"; echo "$out"
  whole
  set -- $(get blocks)
  if [ $# -eq 4 ]; then
    min=$1; max=$1
    for n in "$@"; do [ "$n" -lt "$min" ] && min=$n; [ "$n" -gt "$max" ] && max=$n; done
    [ "$max" -gt 0 ] && [ $((2 * min)) -ge "$max" ] || bad "the grid is stretched, not drawn at the ratio: $*"
  else
    bad "no grid on the screen"
  fi
  [ "$(get placed)" != none ] && [ -n "$(get placed)" ] || bad "no click on an empty cell placed the number there"
done
exit $fail
