#!/usr/bin/env bash
# Builds a release and packs it as a Debian package under build/package/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" dpkg-dev

build="${HARNOLY_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DHARNOLY_BUILD_TESTS=OFF -DHARNOLY_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$root/build/package"
ls "$root"/build/package/*.deb
