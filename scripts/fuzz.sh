#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Builds the fuzz targets of the two JSON loaders and of the stored repeat
# rules with clang (libFuzzer,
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
cmake --build "$build" --parallel "$(nproc)" --target denom_fuzz lectionary_fuzz rule_text_fuzz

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

# Stored repeat rules, seeded with rules written as other programs write them.
seeds="$build/seeds/rule_text"
corpus="$build/corpus/rule_text"
findings="$build/findings/rule_text/"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$findings"
cp "$root/tests/fixtures/rules/"*.txt "$seeds/"
echo "fuzzing the stored repeat rules for ${seconds} s"
"$build/fuzz/rule_text_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$findings" "$corpus" "$seeds"
