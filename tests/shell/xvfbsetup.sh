# The common start of the end-to-end tests under a virtual display, sourced with the game as $1:
# skips (77) when the tools are missing, makes "game" an absolute path, and gives an empty
# "folder" removed on exit.
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null || {
  echo "xvfb-run, xdotool or import missing"; exit 77; }
game=$(absolute "$1")
# The scripts run under the display source $mainwindowsh for its mainwindow function.
mainwindowsh=$(absolute "$(dirname "$0")/mainwindow.sh")
export mainwindowsh
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
