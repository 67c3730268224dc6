#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Formats the tracked C++ files with the repository's .clang-format.
# Usage: tools/format.sh [--check] [ROOT]   (--check changes nothing and fails
# on any file that is not formatted)
set -euo pipefail
mode=(-i)
if [ "${1:-}" = --check ]; then
  mode=(--dry-run --Werror)
  shift
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
if ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "not a git checkout: nothing to check"
  exit 77
fi
git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format "${mode[@]}"
