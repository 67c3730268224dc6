#!/usr/bin/env bash
# Renders the main window offscreen (Korean and English, light and dark)
# into docs/screenshots, from a release build of this source tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" fonts-noto-cjk

build="${HARNOLY_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DHARNOLY_BUILD_TESTS=OFF -DHARNOLY_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target harnoly-screenshots
QT_QPA_PLATFORM=offscreen "$build/tools/harnoly-screenshots" "$root/docs/screenshots"
