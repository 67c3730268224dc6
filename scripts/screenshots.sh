#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Renders the main window offscreen (Korean and English, light and dark),
# the preaching history's panel and map, the agenda, and the first page of
# each printed sheet (a sample Easter week's bulletin among them) into
# docs/screenshots, from a release build of this source tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" fonts-noto-cjk fonts-noto-color-emoji poppler-utils
. "$root/scripts/release_build.sh"
release_build harnoly-screenshots harnoly-history-screenshots harnoly-agenda-screenshots harnoly-cli harnoly-bulletin-sample
QT_QPA_PLATFORM=offscreen "$build/tools/harnoly-screenshots" "$root/docs/screenshots"
QT_QPA_PLATFORM=offscreen "$build/tools/harnoly-history-screenshots" "$root/docs/screenshots"
QT_QPA_PLATFORM=offscreen "$build/tools/harnoly-agenda-screenshots" "$root/docs/screenshots"

sheets="$(mktemp -d)"
trap 'rm -rf "$sheets"' EXIT
# An empty records file keeps the user's own events and sermons off the pictures.
: >"$sheets/empty.db"
"$build/cli/harnoly-cli" pdf month 2026-05 --db "$sheets/empty.db" -o "$sheets/month.pdf"
"$build/cli/harnoly-cli" pdf year 2026 --lang en --db "$sheets/empty.db" -o "$sheets/year.pdf"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$sheets/month.pdf" "$root/docs/screenshots/sheet-month-ko"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$sheets/year.pdf" "$root/docs/screenshots/sheet-year-en"
"$build/tools/harnoly-bulletin-sample" "$sheets/bulletin.db"
"$build/cli/harnoly-cli" pdf bulletin 2027-03-28 --db "$sheets/bulletin.db" -o "$sheets/bulletin.pdf"
"$build/cli/harnoly-cli" pdf bulletin 2027-03-28 --folded --lang en --db "$sheets/bulletin.db" \
  -o "$sheets/bulletin-folded.pdf"
pdftoppm -png -r 60 -singlefile "$sheets/bulletin.pdf" "$root/docs/screenshots/sheet-bulletin-ko"
pdftoppm -png -r 60 -singlefile "$sheets/bulletin-folded.pdf" "$root/docs/screenshots/sheet-bulletin-folded-en"
