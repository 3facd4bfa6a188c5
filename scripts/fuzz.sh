#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS [NAME...]]
# Fuzzes every target of tests/fuzz, or the named ones, for SECONDS each (default 60). What a run learns is kept in
# build/fuzz/corpus, and an input that fails is written to build/fuzz/failures.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
names=("${@:2}")
if ((${#names[@]} == 0)); then
  for seeds in tests/fuzz/corpus/*/; do names+=("$(basename "$seeds")"); done
fi

scripts/build.sh fuzz "${names[@]/#/fuzz-}"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for name in "${names[@]}"; do
  mkdir -p "build/fuzz/corpus/$name" build/fuzz/failures
  "build/fuzz/fuzz-$name" -max_total_time="$seconds" -artifact_prefix="build/fuzz/failures/$name-" \
    "build/fuzz/corpus/$name" "tests/fuzz/corpus/$name"
done
