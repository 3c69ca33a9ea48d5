#!/bin/sh
# tikogrid's pages on paper, read back with poppler's tools: render into a one-page vector PDF
# (A4 or letter, fonts embedded, no picture, the print style in ink alone), and book: six graded
# puzzles of 1605-5 on A4 pages, their codes and grade in the captions, their
# solutions after them; the exit codes of wrong usage and of a file that cannot be written.
# usage: tikogrid_pdf.sh TIKOGRID DATA_FOLDER
tool="$1"
data="$2"
for t in pdfinfo pdffonts pdfimages pdftotext pdftoppm; do
  command -v "$t" >/dev/null || { echo "$t missing (poppler-utils)"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
check() { # what expected actual
  if [ "$2" != "$3" ]; then echo "FAIL: $1: expected '$2', got '$3'"; fail=1; fi
}
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tool" "$@" 2>"$out/stderr"; }
pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
# Every page's size, one line per distinct size.
sizes() { pdfinfo -f 1 -l "$(pages "$1")" "$1" | sed -n 's/^Page *[0-9]* size: *//p' | sort -u; }
# Fonts that are not embedded, and the number of fonts.
unembedded() { pdffonts "$1" | tail -n +3 | awk '$(NF-4) != "yes"' | wc -l; }
fonts() { pdffonts "$1" | tail -n +3 | wc -l; }
images() { pdfimages -list "$1" | tail -n +3 | wc -l; }
# Pixels of a page, rendered small, whose red, green and blue differ by more than 40: ink that is
# no grey.
coloured() {
  pdftoppm -r 30 -f 1 -l 1 -singlefile "$1" "$out/page"
  header=$(head -n 3 "$out/page.ppm" | wc -c)
  tail -c +$((header + 1)) "$out/page.ppm" | od -An -v -tu1 -w3 |
    awk '{ hi = $1; lo = $1; for (i = 2; i <= 3; i++) { if ($i > hi) hi = $i; if ($i < lo) lo = $i }
           if (hi - lo > 40) n++ } END { print n + 0 }'
  rm -f "$out/page.ppm"
}

# render: one vector page, A4 by default.
run render --builtin 1251-1 --out "$out/r.pdf"; check "render a PDF" 0 $?
check "one page" 1 "$(pages "$out/r.pdf")"
check "A4" "595 x 842 pts (A4)" "$(sizes "$out/r.pdf")"
check "fonts embedded" 0 "$(unembedded "$out/r.pdf")"
check "a font for the digits" yes "$([ "$(fonts "$out/r.pdf")" -ge 1 ] && echo yes || echo no)"
check "no picture" 0 "$(images "$out/r.pdf")"
check "its name under it" 1 "$(pdftotext "$out/r.pdf" - | grep -c '^1251-1$')"
check "the game's colours" yes "$([ "$(coloured "$out/r.pdf")" -gt 0 ] && echo yes || echo no)"
run render "$data/twohexagons.txt" --level 2 --style print --paper letter --out "$out/p.PDF"
check "print style on letter paper" 0 $?
check "letter" "612 x 792 pts (letter)" "$(sizes "$out/p.PDF")"
check "ink alone in the print style" 0 "$(coloured "$out/p.PDF")"
check "print style: no picture" 0 "$(images "$out/p.PDF")"
run render --builtin 1251-1 --style print --out "$out/p.png"; check "print style PNG" 0 $?
check "a PNG" PNG "$(head -c 4 "$out/p.png" | tail -c 3)"

# book: six medium puzzles of 1605-5 from seed 1.
run book --builtin 1605-5 --grade 2 --count 6 --seed 1 --out "$out/b.pdf"; check "book" 0 $?
n=$(pages "$out/b.pdf")
check "A4 pages" "595 x 842 pts (A4)" "$(sizes "$out/b.pdf")"
check "book fonts embedded" 0 "$(unembedded "$out/b.pdf")"
check "book: no picture" 0 "$(images "$out/b.pdf")"
check "ink alone in the book" 0 "$(coloured "$out/b.pdf")"
text=$(pdftotext "$out/b.pdf" -)
for s in 1 2 3 4 5 6; do
  check "puzzle caption 1605-5/2/$s" 1 "$(echo "$text" | grep -c "^1605-5/2/$s .* medium\$")"
  check "solution caption 1605-5/2/$s" 1 "$(echo "$text" | grep -c "^1605-5/2/$s\$")"
done
check "no other code" 12 "$(echo "$text" | grep -c '^1605-5/')"
# The pages of puzzles come first, then those of solutions, to the last page.
first=0
for p in $(seq 1 "$n"); do
  if pdftotext -f "$p" -l "$p" "$out/b.pdf" - | grep -q "solutions"; then
    [ "$first" = 0 ] && first=$p
  elif [ "$first" != 0 ]; then
    check "page $p of puzzles after a page of solutions" no yes
  fi
