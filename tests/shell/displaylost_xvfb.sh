#!/bin/sh
# End to end: a display that goes away between the game's own check and Qt's connection (a
# virtual display that answers its first connection only), and a display Qt is told to use that
# is not there: each time one line on standard error and exit code 1, never Qt's abort.
set -u
. "$(dirname "$0")/xvfbsetup.sh"
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
export game folder
cat > "$folder/once.py" <<'ONCE'
import os, select, socket, sys
number, real = sys.argv[1], sys.argv[2]
path, lock = "/tmp/.X11-unix/X" + number, "/tmp/.X%s-lock" % number
# The lock file keeps the number from a virtual display started meanwhile.
fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
os.write(fd, b"%10d\n" % os.getpid())
os.close(fd)
listening = socket.socket(socket.AF_UNIX)
listening.bind(path)
listening.listen(1)
print("ready", flush=True)
client, _ = listening.accept()
listening.close()
os.unlink(path)
os.unlink(lock)
server = socket.socket(socket.AF_UNIX)
server.connect(real)
ends = {client: server, server: client}
while True:
    for side in select.select(list(ends), [], [])[0]:
        data = side.recv(65536)
        if not data:
            sys.exit(0)
        ends[side].sendall(data)
ONCE
cat > "$folder/run.sh" <<'SCRIPT'
cd "$folder"
real=${DISPLAY#:}; real=${real%%.*}
n=$((real + 1))
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
# The game's check passes the virtual display's own access cookie. The game picks its platform as
# a player's would, whatever the test run asks of the headless tests.
xauth add ":$n" . "$(xauth list ":$real" | awk 'NR == 1 { print $3 }')"
python3 once.py "$n" "/tmp/.X11-unix/X$real" > once.out &
while ! grep -q ready once.out 2>/dev/null; do sleep 0.1; done
env -u QT_QPA_PLATFORM DISPLAY=":$n" "$game" > out.txt 2> lost.txt
echo "lost $? :$n"
# Qt told to use a display that is not there, past the game's check.
QT_QPA_PLATFORM=xcb DISPLAY=":$n" "$game" > out.txt 2> none.txt
echo "none $? :$n"
SCRIPT
out=$(timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" sh "$folder/run.sh" 2>&1)
echo "$out"
fail=0
for case in lost none; do
  set -- $(echo "$out" | sed -n "s/^$case //p")
  echo "$case, standard error:"; cat "$folder/$case.txt"
  [ "${1:-}" = 1 ] || { echo "FAIL ($case): exit code ${1:-none}, not 1"; fail=1; }
  [ "$(cat "$folder/$case.txt")" = "TIKO101: cannot open the display ${2:-}" ] ||
    { echo "FAIL ($case): not the one line expected"; fail=1; }
done
exit $fail
