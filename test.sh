#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display and no sound card.
# Usage: ./test.sh [release|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
case ${1:-} in
    release | sanitize) preset=$1 && shift ;;
    "" | -*) ;;
    *) echo "Usage: ./test.sh [release|sanitize] [ctest options]" >&2 && exit 2 ;;
esac

scripts/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
