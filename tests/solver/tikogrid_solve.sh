#!/bin/sh
# tikogrid solve, grade and make --grade: an output worked out by hand, the results of grids that
# are no puzzle, the end state read back, the same output twice, and a made grid graded again.
# usage: tikogrid_solve.sh TIKOGRID DATA_FOLDER
tool="$1"
data="$2"
fail=0
check() { # what expected actual
  if [ "$2" != "$3" ]; then echo "FAIL: $1: expected '$2', got '$3'"; fail=1; fi
}
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

# One hexagon with five givens at level 1: the sixth cell (L2 C3) can only take 6.
out=$("$tool" solve "$data/unique.txt" --level 1)
check "one single" "step 1 single place 2 6 -- only 6 fits in L2 C3: the cells sharing its hexagons hold 1, 2, 3, 4 and 5
result solved
grade 1 easy
state AFBCDE" "$out"
out=$("$tool" solve "$data/unique.txt" | grep -v '^step'); check "two cells with 4 and 6 between them" "result several
grade 0 none
state AGBCGE" "$out"
out=$("$tool" solve "$data/clash.txt" | sed -n 1p); check "clashing givens" "result none" "$out"
out=$("$tool" solve "$data/unique.txt" --level 1 --state GDG | grep '^result'); check "a player's value that leads nowhere" "result none" "$out"

# The end state read back by model is the same position, every cell filled.
"$tool" solve --builtin 1605-5 --level 3 > "$tmp/solve.txt"
state=$(sed -n 's/^state //p' "$tmp/solve.txt")
out=$("$tool" model --builtin 1605-5 --level 3 --state "$state" | grep -c 'value 0 ')
check "end state has no empty cell" 0 "$out"
out=$("$tool" model --builtin 1605-5 --level 3 --state "$state" | sed -n 's/^state: //p')
check "end state read back" "$state" "$out"
check "solved" "result solved" "$(grep '^result' "$tmp/solve.txt")"
# A step that removes from several cells has one line per cell, the same number on each.
out=$(grep -c '^step [0-9]* subset remove [0-9]* [1-6]* -- ' "$tmp/solve.txt"); [ "$out" -gt 0 ]; check "subset lines" 0 $?

"$tool" solve --builtin 1803-12 > "$tmp/a.txt"; "$tool" solve --builtin 1803-12 > "$tmp/b.txt"
cmp -s "$tmp/a.txt" "$tmp/b.txt"; check "the same output twice" 0 $?

out=$("$tool" grade --builtin 1605-5)
check "grade" "level 1 grade 1 easy steps 53 hardest single
level 2 grade 1 easy steps 61 hardest hidden
level 3 grade 2 medium steps 70 hardest subset
level 4 grade 2 medium steps 78 hardest subset
level 5 grade 2 medium steps 89 hardest subset
level 6 grade 3 hard steps 122 hardest overlap
level 7 grade 4 expert steps 132 hardest chain
grid grade 4 expert" "$out"
out=$("$tool" grade "$data/unique.txt" | tail -1); check "a grid without one solution at its highest level" "grid grade 0 none" "$out"

# A graded grid made from a shape grades so when its table lines are read back.
for grade in 1 2 3; do
  "$tool" make --builtin 1251-3 --as P --grade $grade --seed 1 > "$tmp/made.txt"
  check "make --grade $grade exit" 0 $?
  out=$("$tool" grade "$tmp/made.txt" | tail -1); check "made grid graded $grade" "$grade" "$(echo "$out" | cut -d' ' -f3)"
  out=$("$tool" check "$tmp/made.txt" | grep -vc "solutions 1$"); check "made grid unique at every level" 0 "$out"
done
err=$("$tool" make --builtin 1251-1 --as P --grade 5 --seed 1 2>&1 >/dev/null); status=$?
check "no grid of the grade: exit" 1 $status
check "no grid of the grade: one line" 1 "$(echo "$err" | grep -c 'no puzzle of grade 5 found in 64 fillings')"

for args in "" "--level 3" "$data/unique.txt --level 8" "$data/unique.txt --colour 2"; do
  "$tool" solve $args 2>/dev/null; check "solve usage: $args" 2 $?
done
"$tool" grade "$data/unique.txt" --level 3 2>/dev/null; check "grade takes no level" 2 $?
for g in 0 6 x 22; do
  "$tool" make "$data/unique.txt" --as P --grade $g 2>/dev/null; check "make --grade $g" 2 $?
done

# A puzzle code names one puzzle on any machine and in every later version: the puzzles of a few
# codes as they were first made (grades 2 and 4; the expert ones are where the chains' reuse of
# earlier work shows if it goes wrong).
for made in "$(dirname "$0")"/data/made-*.txt; do
  code=$(basename "$made" .txt | sed 's/^made-//; s/-\([0-9]*\)-\([0-9]*\)$/ \1 \2/')
  set -- $code
  "$tool" make --builtin "$1" --as X --grade "$2" --seed "$3" > "$tmp/made.txt"
  cmp -s "$made" "$tmp/made.txt" || { echo "FAIL: the puzzle of $1/$2/$3 changed"; fail=1; }
done
exit $fail
