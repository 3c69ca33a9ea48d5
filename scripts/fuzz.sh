#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each
# for SECONDS (30 by default) from its seeds and the corpus kept in the build folder. A crash, a
# sanitizer report or an input slower than 10 s fails the run; the reproducer is left in
# BUILD/artifacts. usage: fuzz.sh [SECONDS] [TARGET...]   (BUILD: $TIKO_FUZZ_DIR or build-fuzz)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
shift $(($# > 0 ? 1 : 0))
dir="${TIKO_FUZZ_DIR:-$root/build-fuzz}"
all=(fuzz_gridinput fuzz_definition fuzz_grade fuzz_playstate fuzz_storedtext fuzz_settings fuzz_puzzlefile)
targets=("${@:-${all[@]}}")

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIKO_FUZZ=ON -DTIKO_WERROR=ON -DTIKO_BUILD_TESTS=OFF -DTIKO_BUILD_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$dir" -j "$(($(nproc) < 2 ? $(nproc) : 2))" --target "${targets[@]}"

# Seeds: the files under fuzz/seeds, and for the definition readers the grid shapes, the test
# grids and each built-in grid's table lines.
seeds="$dir/seeds"
rm -rf "$seeds"
for t in "${all[@]}"; do
  mkdir -p "$seeds/$t" "$dir/corpus/$t"
  if [ -d "$root/fuzz/seeds/${t#fuzz_}" ]; then cp "$root/fuzz/seeds/${t#fuzz_}"/* "$seeds/$t/"; fi
done
for t in fuzz_gridinput fuzz_definition fuzz_grade; do
  for f in "$root"/resources/gridshapes/*.txt "$root"/tests/*/data/*.txt; do
    cp "$f" "$seeds/$t/$(basename "$(dirname "$(dirname "$f")")")-$(basename "$f")"
  done
  awk -F': ' -v out="$seeds/$t/table-" '/^[^#][^ ]*: / { print > (out $1) }' "$root/resources/texts/grids.txt"
  # Two dense shapes: every hexagon one to three steps away, and a row of forty hexagons.
  for a in A B C D E F; do
    echo "X$a"
    for b in A B C D E F; do
      echo "X$a$b"
      for c in A B C D E F; do echo "X$a$b$c"; done
    done
  done > "$seeds/$t/dense-block.txt"
  row=""
  for _ in $(seq 40); do echo "X$row"; row="${row}AA"; done > "$seeds/$t/row.txt"
done

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$dir/artifacts" "$dir/logs"
failed=()
for t in "${targets[@]}"; do
  dict="$root/fuzz/dictionaries/${t#fuzz_}.dict"
  options=(-max_total_time="$seconds" -timeout=10 -report_slow_units=1 -max_len=4096
           -print_final_stats=1 -artifact_prefix="$dir/artifacts/$t-")
  [ -f "$dict" ] && options+=(-dict="$dict")
  echo "== $t: $seconds s"
  if "$dir/fuzz/$t" "${options[@]}" "$dir/corpus/$t" "$seeds/$t" >"$dir/logs/$t.log" 2>&1; then
    grep -E "^(#[0-9]+\s+DONE|stat::number_of_executed_units|stat::peak_rss_mb)|Slowest unit" "$dir/logs/$t.log" || true
  else
    failed+=("$t")
    tail -n 40 "$dir/logs/$t.log"
  fi
done
if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]} (logs in $dir/logs)"
  exit 1
fi