done
check "solutions on the last pages" yes "$([ "$first" -gt 1 ] && echo yes || echo no)"
for s in 1 2 3 4 5 6; do
  at=$(for p in $(seq 1 "$n"); do pdftotext -f "$p" -l "$p" "$out/b.pdf" - | grep -q "^1605-5/2/$s " && echo "$p"; done)
  check "puzzle $s before the solutions" yes "$([ -n "$at" ] && [ "$at" -lt "$first" ] && echo yes || echo no)"
done
# The seeds make the puzzles: a shorter book from the same seed has the same first page.
run book --builtin 1605-5 --grade 2 --count 2 --seed 1 --out "$out/b2.pdf"; check "a shorter book" 0 $?
check "its first page is the longer one's" "$(pdftotext -f 1 -l 1 "$out/b.pdf" - | tr -d ' \n' | sed 's/page1\/[0-9]*//')" \
  "$(pdftotext -f 1 -l 1 "$out/b2.pdf" - | tr -d ' \n' | sed 's/page1\/[0-9]*//')"
# The puzzle of a code is make's at its highest level, as the game plays it: as many givens.
run book --builtin 1605-5 --grade 2 --count 1 --seed 7 --out "$out/one.pdf"; check "one puzzle" 0 $?
givens=$("$tool" make --builtin 1605-5 --as P --grade 2 --seed 7 | sed -n 's/^# givens at levels 1-7:.* \([0-9]*\)$/\1/p')
check "the givens of make --seed 7 at its highest level" "${givens:-none}" \
  "$(pdftotext -f 1 -l 1 "$out/one.pdf" - | grep -v 'TIKO\|page\|1605-5' | tr -cd '1-6' | wc -c)"
run book --builtin hex3 --grade 1 --count 3 --seed 7 --paper letter --out "$out/h.pdf"; check "a hexagon on letter paper" 0 $?
check "letter pages" "612 x 792 pts (letter)" "$(sizes "$out/h.pdf")"
check "the codes of a hexagon" 3 "$(pdftotext "$out/h.pdf" - | grep -c '^hex3/1/[789] .* easy$')"
run book "$data/twohexagons.txt" --grade 1 --count 1 --out "$out/f.pdf"; check "a file's shape" 0 $?
check "named by the file's digest, as the game names it" 1 "$(pdftotext "$out/f.pdf" - | grep -Ec '^file-[0-9a-f]{8}/1/1 .* easy$')"

# Wrong usage: exit 2 and nothing written.
for args in "--builtin 1605-5 --count 2 --out $out/x.pdf" "--builtin 1605-5 --grade 2 --out $out/x.pdf" \
            "--builtin 1605-5 --grade 2 --count 2" "--builtin 1605-5 --grade 5 --count 2 --out $out/x.pdf" \
            "--builtin 1605-5 --grade 0 --count 2 --out $out/x.pdf" "--builtin 1605-5 --grade 2 --count 0 --out $out/x.pdf" \
            "--builtin 1605-5 --grade 2 --count 201 --out $out/x.pdf" "--builtin 1605-5 --grade 2 --count 2x --out $out/x.pdf" \
            "--builtin 1605-5 --grade 2 --count 2 --seed -1 --out $out/x.pdf" \
            "--builtin 1605-5 --grade 2 --count 2 --seed 4294967295 --out $out/x.pdf" \
            "--builtin 1605-5 --grade 2 --count 2 --paper a5 --out $out/x.pdf" \
            "--builtin 1605-5 --grade 2 --count 2 --grade 2 --out $out/x.pdf"; do
  run book $args; check "book $args" 2 $?
done
for args in "--builtin 1251-1 --size 60 --out $out/x.pdf" "--builtin 1251-1 --scale 2 --out $out/x.pdf" \
            "--builtin 1251-1 --paper letter --out $out/x.png" "--builtin 1251-1 --paper a5 --out $out/x.pdf" \
            "--builtin 1251-1 --style fancy --out $out/x.pdf" "--builtin 1251-1 --style print --style game --out $out/x.pdf"; do
  run render $args; check "render $args" 2 $?
done
check "nothing written on wrong usage" no "$(ls "$out"/x.* >/dev/null 2>&1 && echo yes || echo no)"

# Files that cannot be written or read: exit 1, the file named on one line.
run book --builtin 1605-5 --grade 2 --count 1 --out "$out/no/such/folder/x.pdf"; check "book into no folder" 1 $?
check "book names the file" 1 "$(grep -c "no/such/folder/x.pdf" "$out/stderr")"
run render --builtin 1251-1 --out "$out/no/such/folder/x.pdf"; check "render into no folder" 1 $?
check "render names the file" 1 "$(grep -c "no/such/folder/x.pdf" "$out/stderr")"
run book --builtin no-such-grid --grade 2 --count 1 --out "$out/x.pdf"; check "book of no grid" 1 $?
check "nothing written on failure" no "$(ls "$out"/x.* >/dev/null 2>&1 && echo yes || echo no)"
exit $fail
