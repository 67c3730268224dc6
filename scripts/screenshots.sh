#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Renders the main window offscreen (Korean and English, light and dark)
# into docs/screenshots, from a release build of this source tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" fonts-noto-cjk fonts-noto-color-emoji
. "$root/scripts/release_build.sh"
release_build harnoly-screenshots
QT_QPA_PLATFORM=offscreen "$build/tools/harnoly-screenshots" "$root/docs/screenshots"
