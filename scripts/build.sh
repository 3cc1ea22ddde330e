#!/usr/bin/env bash
# Configures and builds the game, its tests and benchmarks into build/ (or $BUILD_DIR).
# Extra arguments go to CMake, e.g. scripts/build.sh -DDOMINO_ASAN=ON. DOMINO_JOBS caps the parallel
# jobs of this and the other scripts (all cores by default), so that several checkouts can build at once.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
werror=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
fi
cmake -S "$root" -B "$build_dir" -G Ninja -DDOMINO_WERROR="$werror" "$@" >/dev/null
cmake --build "$build_dir" --parallel "${DOMINO_JOBS:-$(nproc)}"
