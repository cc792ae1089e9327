#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cold start to the first painted main window: the median wall time of 15
# runs of the probe, which exits right after the first paint. Offscreen.
# Usage: coldstart.sh BUILD-FOLDER
set -eu
probe="$1/bench/mainwindow/coldstart-probe"
home=$(mktemp -d); trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen
chmod 700 "$home"
times=()
for _ in $(seq 15); do
  start=${EPOCHREALTIME/./}
  "$probe" 2>/dev/null
  end=${EPOCHREALTIME/./}
  times+=($(( (end - start) / 1000 )))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 8p)
echo "cold start to the first painted main window: median ${median} ms (15 runs: ${times[*]})"
