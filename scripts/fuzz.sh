#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Builds the fuzz targets (the data-file loaders, the drafts file, the CalDAV
# answer reader and the shared resources' merge) with clang (libFuzzer,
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

# Each target and the files that seed it (globs under the source root).
declare -A seeds_of=(
  [denom]="tests/fixtures/denom/*.json tests/fixtures/ui/*denom*.json data/denom.json"
  [lectionary]="tests/fixtures/lectionary/*.json tests/fixtures/ui/*lectionary*.json data/lectionary.json"
  [drafts]="tests/fixtures/drafts/*.json"
  [dav_answer]="tests/fixtures/dav/*"
  [resource_fields]="tests/fixtures/sync/*"
)
targets=(denom lectionary drafts dav_answer resource_fields)

build="${HARNOLY_FUZZ_BUILD_DIR:-$root/build/fuzz}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DHARNOLY_FUZZ=ON -DHARNOLY_BUILD_TESTS=OFF -DHARNOLY_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/%/_fuzz}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
shopt -s nullglob
for target in "${targets[@]}"; do
  seeds="$build/seeds/$target"
  corpus="$build/corpus/$target"
  findings="$build/findings/$target/"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$findings"
  for pattern in ${seeds_of[$target]}; do
    for file in "$root"/$pattern; do cp "$file" "$seeds/"; done
  done
  echo "fuzzing $target for ${seconds} s"
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings" "$corpus" "$seeds"
done
