#!/usr/bin/env bash
# Usage: scripts/tidy.sh
# Checks that the layers hold, then runs the chosen clang-tidy checks (.clang-tidy) over every source of src/, tools/
# and tests/. Says nothing when all is clean; otherwise prints the findings and fails. TIDY_JOBS sets how many files
# are checked at once (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
complain() {
    echo "$1" >&2
    failed=1
}

# The #include lines of the given folders whose target matches the pattern, as file:line:text.
includes() {
    local pattern=$1
    shift
    grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*$pattern" "$@" || true
}

# Each library includes only itself and what lies below it.
declare -A below=(
    [base]='base'
    [rules]='rules|base'
    [net]='net|base'
    [engine]='engine|base'
    [foundation]='foundation|engine|rules|base'
)
for library in "${!below[@]}"; do
    while IFS= read -r line; do
        [[ -z $line ]] || complain "$line: $library/ includes from above it"
    done < <(includes '"' "src/$library" | grep -vE "#[[:space:]]*include[[:space:]]*\"(${below[$library]})/")
done

# The client's folders stay below the programs that are built on it.
client=(src/app src/protocol src/widgets src/room src/login src/halls src/rankings src/shop src/rewards src/help src/slot)
while IFS= read -r line; do
    [[ -z $line ]] || complain "$line: the client includes a program built on it"
done < <(includes '"(desktop|jni)/' "${client[@]}")

# The window system and the graphics library stay behind the engine (and the desktop for the window).
while IFS= read -r line; do
    [[ -z $line ]] || complain "$line: only engine/ and desktop/ include SDL"
done < <(includes '<SDL' src | grep -vE '^src/(engine|desktop)/')
gl_nodes=()  # Nodes outside the engine that draw with GL of their own, as paths below src/.
while IFS= read -r line; do
    file=${line%%:*}
    [[ -z $line || " ${gl_nodes[*]} " == *" ${file#src/} "* ]] || complain "$line: only engine/ includes GL"
done < <(includes '<(GL|GLES[0-9]*|EGL|KHR)/' src | grep -vE '^src/engine/')

# Only the protocol reads or writes packets.
while IFS= read -r line; do
    [[ -z $line ]] || complain "$line: only protocol/ reads or writes packets"
done < <(includes '"(net/(Packet|PacketParser|Framing)|protocol/BodyReader)\.h"' src | grep -vE '^src/(net|protocol)/')

# A header forward-declares the three large classes that everything calls; only sources include them, and the support
# headers that only their own folder's sources include.
while IFS= read -r line; do
    [[ -z $line ]] || complain "$line: a header includes a neighbour it should forward-declare"
done < <(includes '"(app/VantaMain|protocol/NetSystem|room/LandlordGameRoom)\.h"' "${client[@]}" |
    grep -E '^[^:]*\.h:' | grep -vE '^[^:]*Support\.h:')

# clang-tidy reads the compile commands of the sanitizer build: that is built with the clang of the same version, so its
# flags and precompiled headers are understood. Only those headers need building.
scripts/build.sh asan landlord_pch landlord_test_pch >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! git ls-files -z 'src/*.cpp' 'tools/*.cpp' 'tests/*.cpp' |
    xargs -0 -r -n 4 -P "${TIDY_JOBS:-$(nproc)}" clang-tidy -p build/asan --quiet >"$log" 2>&1; then
    grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' \
        "$log" >&2 || true
    complain "clang-tidy found the above"
fi

exit "$failed"
