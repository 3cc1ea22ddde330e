#!/usr/bin/env bash
# Plays N seeded headless matches of the game built with the address, leak and undefined-behaviour
# sanitizers, one process per match, as many at once as there are cores, and prints the matches
# played, the crashes and the sanitizer reports.
#
#   scripts/soak.sh N [FIRST_SEED]        e.g. scripts/soak.sh 1000 1
#
# Uses the sanitizer build in build-sanitize/ (or $SANITIZE_BUILD_DIR), building it when needed. The
# output of every run that crashed or reported is kept in build-sanitize/soak/seed-<S>.log. Exits
# non-zero when any run crashed or reported.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
count="${1:-}"
first="${2:-1}"
if ! [[ "$count" =~ ^[0-9]+$ ]] || ! [[ "$first" =~ ^[0-9]+$ ]]; then
  sed -n '2,10p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
  exit 2
fi

# The same configuration as the sanitizer build of scripts/test.sh, so the two share one build.
BUILD_DIR="$build_dir" "$root/scripts/build.sh" -DDOMINO_ASAN=ON -DDOMINO_UBSAN=ON -DDOMINO_BENCH=OFF \
  -DDOMINO_WERROR=OFF >/dev/null

logs="$build_dir/soak"
rm -rf "$logs"
mkdir -p "$logs"

# One match: prints "<seed> <matches finished> <crashed 0|1> <reports>".
play() {
  local seed="$1" log="$logs/seed-$1.log" status=0
  "$root/scripts/sanitized.sh" "$build_dir/app/domino" --headless --autoplay 1 --seed "$seed" --fixed-dt 0.05 >"$log" 2>&1 || status=$?
  local matches reports crashed=0
  matches=$(grep -c '^match ' "$log" || true)
  reports=$(grep -cE '^==[0-9]+==ERROR|runtime error:' "$log" || true)
  if [ "$status" -ne 0 ]; then
    crashed=1
  fi
  if [ "$crashed" -eq 0 ] && [ "$reports" -eq 0 ]; then
    rm -f "$log"
  fi
  echo "$seed $matches $crashed $reports"
}
export -f play
export root build_dir logs

results=$(seq "$first" $((first + count - 1)) | xargs -P "${DOMINO_JOBS:-$(nproc)}" -I{} bash -c 'play {}')
matches=$(awk '{m += $2} END {print m + 0}' <<<"$results")
crashes=$(awk '{c += $3} END {print c + 0}' <<<"$results")
reports=$(awk '{r += $4} END {print r + 0}' <<<"$results")
echo "soak: $count runs from seed $first: $matches matches, $crashes crashes, $reports sanitizer reports"
if [ "$crashes" -ne 0 ] || [ "$reports" -ne 0 ]; then
  awk '$3 != 0 || $4 != 0 {print "soak: seed " $1 " crashed=" $3 " reports=" $4}' <<<"$results"
  echo "soak: logs in $logs"
  exit 1
fi
