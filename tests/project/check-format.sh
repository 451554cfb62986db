#!/usr/bin/env bash
# Fails when clang-format would change a C++ file. Run from the project's root.
set -euo pipefail
find src tools tests bench host \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 64 -P 4 clang-format --dry-run --Werror
