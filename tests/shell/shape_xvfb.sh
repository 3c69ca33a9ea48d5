#!/bin/sh
# The window's outline is the same logical region at every pixel ratio: under virtual screens of
# the same logical size, the bounding shape the X server holds at QT_SCALE_FACTOR 2 is the one at
# 1 scaled by 2, pixel for pixel; at 1.5 edges may round by one device pixel.
# usage: shape_xvfb.sh GAME XCLICK SHAPEMATCH
set -u
. "$(dirname "$0")/xvfbsetup.sh"
xclick=$(absolute "$2")
shapematch=$(absolute "$3")
export game xclick folder
cat > "$folder/run.sh" <<'SCRIPT'
cd "$folder"
rm -f TIKO101.TXT
QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb "$game" & pid=$!
xdotool search --sync --onlyvisible --name TIKO101 >/dev/null
sleep 2
"$xclick" shape -w TIKO101
kill $pid
SCRIPT
for r in 1 2 1.5; do
  size=$(awk -v r=$r 'BEGIN { printf "%dx%d", 1280 * r, 1024 * r }')
  timeout 60 xvfb-run -a -s "-screen 0 ${size}x24" sh "$folder/run.sh" $r > "$folder/shape$r.txt" 2>/dev/null
  echo "ratio $r: $(head -1 "$folder/shape$r.txt"), $(($(wc -l < "$folder/shape$r.txt") - 1)) rectangles"
done
fail=0
"$shapematch" "$folder/shape1.txt" 2 "$folder/shape2.txt" 0 || fail=1
"$shapematch" "$folder/shape1.txt" 1.5 "$folder/shape1.5.txt" 1 || fail=1
exit $fail
