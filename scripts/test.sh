#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build (each test on its own, then
# each binary whole in a shuffled order), the browser build in headless Chromium, then the whole suite
# again built with the address, leak and undefined-behaviour sanitizers (build-sanitize/, no
# benchmarks), then the fuzz targets over their seed inputs and briefly on new ones (FUZZ_SECONDS each,
# 20 by default; 0 skips fuzzing but not the replay). Window tests get a virtual display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
sanitize_dir="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
fuzz_seconds="${FUZZ_SECONDS:-20}"

run_in_display() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}

# Without a session bus, the D-Bus library that SDL loads starts one by forking the game and
# allocating in the child; under the address sanitizer that child can wait forever on an allocator
# lock another thread held. The tests need no bus, so a session without one says so.
run_ctest() {
  DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}" \
    run_in_display ctest --output-on-failure --parallel "${DOMINO_JOBS:-$(nproc)}" "$@"
}

"$root/scripts/setup.sh"

"$root/scripts/build.sh"
# Tests write their screenshots and files under the test temporary folder; a folder of this run's own
# keeps runs by other checkouts on the same machine from overwriting them mid-test.
TEST_TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/domino-tests.XXXXXX")"
export TEST_TMPDIR
trap 'rm -rf "$TEST_TMPDIR"' EXIT
(cd "$build_dir" && run_ctest)

# ctest starts every test in a process of its own; here each binary runs whole in one process, in a
# shuffled order (a fixed seed, so a failure can be run again), so a test that leans on what an
# earlier one left behind fails.
echo "test: each test binary in one process, shuffled"
# The binaries run side by side, as many at once as the build's jobs, each on a display of its own; a
# binary runs mostly on one core, so one after another would leave the others idle.
shuffled_failed=()
run_shuffled() {
  local binary="$1"
  DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}" run_in_display "$build_dir/tests/$binary" \
    --gtest_shuffle --gtest_random_seed=7919 --gtest_brief=1 >"$TEST_TMPDIR/$binary-shuffled.log" 2>&1
}
declare -A shuffled_pids=()
for binary in engine_tests domino_tests integration_tests e2e_tests; do
  while [ "$(jobs -rp | wc -l)" -ge "${DOMINO_JOBS:-$(nproc)}" ]; do wait -n || true; done
  run_shuffled "$binary" &
  shuffled_pids[$binary]=$!
done
for binary in "${!shuffled_pids[@]}"; do
  wait "${shuffled_pids[$binary]}" || shuffled_failed+=("$binary")
done
for binary in "${shuffled_failed[@]}"; do
  grep -E -A10 'Failure|Abort|FAILED' "$TEST_TMPDIR/$binary-shuffled.log" | tail -60 || true
  echo "test: $binary failed in a shuffled order (--gtest_shuffle --gtest_random_seed=7919)" >&2
done
[ ${#shuffled_failed[@]} -eq 0 ] || exit 1

# The same game built to WebAssembly, played in headless Chromium (its libraries are built once per
# machine into a cache; see scripts/web.sh).
"$root/scripts/web-test.sh"

echo "test: the suite again under the address, leak and undefined-behaviour sanitizers"
# Warnings are the normal build's business: with the sanitizers' instrumentation GCC warns falsely
# inside the standard library (maybe-uninitialized in std::regex), so they do not fail this build.
# It is optimised less and keeps only line tables for its reports' stacks: on two cores that builds in
# about 7 minutes instead of 11.6, and its tests spend their time waiting on windows, not computing.
BUILD_DIR="$sanitize_dir" "$root/scripts/build.sh" -DDOMINO_ASAN=ON -DDOMINO_UBSAN=ON -DDOMINO_BENCH=OFF \
  -DDOMINO_WERROR=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
(cd "$sanitize_dir" && run_ctest)

echo "test: fuzz targets"
"$root/scripts/fuzz.sh" --replay
if [ "$fuzz_seconds" -gt 0 ]; then
  "$root/scripts/fuzz.sh" "$fuzz_seconds"
fi
