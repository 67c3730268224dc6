#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Installs the build into a temporary prefix, moves the prefix, and checks that
# both programs run from the moved tree against its own resources, with the
# database in the user's data folder and never inside the prefix; that both
# report the build's version and that their man pages render.
# Usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
src="$(cd "$(dirname "$0")/../.." && pwd)"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
prefix="$work/moved"

for f in bin/harnoly bin/harnoly-cli share/harnoly/data/denom.json share/harnoly/data/lectionary.json share/harnoly/data/holidays_kr.json \
         share/applications/com.veskara.harnoly.desktop share/metainfo/com.veskara.harnoly.metainfo.xml \
         share/icons/hicolor/scalable/apps/com.veskara.harnoly.svg share/doc/harnoly/copyright \
         share/doc/harnoly/changelog.gz share/man/man1/harnoly.1.gz share/man/man1/harnoly-cli.1.gz; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done

# The moved CLI must read the installed configuration: mark it and look for the mark.
sed -i 's/"earth_care_sunday"/"installed_copy_marker"/' "$prefix/share/harnoly/data/denom.json"
out="$("$prefix/bin/harnoly-cli" keydates 2026)"
grep -q $'^easter\t2026-04-05$' <<<"$out" || fail "harnoly-cli keydates printed: $out"
grep -q '^installed_copy_marker' <<<"$out" || fail "harnoly-cli did not read the installed denom.json"
"$prefix/bin/harnoly-cli" show 2026-11-29 | grep -q '대림절 첫째 주일' || fail "harnoly-cli show found no readings"
sed -i 's/"Hangul Day"/"Installed Hangul Day"/' "$prefix/share/harnoly/data/holidays_kr.json"
out="$("$prefix/bin/harnoly-cli" holidays 2025)"
grep -q $'^2025-10-08\t대체공휴일' <<<"$out" || fail "harnoly-cli holidays printed: $out"
grep -q $'^2025-10-09\t한글날\tInstalled Hangul Day' <<<"$out" || fail "harnoly-cli did not read the installed holidays_kr.json"

# With a data file missing, the installed tree reports it missing in its own
# tree; the source tree compiled into the build is neither named nor used.
# Where strace works, every file the program looks at is listed and checked too
# (LeakSanitizer cannot run under ptrace).
trace=()
if command -v strace >/dev/null && strace -f -qq -o /dev/null true 2>/dev/null; then
  trace=(env "ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0" strace -f -qq -e trace=%file -o "$work/trace.log")
fi
src_data_before="$(ls -la "$src/data")"
for file in denom.json lectionary.json; do
  mv "$prefix/share/harnoly/data/$file" "$work/$file.saved"
  set +e
  "${trace[@]}" "$prefix/bin/harnoly-cli" show 2026-11-29 >"$work/out.log" 2>"$work/err.log"
  rc=$?
  set -e
  if [ ${#trace[@]} -gt 0 ] && grep -F "\"$src/" "$work/trace.log"; then fail "a missing $file led to the source tree"; fi
  [ "$rc" -eq 1 ] || { cat "$work/err.log" >&2; fail "a missing $file gave status $rc"; }
  expected="$prefix/share/harnoly/data/$file: cannot open file: No such file or directory"
  [ "$file" = denom.json ] || expected="show needs the readings, which are unavailable: $expected"
  grep -qxF "harnoly-cli: $expected" "$work/err.log" \
    || { cat "$work/err.log" >&2; fail "the error does not name the installed $file"; }
  if grep -qF "$src" "$work/err.log" "$work/out.log"; then fail "a missing $file led to the source tree"; fi
  mv "$work/$file.saved" "$prefix/share/harnoly/data/$file"
done
[ "$(ls -la "$src/data")" = "$src_data_before" ] || fail "the source tree's data folder changed"

for program in harnoly harnoly-cli; do
  first="$("$prefix/bin/$program" --version)"
  first="${first%%$'\n'*}"
  [ "$first" = "$program $version" ] || fail "$program --version printed '$first', not '$program $version'"
  # man warns on standard error about anything it cannot typeset.
  page="$prefix/share/man/man1/$program.1.gz"
  rendered="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$work/man.err")" || fail "man -l $page failed"
  [ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "man warns about $page"; }
  grep -q "^SYNOPSIS" <<<"$rendered" || fail "the man page of $program has no synopsis"
  grep -q -- "--version" <<<"$rendered" || fail "the man page of $program lists no options"
  grep -q "$version" <<<"$rendered" || fail "the man page of $program does not name version $version"
done
grep -q "keydates YEAR" <<<"$(MANWIDTH=80 man -l "$prefix/share/man/man1/harnoly-cli.1.gz")" \
  || fail "the man page of harnoly-cli lists no commands"
# The changelog's newest entry is this version.
changelog="$(zcat "$prefix/share/doc/harnoly/changelog.gz")"
[[ "$changelog" == "harnoly ($version) "* ]] || fail "the changelog does not start with $version"

# Start the installed program offscreen with a fresh home; the database must
# appear in the per-user data folder once the window is built.
export HOME="$work/home" XDG_DATA_HOME="$work/xdg" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
db="$XDG_DATA_HOME/Veskara Calendar/Harnoly/church_calendar.db"
# Help needs neither a display nor a database.
help="$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/harnoly" --help)"
[[ "$help" == "Usage: harnoly "* ]] || fail "harnoly --help printed: $help"
[ ! -e "$XDG_DATA_HOME" ] || fail "harnoly --help created $XDG_DATA_HOME"
"$prefix/bin/harnoly" >"$work/harnoly.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  [ -s "$db" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/harnoly.log" >&2; fail "harnoly exited early"; }
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -s "$db" ] || { cat "$work/harnoly.log" >&2; fail "no database at $db"; }
if find "$prefix" -name 'church_calendar.db*' | grep -q .; then fail "a database was created inside the prefix"; fi

# A configuration that cannot be read stops start-up with one line on
# standard error and a message box instead of the window; a quit signal
# ends the box, and the status says the start failed.
echo '{ "denomination": ' >"$prefix/share/harnoly/data/denom.json"
"$prefix/bin/harnoly" >"$work/out.log" 2>"$work/err.log" &
pid=$!
for _ in $(seq 1 300); do
  grep -q '^harnoly: ' "$work/err.log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$pid" 2>/dev/null || true
set +e
wait "$pid"
rc=$?
set -e
[ "$rc" -eq 1 ] || { cat "$work/err.log" >&2; fail "a broken denom.json gave status $rc"; }
# (Qt may add its own warnings about the environment.)
[ "$(grep -c '^harnoly: ' "$work/err.log")" -eq 1 ] || { cat "$work/err.log" >&2; fail "expected one line on standard error"; }
grep -q '^harnoly: .*denom.json' "$work/err.log" || { cat "$work/err.log" >&2; fail "the error does not name denom.json"; }

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/com.veskara.harnoly.metainfo.xml" >/dev/null \
    || fail "metainfo does not validate"
fi
grep -q "<release version=\"$version\" " "$prefix/share/metainfo/com.veskara.harnoly.metainfo.xml" \
  || fail "the metainfo has no release $version"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/com.veskara.harnoly.desktop" || fail "desktop entry does not validate"
fi
echo "install test passed"
