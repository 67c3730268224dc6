#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Builds a release and packs it as a Debian package under build/package/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" dpkg-dev
. "$root/scripts/release_build.sh"
release_build
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$root/build/package"
ls "$root"/build/package/*.deb
