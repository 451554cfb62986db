#!/usr/bin/env bash
# Fails when a layer includes a higher one, or when game code reaches past the engine to one of its backends.
# Run from the project's root.
set -uo pipefail

layers=(engine data framework popup platform 'state|world' front hub battle app)
status=0

refuse() { # reason, include pattern, folders...
    local reason=$1 pattern=$2 lines
    shift 2
    if lines=$(grep -rnE "^#include $pattern" "$@"); then
        printf '%s:\n%s\n' "$reason" "$lines"
        status=1
    fi
}

for ((i = 0; i + 1 < ${#layers[@]}; ++i)); do
    higher=$(IFS='|' && echo "${layers[*]:i+1}")
    for folder in ${layers[i]//|/ }; do
        refuse "$folder includes a higher layer" "\"($higher)/" "src/$folder"
    done
done
refuse "An include bypasses the layers" '"\.\./' src
refuse "Only the engine may use this library" '<(SDL|pango|cairo|curl|pugixml)' --exclude-dir=engine src
refuse "The rules create no nodes" '"engine/(scene|sprites|text|ui|actions|render|particles)/' src/state src/world
exit $status
