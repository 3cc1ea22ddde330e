#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Window tests get a virtual display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$build_dir"
# Tests write their screenshots and files under the test temporary folder; a folder of this run's own
# keeps runs by other checkouts on the same machine from overwriting them mid-test.
TEST_TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/domino-tests.XXXXXX")"
export TEST_TMPDIR
trap 'rm -rf "$TEST_TMPDIR"' EXIT
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --parallel "$(nproc)"
  exit
fi
ctest --output-on-failure --parallel "$(nproc)"
