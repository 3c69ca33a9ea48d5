#!/usr/bin/env bash
# Installs what building and playing need, builds the game and starts it from the project's
# folder, where its settings file TIKO101.TXT is then kept.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" --runtime
"$root/scripts/build.sh" "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DTIKO_BUILD_TESTS=OFF -DTIKO_BUILD_BENCHMARKS=OFF
cd "$root" && exec "$root/build-release/TIKO101" "$@"
