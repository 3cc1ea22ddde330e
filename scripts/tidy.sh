#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the game's and the engine's own sources (src/
# and app/) against the compile commands of the build in build/ (or $BUILD_DIR), which must exist.
# Tests and benchmarks are left out: they are checked by running them, and leaving them out halves
# the time of a run on a two-core machine. Any finding fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
if [ ! -f "$build_dir/compile_commands.json" ]; then
  echo "tidy: no $build_dir/compile_commands.json; run scripts/build.sh first" >&2
  exit 2
fi
cd "$root"
mapfile -t sources < <(git ls-files 'src/*.cpp' 'app/*.cpp')
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# run-clang-tidy takes regular expressions; each file is anchored to its full path.
run-clang-tidy -quiet -p "$build_dir" -j "${DOMINO_JOBS:-$(nproc)}" "${sources[@]/#/^$root/}" >"$log" 2>&1 || true
if grep -E '(warning|error): ' "$log" | grep -v 'warnings generated' >/dev/null; then
  grep -E -A3 '(warning|error): ' "$log" | grep -v 'warnings generated'
  echo "tidy: findings above" >&2
  exit 1
fi
echo "tidy: ${#sources[@]} files clean"
