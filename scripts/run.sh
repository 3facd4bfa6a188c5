#!/usr/bin/env bash
# Usage: scripts/run.sh [GAME-OPTION...]
# Installs what is missing, builds, and plays against the stand-in server, which stops when the game ends.
# With --server HOST[:PORT] it plays there and starts no stand-in.
# STANDIN_OPTIONS reaches the stand-in, for example STANDIN_OPTIONS="--wild --seed 7".
set -euo pipefail

# Stay in the caller's folder, to which the paths among the options are relative.
root=$(cd "$(dirname "$0")/.." && pwd)
programs=$root/build/release

"$root/scripts/build.sh" release landlord landlord-standin resources

for option; do
    case $option in
    --server | --server=* | --help | -h) exec "$programs/landlord" "$@" ;;
    esac
done

read -ra standin_options <<<"${STANDIN_OPTIONS:-}"
standin=
game=
trap 'kill $game $standin 2>/dev/null || true; wait' EXIT

# The stand-in prints a line once it listens, and exits with status 2 when its port is taken.
for port in {20201..20220}; do
    exec {output}< <(exec "$programs/landlord-standin" --port "$port" "${standin_options[@]}")
    standin=$!
    if read -r -u "$output" greeting; then
        echo "$greeting"
        break
    fi
    wait "$standin" || (($? == 2)) || exit 1
    standin=
done
if [[ -z $standin ]]; then
    echo "The stand-in server found no free port." >&2
    exit 1
fi

# In the background, so that a signal to this script is acted on at once.
"$programs/landlord" --server "127.0.0.1:$port" --sandbox "$@" &
game=$!
wait "$game"
