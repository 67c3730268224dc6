# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Sourced by the scripts that need a release build of this tree (needs $root).
# release_build [TARGET ...]: configures and builds into $build.
release_build() {
  build="${HARNOLY_BUILD_DIR:-$root/build/release}"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DHARNOLY_BUILD_TESTS=OFF -DHARNOLY_BUILD_BENCH=OFF
  if [ $# -gt 0 ]; then
    cmake --build "$build" --parallel "$(nproc)" --target "$@"
  else
    cmake --build "$build" --parallel "$(nproc)"
  fi
}
