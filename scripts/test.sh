#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the whole suite again
# built with the address, leak and undefined-behaviour sanitizers (build-sanitize/, no benchmarks),
# then the fuzz targets over their seed inputs and briefly on new ones (FUZZ_SECONDS each, 20 by
# default; 0 skips fuzzing but not the replay). Window tests get a virtual display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
sanitize_dir="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
fuzz_seconds="${FUZZ_SECONDS:-20}"

run_ctest() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --parallel "$(nproc)" "$@"
  else
    ctest --output-on-failure --parallel "$(nproc)" "$@"
  fi
}

"$root/scripts/setup.sh"

"$root/scripts/build.sh"
# Tests write their screenshots and files under the test temporary folder; a folder of this run's own
# keeps runs by other checkouts on the same machine from overwriting them mid-test.
TEST_TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/domino-tests.XXXXXX")"
export TEST_TMPDIR
trap 'rm -rf "$TEST_TMPDIR"' EXIT
(cd "$build_dir" && run_ctest)

echo "test: the suite again under the address, leak and undefined-behaviour sanitizers"
# Warnings are the normal build's business: with the sanitizers' instrumentation GCC warns falsely
# inside the standard library (maybe-uninitialized in std::regex), so they do not fail this build.
BUILD_DIR="$sanitize_dir" "$root/scripts/build.sh" -DDOMINO_ASAN=ON -DDOMINO_UBSAN=ON -DDOMINO_BENCH=OFF \
  -DDOMINO_WERROR=OFF
(cd "$sanitize_dir" && run_ctest)

echo "test: fuzz targets"
"$root/scripts/fuzz.sh" --replay
if [ "$fuzz_seconds" -gt 0 ]; then
  "$root/scripts/fuzz.sh" "$fuzz_seconds"
fi
