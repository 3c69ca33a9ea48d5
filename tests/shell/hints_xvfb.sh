#!/bin/sh
# End to end under a virtual display: on grid 1 of a first start, H pressed twice again and
# again plays the grid through to the congratulations box. Every placement obeys the rule and the
# grid has one solution, so a full grid is that solution.
set -u
. "$(dirname "$0")/xvfbsetup.sh"
export game folder
cat > "$folder/run.sh" <<'SCRIPT'
cd "$folder"
QT_QPA_PLATFORM=xcb "$game" & pid=$!
. "$mainwindowsh"; main=$(mainwindow)
sleep 1
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
# Another visible window bearing the program's name than the main one: a message box.
boxshown() {
  for w in $(xdotool search --onlyvisible --name TIKO101 2>/dev/null); do
    [ "$w" != "$main" ] && return 0
  done
  return 1
}
presses=0
while [ $presses -lt 40 ] && ! boxshown; do
  xdotool key h; sleep 0.15; xdotool key h; sleep 0.25
  presses=$((presses + 1))
done
boxshown && echo "congratulations after $presses"
kill $pid
SCRIPT
out=$(timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$folder/run.sh" 2>&1)
echo "$out" | grep -v XDG_RUNTIME
echo "$out" | grep -q '^congratulations after' || { echo "FAILED: no congratulations box"; exit 1; }
exit 0
