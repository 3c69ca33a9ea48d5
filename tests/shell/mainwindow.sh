# Sourced by the scripts run under the virtual display. mainwindow prints the game's main window:
# the start-up window bears the program's name too and lets its X window go once hidden, so the
# one taller than it is waited for (up to 30 s).
mainwindow() {
  _tries=0
  while [ "$_tries" -lt 60 ]; do
    for _w in $(xdotool search --onlyvisible --name TIKO101 2>/dev/null); do
      _h=$(xdotool getwindowgeometry --shell "$_w" 2>/dev/null | sed -n 's/^HEIGHT=//p')
      [ "${_h:-0}" -gt 400 ] && { echo "$_w"; return 0; }
    done
    sleep 0.5
    _tries=$((_tries + 1))
  done
  return 1
}
