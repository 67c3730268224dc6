#!/usr/bin/env bash
# Builds the program from the source tree and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" fonts-noto-cjk

build="${HARNOLY_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DHARNOLY_BUILD_TESTS=OFF -DHARNOLY_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target harnoly
exec "$build/harnoly" "$@"
