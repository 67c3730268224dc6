#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Draws the graph of the program's libraries and executables, as CMake sees
# their links, into docs/library-graph.svg (Graphviz's dot). Tests,
# benchmarks, tools and the system libraries are left out, so the graph
# shows what the program is made of.
# Usage: tools/library_graph.sh [OUT.svg]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/library-graph.svg}"
"$root/scripts/deps.sh" graphviz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/CMakeGraphVizOptions.cmake" <<'OPTIONS'
set(GRAPHVIZ_GRAPH_NAME "harnoly")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_INTERFACE_LIBS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "harnoly-screenshots")
OPTIONS
cmake -S "$root" -B "$work" -G Ninja -DHARNOLY_BUILD_TESTS=OFF -DHARNOLY_BUILD_BENCH=OFF \
  --graphviz="$work/harnoly.dot" >/dev/null
# CMake adds a legend of every kind of target; the graph has three kinds.
awk '/^subgraph clusterLegend/ {skip = 1} !skip {print} skip && /^}/ {skip = 0}' "$work/harnoly.dot" >"$work/graph.dot"
dot -Tsvg -Grankdir=BT -Nfontname=sans "$work/graph.dot" -o "$out"
echo "wrote $out"
