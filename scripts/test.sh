#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Builds everything with warnings as errors under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" poppler-utils dpkg-dev appstream desktop-file-utils lintian man-db clang-format radicale

build="${HARNOLY_TEST_BUILD_DIR:-$root/build/test}"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHARNOLY_WERROR=ON -DHARNOLY_SANITIZE=ON
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

# The JSON loaders under libFuzzer, bounded in time (a separate clang build).
"$root/scripts/fuzz.sh" "${HARNOLY_FUZZ_SECONDS:-60}"
