#!/bin/sh
# End to end under a virtual display, keys as a player types them: 3 then a click on an empty
# cell places a 3, Ctrl+Z takes it out; then with no mouse at all, 2 and 3 choose the number,
# Down and Up move the cursor away and back, and Space places the 3 again. Grid 1 of a first
# start: window at (60, 60), cell size 40; its only empty cell that allows 3 is at (263, 121).
set -u
. "$(dirname "$0")/xvfbsetup.sh"
export game folder
cat > "$folder/run.sh" <<'SCRIPT'
cd "$folder"
QT_QPA_PLATFORM=xcb "$game" & pid=$!
. "$mainwindowsh"; main=$(mainwindow)
sleep 1
magenta() { import -window root "$folder/shot.png"; convert "$folder/shot.png" -crop 17x17+256+124 txt:- | grep -ci "#FF00FF"; }
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key 3; sleep 0.3
xdotool mousemove 263 121 click 1; sleep 0.5
echo "clicked $(magenta)"
xdotool key ctrl+z; sleep 0.5
echo "undone $(magenta)"
xdotool mousemove 1000 900; xdotool key 2; sleep 0.3; xdotool key 3
xdotool key Down key Up key space; sleep 0.5
echo "typed $(magenta)"
kill $pid
SCRIPT
out=$(timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$folder/run.sh" 2>&1)
echo "$out"
clicked=$(echo "$out" | sed -n 's/^clicked //p')
undone=$(echo "$out" | sed -n 's/^undone //p')
typed=$(echo "$out" | sed -n 's/^typed //p')
[ "${clicked:-0}" -gt 0 ] || { echo "FAILED: 3 and a click placed nothing"; exit 1; }
[ "${undone:-1}" -eq 0 ] || { echo "FAILED: Ctrl+Z left the 3"; exit 1; }
[ "${typed:-0}" -gt 0 ] || { echo "FAILED: 3, Up and Space placed nothing"; exit 1; }
exit 0
