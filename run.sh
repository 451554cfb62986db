#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the launcher: ./run.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# The launcher's text, from its source, which is there before anything is installed or built.
usage() {
    sed -n '/USAGE = """/,/""";/{/"""/!p}' "$root/host/java/com/quorvel/tembrook/Options.java" | sed 's/^        //'
}

refuse() {
    echo "duskreaver: $1 (try --help)" >&2
    exit 2
}

# Checks the options as the launcher does, so that --help and a bad option are answered at once, without installing
# or building for minutes first. Good options are left to the launcher.
answerAtOnce() {
    local help=false name value
    while (($# > 0)); do
        name=${1%%=*}
        if [[ $name == --help ]]; then
            help=true
        else
            if [[ $1 == *=* ]]; then
                value=${1#*=}
            elif (($# > 1)); then
                shift && value=$1
            else
                value=
            fi
            case $name in
                --data-dir | --assets) [[ -n $value ]] || refuse "$name needs a folder" ;;
                --language) [[ $value =~ ^(ko|en|ja|zhs|zht|de|es|fr|pt)$ ]] ||
                    refuse "--language needs one of ko, en, ja, zhs, zht, de, es, fr, pt" ;;
                --country) [[ $value =~ ^[A-Za-z]{2}$ ]] || refuse "--country needs a code of two letters" ;;
                *) refuse "unknown option $name" ;;
            esac
        fi
        shift
    done
    if $help; then
        usage
        exit 0
    fi
}

answerAtOnce "$@"
"$root/scripts/install-packages.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --target game
exec "$root/build/release/duskreaver" "$@"
