#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
project=$(dirname "$0")

"$project/tools/install-packages"
(cd "$project" && cmake --preset release >/dev/null && cmake --build --preset release --target lumvark)
exec "$project/build/release/bin/lumvark" "$@"
