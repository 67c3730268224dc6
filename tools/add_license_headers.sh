#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Puts the licence header at the top of every tracked source, CMake file and
# script that lacks it: "//" lines in C++, "#" lines (after the #! line) in
# shell, CMake and Python. A second run changes nothing.
# Usage: tools/add_license_headers.sh [--check] [REPO_DIR]
#   --check  change nothing: list the files without the header, fail if any.
set -euo pipefail
check=false
if [ "${1:-}" = "--check" ]; then check=true; shift; fi
repo="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
spdx="SPDX-License-Identifier: GPL-3.0-or-later"
copyright="Copyright (C) 2026 Veskara Calendar"

# The comment leader of a file that takes the header; nothing for the rest.
leader() {
  case "$1" in .*/*) return ;; esac  # hidden folders hold the CI runner's entry point, left as the runner has it
  case "${1##*/}" in
    *.cpp | *.hpp | *.h | *.cpp.in | *.hpp.in) echo "//" ;;
    CMakeLists.txt | *.cmake | *.sh | *.py) echo "#" ;;
    *.*) ;;
    *) if [ "$(head -c 2 "$repo/$1")" = "#!" ]; then echo "#"; fi ;;  # scripts without an extension
  esac
}

# True when both header lines are among the first five.
has_header() {
  local top
  top="$(head -n 5 "$2")"
  grep -qxF "$1 $spdx" <<<"$top" && grep -qxF "$1 $copyright" <<<"$top"
}

# Rewrites the file in place (keeping its mode): the #! line, the header, a
# blank line, then the rest without any stray header line of its own.
add_header() {
  local tmp
  tmp="$(mktemp)"
  awk -v first="$1 $spdx" -v second="$1 $copyright" '
    NR == 1 && /^#!/ { print; next }
    !done { print first; print second; print ""; done = 1 }
    NR <= 5 && ($0 == first || $0 == second) { next }
    { print }
  ' "$2" >"$tmp"
  cat "$tmp" >"$2"
  rm -f "$tmp"
}

if ! git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "$repo is not a git checkout: no tracked files to look at" >&2
  exit 77
fi

missing=0
while IFS= read -r -d '' file; do
  [ -f "$repo/$file" ] || continue
  lead="$(leader "$file")"
  [ -n "$lead" ] || continue
  has_header "$lead" "$repo/$file" && continue
  if $check; then
    echo "no licence header: $file"
    missing=$((missing + 1))
  else
    add_header "$lead" "$repo/$file"
    echo "added: $file"
  fi
done < <(git -C "$repo" ls-files -z)

if [ "$missing" -gt 0 ]; then
  echo "$missing file(s) lack the licence header; tools/add_license_headers.sh adds it" >&2
  exit 1
fi
