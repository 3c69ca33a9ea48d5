#!/bin/sh
# tikogrid's command line: a known output, its exit codes and its error lines.
# usage: tikogrid_cli.sh TIKOGRID DATA_FOLDER
tool="$1"
data="$2"
fail=0
check() { # what expected actual
  if [ "$2" != "$3" ]; then echo "FAIL: $1: expected '$2', got '$3'"; fail=1; fi
}

out=$("$tool" topology "$data/twohexagons.txt"); check "topology output" "$(cat "$data/twohexagons.topology")" "$out"
out=$("$tool" topology "$data/twohexagons-mixed.txt"); check "CR LF, lower case and a cell line" "$(cat "$data/twohexagons.topology")" "$out"
out=$("$tool" topology - < "$data/twohexagons.txt"); check "standard input" "$(cat "$data/twohexagons.topology")" "$out"

"$tool" topology "$data/absent.txt" 2>/dev/null; check "missing file exit" 1 $?
err=$("$tool" topology "$data/absent.txt" 2>&1 >/dev/null); check "missing file names it" 1 "$(echo "$err" | grep -c absent.txt)"
"$tool" topology "$data" 2>/dev/null; check "folder exit" 1 $?
"$tool" topology 2>/dev/null; check "no file exit" 2 $?
"$tool" topology a b 2>/dev/null; check "two files exit" 2 $?
"$tool" topology --builtin 2>/dev/null; check "builtin without id exit" 2 $?
"$tool" topology --builtin no-such-grid 2>/dev/null; check "unknown builtin exit" 1 $?
# A hexagon of N rings as a shape: 6 N^2 cells; N from 2 to 5.
for n in 2 5; do
  out=$("$tool" topology --builtin "hex$n" | sed -n 's/^cells \([0-9]*\):.*/\1/p'); check "hex$n cells" $((6 * n * n)) "$out"
done
"$tool" topology --builtin hex6 2>/dev/null; check "hex6 is no shape" 1 $?
"$tool" 2>/dev/null; check "no subcommand exit" 2 $?
"$tool" frobnicate 2>/dev/null; check "unknown subcommand exit" 2 $?
# Input that is no grid definition: exit 1 and one line saying why, whatever the subcommand.
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
: > "$tmp/empty.txt"
printf 'X\0\0XA\n' > "$tmp/nul.txt"
printf '# a note\n\nX\nXA\nhello world\n' > "$tmp/trailing-junk.txt"
printf 'XA2BWPKQ\n' > "$tmp/surplus-letters.txt"
printf 'A2B\n' > "$tmp/declares-nothing.txt"
printf '# only notes\n' > "$tmp/notes.txt"
head -c 4000 "$tool" > "$tmp/binary"
{ printf 'T1: X,'; yes 'XA,' | head -n 50 | tr -d '\n'; echo; } > "$tmp/long-table-line.txt"
head -c 2000000 /dev/zero | tr '\0' 'X' > "$tmp/oversized.txt"
for case in "/dev/zero:more than 1048576 bytes" "$tmp/binary:line 1:" "$tmp/empty.txt:no grid cells" \
            "$tmp/nul.txt:line 1:" "$tmp/trailing-junk.txt:line 5:" "$tmp/surplus-letters.txt:line 1:" \
            "$tmp/declares-nothing.txt:line 1:" "$tmp/long-table-line.txt:line 1:" "$tmp/notes.txt:no grid cells" "$tmp/oversized.txt:more than"; do
  file=${case%%:*}; reason=${case#*:}
  for sub in topology model check solve grade; do
    err=$("$tool" $sub "$file" 2>&1 >/dev/null); status=$?
    check "$sub $file exit" 1 $status
    check "$sub $file: one line with its reason" "1 1" "$(echo "$err" | wc -l) $(echo "$err" | grep -c "$reason")"
  done
done
yes X | head -n 40000 > "$tmp/many-lines.txt"
"$tool" topology "$tmp/many-lines.txt" 2>/dev/null; check "too many lines exit" 1 $?

# The table lines that "make" writes are read by every command, so its output checks as a grid.
"$tool" make "$data/twohexagons.txt" --as T1 > "$tmp/made.txt"
out=$("$tool" check "$tmp/made.txt" | grep -c "givens 0"); check "make output checked with its givens" 0 "$out"
printf 'T1: X,%%100,XA,\n' > "$tmp/table.txt"
out=$("$tool" topology "$tmp/table.txt"); check "a table line gives its definition lines" "$(cat "$data/twohexagons.topology")" "$out"
help=$("$tool" --help); check "--help exit" 0 $?
for sub in topology model check solve grade make builtin scramble unscramble render book; do
  check "--help tells of $sub" 1 "$(echo "$help" | grep -c "^tikogrid $sub ")"
  "$tool" help "$sub" | head -1 | grep -q "^tikogrid $sub"; check "help $sub" 0 $?
done
"$tool" help frobnicate 2>/dev/null; check "help on an unknown subcommand exit" 2 $?
check "--version" 1 "$("$tool" --version | grep -c "^tikogrid [0-9][0-9.]*$")"
exit $fail
