#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Builds the program from the source tree and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" fonts-noto-cjk fonts-noto-color-emoji
. "$root/scripts/release_build.sh"
release_build harnoly
exec "$build/harnoly" "$@"
