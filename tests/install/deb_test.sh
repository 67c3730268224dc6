#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Builds the Debian package from BUILD_DIR and checks its version, contents
# and dependencies, then has lintian check it as Debian would.
# Usage: deb_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb="$(ls "$out"/*.deb)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $version"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 libqt6keychain1 libsqlite3-0 qt6-qpa-plugins fonts-noto-cjk fonts-dejavu-core; do
  grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
grep -q "fonts-noto-color-emoji" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "fonts-noto-color-emoji is not recommended"
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/harnoly ./usr/bin/harnoly-cli ./usr/share/harnoly/data/denom.json \
         ./usr/share/harnoly/data/lectionary.json ./usr/share/applications/com.veskara.harnoly.desktop \
         ./usr/share/doc/harnoly/copyright ./usr/share/doc/harnoly/changelog.gz \
         ./usr/share/man/man1/harnoly.1.gz ./usr/share/man/man1/harnoly-cli.1.gz; do
  grep -q " $f\$" <<<"$contents" || fail "$f is not in the package"
done

# Any error or warning fails (lintian's status says so, and says when lintian
# itself broke); notes and informational tags do not.
set +e
lintian_out="$(lintian --fail-on error,warning "$deb" 2>&1)"
lintian_rc=$?
set -e
echo "lintian says:"
echo "${lintian_out:-(nothing)}"
[ "$lintian_rc" -eq 0 ] || fail "lintian status $lintian_rc"
if grep -qE '^[EW]: ' <<<"$lintian_out"; then fail "lintian reports errors or warnings"; fi
echo "deb test passed"
