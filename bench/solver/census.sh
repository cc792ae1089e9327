#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole census (every board, targets 101 to 999, both searches) on 1
# thread and on 2: median wall time of 3 runs each (target: under 15 s).
# Argument: the build folder.
set -euo pipefail
build="${1:?usage: census.sh BUILD_FOLDER}"
solve="$build/app/tarrowin-solve/tarrowin-solve"
runs="${CENSUS_RUNS:-3}"
[ -x "$solve" ] || { echo "census.sh: $solve is not built" >&2; exit 1; }

for j in 1 2; do
  times=()
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$solve" --census -j "$j" >/dev/null
    end=$(date +%s%N)
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v j="$j" -v r="$runs" '{t[NR] = $1} END{
    printf "census -j %d: median wall time of %d runs %.2f s\n", j, r, t[int((NR + 1) / 2)] / 1e9 }'
done
