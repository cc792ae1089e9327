#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 1000 dealt board games through tarrowin-solve on standard input, as one
# batch, each search timed over the same games, median wall time of 5 runs:
#   plain: combinations searched per second (target: 200 million or more);
#   --full: wall time per game (target: under 3 ms).
# Arguments: the build folder, then "plain" or "full" for one search alone.
# BATCH_RUNS and FULL_RUNS set the number of runs of each.
set -euo pipefail
build="${1:?usage: batch.sh BUILD_FOLDER [plain|full]}"
which="${2:-both}"
case $which in
  plain|full|both) ;;
  *) echo "usage: batch.sh BUILD_FOLDER [plain|full]" >&2; exit 2 ;;
esac
solve="$build/app/tarrowin-solve/tarrowin-solve"
deal="$build/bench/solver/bench_complete"
for b in "$solve" "$deal"; do
  [ -x "$b" ] || { echo "batch.sh: $b is not built" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$deal" --deal 1000 >"$work/games.txt"

# time_solve RUNS ARGS...: runs tarrowin-solve ARGS on the games RUNS times,
# keeps the output of the last run in out.txt and prints the median wall
# time in nanoseconds.
time_solve() {
  local runs=$1 start end
  shift
  : >"$work/times"
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$solve" "$@" <"$work/games.txt" >"$work/out.txt"
    end=$(date +%s%N)
    echo $((end - start)) >>"$work/times"
  done
  sort -n "$work/times" | awk '{t[NR] = $1} END{print t[int((NR + 1) / 2)]}'
}

if [ "$which" != full ]; then
  runs="${BATCH_RUNS:-5}"
  median=$(time_solve "$runs")
  games=$(grep -c '^Searched ' "$work/out.txt")
  combinations=$(awk '/^Searched /{s += $2} END{print s}' "$work/out.txt")
  awk -v g="$games" -v c="$combinations" -v ns="$median" -v r="$runs" 'BEGIN{
    printf "%d games, %d combinations; median wall time of %d runs %.1f ms: %.1f million combinations/s\n",
           g, c, r, ns / 1e6, c / (ns / 1e9) / 1e6 }'
fi

if [ "$which" != plain ]; then
  runs="${FULL_RUNS:-5}"
  median=$(time_solve "$runs" --full)
  games=$(grep -c -E '^(No answer reaches|[0-9]+ distinct answers?\.)' "$work/out.txt")
  answers=$(awk '/ distinct answers?\.$/{s += $1} END{print s}' "$work/out.txt")
  awk -v g="$games" -v a="$answers" -v ns="$median" -v r="$runs" 'BEGIN{
    printf "%d games, %d answers; median wall time of %d runs %.1f ms: %.3f ms per game\n",
           g, a, r, ns / 1e6, ns / 1e6 / g }'
fi
