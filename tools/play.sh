#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup-debian.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)" --target korvane-poker
exec build/release/app/korvane-poker "$@"
