#!/usr/bin/env bash
# Usage: scripts/build.sh [PRESET [TARGET...]]
# Installs what is missing and builds a preset (release, debug or asan) into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
targets=("${@:2}")

scripts/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build "build/$preset" --target "${targets[@]:-all}"
