#!/usr/bin/env bash
# Usage: scripts/format.sh [--check]
# Formats the C++ sources, or only reports the ones that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
