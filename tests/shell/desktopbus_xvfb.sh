#!/bin/sh
# End to end under a virtual display: the game starts, shows its start-up window and its main
# window and takes keys without ever connecting to the desktop's session bus (which would make it
# wait on the bus before its first window). The bus is a socket that notes each connection and
# never answers. Qt's switch that forces accessibility on makes the game use the bus after all
# (and wait on this one), which shows that the socket is the one the game would reach.
set -u
. "$(dirname "$0")/xvfbsetup.sh"
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
export game folder
cat > "$folder/bus.py" <<'BUS'
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
kept = []
while True:
    c, _ = s.accept()
    kept.append(c)
    with open(sys.argv[2], "a") as log:
        log.write("connected\n")
BUS
cat > "$folder/run.sh" <<'SCRIPT'
cd "$folder"
rm -f bus log
python3 bus.py "$folder/bus" "$folder/log" & bus=$!
while [ ! -S bus ]; do sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS="unix:path=$folder/bus" QT_QPA_PLATFORM=xcb "$game" & pid=$!
if [ "$1" = window ]; then
  . "$mainwindowsh"; main=$(mainwindow)
  xdotool windowfocus "$main" key 3 2>/dev/null
fi
sleep 3
echo "connections $(cat log 2>/dev/null | wc -l)"
kill $pid $bus
SCRIPT
fail=0
out=$(timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$folder/run.sh" window 2>/dev/null)
echo "$out"
[ "$(echo "$out" | sed -n 's/^connections //p')" = 0 ] || { echo "FAIL: the game connected to the session bus"; fail=1; }
out=$(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$folder/run.sh" start 2>/dev/null)
echo "forced accessibility: $out"
[ "$(echo "$out" | sed -n 's/^connections //p')" -ge 1 ] 2>/dev/null ||
  { echo "FAIL: with accessibility forced on the game did not reach the bus"; fail=1; }
exit $fail
