#!/usr/bin/env bash
# Builds the Debian package from BUILD_DIR and checks its contents and
# dependencies. Usage: deb_test.sh BUILD_DIR
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb="$(ls "$out"/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libsqlite3-0 qt6-qpa-plugins; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -q "fonts-noto-cjk" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "fonts-noto-cjk is not recommended"
contents="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/harnoly ./usr/bin/harnoly-cli ./usr/share/harnoly/data/denom.json \
         ./usr/share/harnoly/data/lectionary.json ./usr/share/applications/com.veskara.harnoly.desktop; do
  grep -q " $f\$" <<<"$contents" || fail "$f is not in the package"
done
echo "deb test passed"
