#!/bin/sh
# End to end under a virtual display, without and with a window manager: with a saved grid 1 and
# an hour and two minutes on its chronometer, the button column's texts, the picker and the
# chronometer are whole on the screen, and the close box in the kept strip of the caption asks
# the quit question.
# usage: surface_xvfb.sh GAME PNGINK
set -u
. "$(dirname "$0")/xvfbsetup.sh"
pngink=$(absolute "$2")
export game pngink folder
cat > "$folder/run.sh" <<'SCRIPT'
cd "$folder"
[ "$1" = openbox ] && { openbox >/dev/null 2>&1 & sleep 1; }
printf '***-TIKO101-***\nver=3.5\ngri=1\ntps1=3725\n' > TIKO101.TXT
QT_QPA_PLATFORM=xcb "$game" & pid=$!
. "$mainwindowsh"; main=$(mainwindow)
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$main")"
wx=$X; wy=$Y
import -window root shot.png
# The box of one colour's pixels in a client rectangle, in client pixels.
ink() { "$pngink" shot.png $((wx + 6 + $1)) $((wy + 32 + $2)) $3 $4 $5 ${6:-60} |
  awk -v x=$((wx + 6)) -v y=$((wy + 32)) '$1 == "none" { print; next } { print $1 - x, $2 - y, $3 - x, $4 - y }'; }
echo "version $(ink 30 0 50 20 0000FF)"
echo "level $(ink 30 140 50 20 0000FF)"
echo "number $(ink 30 262 50 32 0000FF)"
echo "pickerleft $(ink 22 310 6 20 999999 30)"
echo "pickerright $(ink 83 310 6 20 999999 30)"
# Inside the column's black outline, which runs along x = 30 and 79.
echo "chrono $(ink 31 375 48 15 000000 150)"
# The close box at the right end of the caption strip the outline keeps.
xdotool mousemove $((wx + 122)) $((wy + 18)) click 1
sleep 1
echo "windows $(xdotool search --onlyvisible --name TIKO101 | wc -l)"
kill $pid
SCRIPT
fail=0
for wm in none openbox; do
  [ $wm = openbox ] && ! command -v openbox >/dev/null && continue
  out=$(timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$folder/run.sh" $wm 2>/dev/null)
  echo "$wm:"; echo "$out"
  get() { echo "$out" | sed -n "s/^$1 //p"; }
  bad() { echo "FAIL ($wm): $1"; fail=1; }
  # A text whose ink ends above a row and is at least so tall: "left top right bottom".
  above() { # what box lastrow tallest
    set -- "$1" $2 "$3" "$4"
    [ $# -eq 7 ] && [ "$5" -le "$6" ] && [ $(($5 - $3 + 1)) -ge "$7" ] || bad "$1"
  }
  above "version text above FR/EN" "$(get version)" 19 9
  above "level text whole above - and +" "$(get level)" 159 9
  above "selected number whole above the picker" "$(get number)" 293 12
  [ "$(get pickerleft)" != none ] || bad "the picker's left corner"
  [ "$(get pickerright)" != none ] || bad "the picker's right corner"
  set -- $(get chrono) 0 0 0 0
  [ "$1" -gt 31 ] && [ "$3" -lt 78 ] || bad "the chronometer's text clipped"
  [ "$(get windows)" -ge 2 ] || bad "the close box brought no question"
done
exit $fail
