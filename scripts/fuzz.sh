#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Builds the fuzz targets (the data-file loaders, the drafts file, the
# calendar import, the CalDAV answer reader, the shared resources' merge and
# a resource taken into the records, the
# stored repeat rules, the passage finder and the records opener) with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) into build/fuzz, apart from
# the test build, and runs each for SECONDS (default 60). The test fixtures
# and shipped data seed the corpora; small records files made here (the
# version-0 fixture, with a trigger, a view, a foreign index table and layout
# versions out of range) seed the records opener's. What libFuzzer finds is kept in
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
  [ics_import]="tests/fixtures/ics/*.ics"
  [dav_answer]="tests/fixtures/dav/*"
  [resource_fields]="tests/fixtures/sync/*"
  [records_resource]="tests/fixtures/sync/* tests/fixtures/ics/*.ics"
  [rule_text]="tests/fixtures/rules/*.txt"
  [passage_finder]="tests/fixtures/passages/*.txt"
)
targets=(denom lectionary drafts ics_import dav_answer resource_fields records_resource rule_text passage_finder)

build="${HARNOLY_FUZZ_BUILD_DIR:-$root/build/fuzz}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DHARNOLY_FUZZ=ON -DHARNOLY_BUILD_TESTS=OFF -DHARNOLY_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/%/_fuzz}" records_fuzz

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
shopt -u nullglob

# Records files of small pages, so a mutated one stays a few kilobytes.
records_seeds() {
  python3 - "$1" "$root/tests/fixtures/records/version0.sql" <<'PY'
import sqlite3, sys
out, fixture = sys.argv[1], open(sys.argv[2], encoding="utf-8").read()
extras = {
    "version0": "",
    "trigger": "CREATE TRIGGER evil AFTER INSERT ON notes BEGIN DELETE FROM notes; DELETE FROM events; END",
    "view": "CREATE VIEW peek AS SELECT * FROM notes",
    "foreign": "CREATE VIRTUAL TABLE spy USING fts5(x); CREATE TABLE stash (x); CREATE INDEX stash_x ON stash(x)",
    "negative": "PRAGMA user_version = -5",
    "huge": "PRAGMA user_version = 2147483647",
    "rule": "ALTER TABLE events ADD COLUMN start_time TEXT NOT NULL DEFAULT '';"
            "ALTER TABLE events ADD COLUMN end_time TEXT NOT NULL DEFAULT '';"
            "ALTER TABLE events ADD COLUMN place TEXT NOT NULL DEFAULT '';"
            "ALTER TABLE events ADD COLUMN details TEXT NOT NULL DEFAULT '';"
            "ALTER TABLE events ADD COLUMN rrule TEXT NOT NULL DEFAULT '';"
            "ALTER TABLE events ADD COLUMN series_id INTEGER; ALTER TABLE events ADD COLUMN original_date TEXT;"
            "CREATE TABLE event_exceptions (date_key TEXT NOT NULL, series_id INTEGER NOT NULL,"
            " PRIMARY KEY (date_key, series_id));"
            "UPDATE events SET rrule = 'FREQ=MONTHLY;BYMONTHDAY=31;BYSETPOS=2' WHERE id = 3;"
            "PRAGMA user_version = 1",
}
for name, extra in extras.items():
    db = sqlite3.connect(f"{out}/{name}.db")
    db.execute("PRAGMA page_size = 512")
    db.executescript(fixture)
    db.executescript(extra)
    db.commit()
    db.close()
PY
}

seeds="$build/seeds/records"
corpus="$build/corpus/records"
findings="$build/findings/records/"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$findings"
records_seeds "$seeds"
echo "fuzzing the records opener for ${seconds} s"
"$build/fuzz/records_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$findings" "$corpus" "$seeds"
