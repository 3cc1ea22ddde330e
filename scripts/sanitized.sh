#!/usr/bin/env bash
# Runs one program of the sanitizer build (a test binary, or the game) with the sanitizers' settings:
#   scripts/sanitized.sh build-sanitize/tests/engine_tests --gtest_filter=Routine*
# CMake runs the sanitizer build's tests through it, so ctest there needs nothing else.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/sanitizer-env.sh"
# Mesa unloads its driver when a window's renderer closes; the leak check at exit then finds what the
# driver allocated with no library left to name it, and a suppression cannot match a nameless stack.
# With the driver loaded from the start it stays mapped to the end, its memory is scanned like any
# other library's, and it reports nothing. The address sanitizer's runtime must come first.
driver="/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"
if [ -f "$driver" ] && ldd "$1" 2>/dev/null | grep -q libasan; then
  asan_runtime="$(c++ -print-file-name=libasan.so)"
  export LD_PRELOAD="$(realpath "$asan_runtime"):$driver${LD_PRELOAD:+:$LD_PRELOAD}"
fi
exec "$@"
