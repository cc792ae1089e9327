#!/usr/bin/env bash
# 1000 dealt board games through `tarrowin-solve --full` on standard input,
# as one batch: wall time per game, median of 5 runs (target: under 3 ms).
# Argument: the build folder.
set -euo pipefail
build="${1:?usage: full.sh BUILD_FOLDER}"
solve="$build/app/tarrowin-solve/tarrowin-solve"
deal="$build/bench/solver/bench_complete"
runs="${FULL_RUNS:-5}"
for b in "$solve" "$deal"; do
  [ -x "$b" ] || { echo "full.sh: $b is not built" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$deal" --deal 1000 >"$work/games.txt"

for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$solve" --full <"$work/games.txt" >"$work/out.txt"
  end=$(date +%s%N)
  echo $((end - start)) >>"$work/times"
done

games=$(grep -c -E '^(No answer reaches|[0-9]+ distinct answers?\.)' "$work/out.txt")
answers=$(awk '/ distinct answers?\.$/{s += $1} END{print s}' "$work/out.txt")
median=$(sort -n "$work/times" | awk '{t[NR] = $1} END{print t[int((NR + 1) / 2)]}')
awk -v g="$games" -v a="$answers" -v ns="$median" -v r="$runs" 'BEGIN{
  printf "%d games, %d answers; median wall time of %d runs %.1f ms: %.3f ms per game\n",
         g, a, r, ns / 1e6, ns / 1e6 / g }'
