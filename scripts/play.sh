#!/usr/bin/env bash
# Usage: play.sh [GAME-OPTION...]
# Plays against the stand-in server, which stops when the game ends. The two programs lie beside this script, or in
# LANDLORD_PROGRAMS. Installed as landlord-play; scripts/run.sh builds first and then comes here.
# With --server HOST[:PORT] it plays there and starts no stand-in.
# STANDIN_OPTIONS reaches the stand-in, for example STANDIN_OPTIONS="--wild --seed 7".
set -euo pipefail

programs=${LANDLORD_PROGRAMS:-$(cd "$(dirname "$(readlink -f "$0")")" && pwd)}

# The stand-in keeps its accounts in the game's data folder, beside the id that names the player's device.
data_dir=()
previous=
for option; do
    case $option in
    --server | --server=* | --help | -h) exec "$programs/landlord" "$@" ;;
    --data-dir=*) data_dir=(--data-dir "${option#--data-dir=}") ;;
    esac
    [[ $previous != --data-dir ]] || data_dir=(--data-dir "$option")
    previous=$option
done

read -ra standin_options <<<"${STANDIN_OPTIONS:-}"
standin_options+=("${data_dir[@]}")
standin=
game=
trap 'kill $game $standin 2>/dev/null || true; wait' EXIT

# The stand-in prints a line once it listens, and exits with status 4 when its port is taken.
for port in {20201..20220}; do
    exec {output}< <(exec "$programs/landlord-standin" --port "$port" "${standin_options[@]}")
    standin=$!
    if read -r -u "$output" greeting; then
        echo "$greeting"
        break
    fi
    wait "$standin" || (($? == 4)) || exit 1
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
