#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs the whole test suite. Without a display,
# the suite runs inside its own Xvfb so that window, 3D and shader tests render for real.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup-debian.sh
cmake --preset debug
cmake --build --preset debug --parallel "$(nproc)"
# The game is played and the benchmarks measured in release: prove that build too.
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"

run_suite=(ctest --preset debug --parallel "$(nproc)" --timeout 600)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" "${run_suite[@]}"
else
  "${run_suite[@]}"
fi
