#!/usr/bin/env bash
# 1000 dealt board games through tarrowin-solve on standard input, as one
# batch: combinations searched per second of wall time, median of 5 runs.
# Target: 200 million or more. Argument: the build folder.
set -euo pipefail
build="${1:?usage: batch.sh BUILD_FOLDER}"
solve="$build/app/tarrowin-solve/tarrowin-solve"
deal="$build/bench/solver/bench_complete"
runs="${BATCH_RUNS:-5}"
for b in "$solve" "$deal"; do
  [ -x "$b" ] || { echo "batch.sh: $b is not built" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$deal" --deal 1000 >"$work/games.txt"

for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$solve" <"$work/games.txt" >"$work/out.txt"
  end=$(date +%s%N)
  echo $((end - start)) >>"$work/times"
done

games=$(grep -c '^Searched ' "$work/out.txt")
combinations=$(awk '/^Searched /{s += $2} END{print s}' "$work/out.txt")
median=$(sort -n "$work/times" | awk '{t[NR] = $1} END{print t[int((NR + 1) / 2)]}')
awk -v g="$games" -v c="$combinations" -v ns="$median" -v r="$runs" 'BEGIN{
  printf "%d games, %d combinations; median wall time of %d runs %.1f ms: %.1f million combinations/s\n",
         g, c, r, ns / 1e6, c / (ns / 1e9) / 1e6 }'
