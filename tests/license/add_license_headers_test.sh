#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Runs tools/add_license_headers.sh on a small repository: every kind of
# file gets the right header in the right place, other files and untracked
# ones are left alone, modes survive, and a second run changes nothing.
# Usage: add_license_headers_test.sh TOOL
set -euo pipefail
tool="$1"
repo="$(mktemp -d)"
trap 'rm -rf "$repo"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$repo"
git init -q .
mkdir -p src cmake scripts "odd.dir"
printf '#include <x>\n' >src/a.cpp
printf '#!/bin/sh\necho hi\n' >scripts/s.sh
chmod 755 scripts/s.sh
printf '#!/usr/bin/env python3\n"""Doc."""\n' >scripts/t.py
printf '#!/usr/bin/env bash\nexit 0\n' >odd.dir/run
printf 'add_library(x a.cpp)\n' >src/CMakeLists.txt
printf 'set(A 1)\n' >cmake/x.cmake
printf '{"a": 1}\n' >data.json
printf '// SPDX-License-Identifier: GPL-3.0-or-later\n// Copyright (C) 2026 Veskara Calendar\n\n#pragma once\n' >done.hpp
printf '// SPDX-License-Identifier: GPL-3.0-or-later\n#pragma once\n' >half.hpp
printf 'int x;\n' >untracked.cpp
git add src scripts cmake odd.dir data.json done.hpp half.hpp
spdx_c='// SPDX-License-Identifier: GPL-3.0-or-later'
copy_c='// Copyright (C) 2026 Veskara Calendar'
spdx_h='# SPDX-License-Identifier: GPL-3.0-or-later'
copy_h='# Copyright (C) 2026 Veskara Calendar'

set +e
listed="$("$tool" --check "$repo")"
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "--check gave status $rc on files without the header"
expected_list="no licence header: cmake/x.cmake
no licence header: half.hpp
no licence header: odd.dir/run
no licence header: scripts/s.sh
no licence header: scripts/t.py
no licence header: src/CMakeLists.txt
no licence header: src/a.cpp"
[ "$listed" = "$expected_list" ] || fail "--check listed:
$listed"
[ "$(cat src/a.cpp)" = '#include <x>' ] || fail "--check changed a file"

"$tool" "$repo" >/dev/null
expect() {
  [ "$(cat "$1")" = "$2" ] || fail "$1 reads:
$(cat "$1")"
}
expect src/a.cpp "$spdx_c
$copy_c

#include <x>"
expect scripts/s.sh "#!/bin/sh
$spdx_h
$copy_h

echo hi"
expect scripts/t.py "#!/usr/bin/env python3
$spdx_h
$copy_h

\"\"\"Doc.\"\"\""
expect odd.dir/run "#!/usr/bin/env bash
$spdx_h
$copy_h

exit 0"
expect src/CMakeLists.txt "$spdx_h
$copy_h

add_library(x a.cpp)"
expect cmake/x.cmake "$spdx_h
$copy_h

set(A 1)"
expect half.hpp "$spdx_c
$copy_c

#pragma once"
expect done.hpp "$spdx_c
$copy_c

#pragma once"
expect data.json '{"a": 1}'
expect untracked.cpp 'int x;'
[ -x scripts/s.sh ] || fail "the script lost its executable mode"

git add -A src scripts cmake odd.dir half.hpp
git -c user.name=t -c user.email=t@t commit -qm headed
"$tool" "$repo" >/dev/null
[ -z "$(git status --porcelain -- . ':!untracked.cpp')" ] || fail "a second run changed: $(git status --porcelain)"
"$tool" --check "$repo" >/dev/null || fail "--check fails after the headers were added"
echo "licence header tool test passed"
