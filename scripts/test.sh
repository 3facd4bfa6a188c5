#!/usr/bin/env bash
# Usage: scripts/test.sh [PRESET [CTEST-OPTION...]]
# Builds and runs every test. Needs no display, sound card or internet.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
scripts/build.sh "$preset"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
