#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game, e.g.
# scripts/run.sh --autoplay 3 --seed 7
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "$build_dir/app/domino" "$@"
