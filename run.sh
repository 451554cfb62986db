#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the launcher: ./run.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --target game
exec "$root/build/release/duskreaver" "$@"
