#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Builds the fuzz targets of the two JSON loaders and the passage finder with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) into build/fuzz, apart from
# the test build, and runs each for SECONDS (default 60). The test fixtures
# and shipped data seed the corpus; what libFuzzer finds is kept in
# build/fuzz/corpus and grows from run to run. A finding stops the run with
# the crashing input saved in build/fuzz/findings.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
"$root/scripts/deps.sh" clang libclang-rt-14-dev

build="${HARNOLY_FUZZ_BUILD_DIR:-$root/build/fuzz}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DHARNOLY_FUZZ=ON -DHARNOLY_BUILD_TESTS=OFF -DHARNOLY_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target denom_fuzz lectionary_fuzz passage_finder_fuzz

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for target in denom lectionary; do
  seeds="$build/seeds/$target"
  corpus="$build/corpus/$target"
  findings="$build/findings/$target/"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$findings"
  cp "$root/tests/fixtures/$target"/*.json "$root/tests/fixtures/ui/"*"$target"*.json "$root/data/$target.json" "$seeds/"
  echo "fuzzing the $target loader for ${seconds} s"
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings" "$corpus" "$seeds"
done

# The finder of Bible references in a sermon's free text, seeded with sermon lines.
seeds="$build/seeds/passages"
corpus="$build/corpus/passages"
findings="$build/findings/passages/"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$findings"
cp "$root/tests/fixtures/passages"/*.txt "$seeds/"
echo "fuzzing the passage finder for ${seconds} s"
"$build/fuzz/passage_finder_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$findings" "$corpus" "$seeds"
