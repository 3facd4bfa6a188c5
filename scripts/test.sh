#!/usr/bin/env bash
# Usage: scripts/test.sh [PRESET [CTEST-OPTION...]]
# Builds and runs every test. Needs no display, sound card or internet.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
scripts/build.sh "$preset"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The software GL driver's threads leave dynamic TLS ranges that the leak checker cannot walk; it then crashes at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0
# Under a real window the session bus library keeps what it allocated until exit.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/tests/support/leaks.supp
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
