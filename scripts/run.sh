#!/usr/bin/env bash
# Usage: scripts/run.sh [GAME-OPTION...]
# Installs what is missing, builds, and plays against the stand-in server, which stops when the game ends.
# With --server HOST[:PORT] it plays there and starts no stand-in.
# STANDIN_OPTIONS reaches the stand-in, for example STANDIN_OPTIONS="--wild --seed 7".
set -euo pipefail

# Stay in the caller's folder, to which the paths among the options are relative.
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/build.sh" release landlord landlord-standin resources
LANDLORD_PROGRAMS=$root/build/release exec "$root/scripts/play.sh" "$@"
