#!/usr/bin/env bash
# Builds everything, checks the formatting and runs the tests, both optimised and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format-19 --dry-run --Werror
for preset in release asan; do
    cmake --preset $preset >/dev/null
    cmake --build --preset $preset
    ctest --preset $preset --parallel "$(nproc)" --no-tests=error
done
