#!/usr/bin/env bash
# Builds the fuzz targets (libFuzzer, clang, with the address and undefined-behaviour sanitizers) into
# build-fuzz/ (or $FUZZ_BUILD_DIR) and runs them.
#
#   scripts/fuzz.sh --replay              run every seed input of fuzz/corpus/ once (what CI does first)
#   scripts/fuzz.sh SECONDS [TARGET...]   fuzz each target (all when none is named) for SECONDS
#
# Targets: content_loader (the data files), preference_store (the preference file), save_string (the
# saved-variables string), partner_answer (the reward partner's answer to a ping), data_files (the
# content folder, app_settings.json and the remote-config file it names, loaded together). New inputs
# go to build-fuzz/corpus/<target>/, which starts from the seeds in the tree and grows from run to run; a
# crashing input is written to build-fuzz/crashes/<target>/ and the script fails. Add a crash's input
# to fuzz/corpus/<target>/ once it is mended.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
all_targets=(content_loader preference_store save_string partner_answer data_files)

mode="${1:-}"
if [ -z "$mode" ]; then
  sed -n '2,13p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
  exit 2
fi
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=("${all_targets[@]}")
fi

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDOMINO_FUZZ=ON -DDOMINO_TESTS=OFF -DDOMINO_BENCH=OFF >/dev/null
build_targets=()
for target in "${targets[@]}"; do
  build_targets+=("${target}_fuzz")
done
cmake --build "$build_dir" --parallel "${DOMINO_JOBS:-$(nproc)}" --target "${build_targets[@]}"

# A leak in a fuzz target is a fault like any other; the outside libraries the targets link are not
# started by them, so no suppressions are needed here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
dict="$root/fuzz/json.dict"

for target in "${targets[@]}"; do
  binary="$build_dir/fuzz/${target}_fuzz"
  seeds="$root/fuzz/corpus/$target"
  crashes="$build_dir/crashes/$target"
  mkdir -p "$crashes"
  options=(-artifact_prefix="$crashes/" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0)
  if [ -f "$dict" ]; then
    options+=(-dict="$dict")
  fi
  if [ "$mode" = "--replay" ]; then
    echo "fuzz: replaying $(ls "$seeds" | wc -l) seed inputs of $target"
    "$binary" "${options[@]}" -runs=0 "$seeds" 2>"$build_dir/$target-replay.log" ||
      { cat "$build_dir/$target-replay.log"; exit 1; }
  else
    work="$build_dir/corpus/$target"
    mkdir -p "$work"
    echo "fuzz: $target for $mode s"
    "$binary" "${options[@]}" -max_total_time="$mode" "$work" "$seeds" 2>"$build_dir/$target-fuzz.log" ||
      { tail -n 60 "$build_dir/$target-fuzz.log"; exit 1; }
    grep -E "^#[0-9]+[[:space:]]+DONE" "$build_dir/$target-fuzz.log" | tail -n 1 | sed "s/^/fuzz: $target /" || true
  fi
done
echo "fuzz: no crash"
