#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's start-up against a bare main window (bare-window: full screen,
# a menu bar, nothing else) on one X server, in turn, several runs each
# (mapwatch times each run): the medians of the time from exec to the first
# mapped window and to the first complete frame (the last drawing before
# the window settles: the whole layout drawn), of the peak resident memory
# (read one second after the map) and of the shared libraries mapped then,
# each with its ratio to the bare window's. Targets: the first complete
# frame at most 1.2 times the bare window's, peak memory at most 1.3 times.
#
# Usage: startup_vs_bare.sh BUILD-FOLDER [RUNS] [--sound-server] [--against OTHER-BUILD]
# RUNS defaults to 11. --sound-server runs everything under a private
# PulseAudio server with a null sink (pulseaudio must be installed); without
# it they run with whatever sound server the environment gives (none under a
# bare xvfb-run). --against also starts the game of another build (an
# earlier commit, say) in every round, so both are measured side by side
# against the same bare window; the order within a round turns from one
# round to the next. The quartiles beside each median show the noise.
# Runs itself under xvfb-run when no display is set.
set -eu
usage="usage: startup_vs_bare.sh BUILD-FOLDER [RUNS] [--sound-server] [--against OTHER-BUILD]"
build=${1:?$usage}
shift
runs=11
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  runs=$1
  shift
fi
sound="" against=""
while [ $# -gt 0 ]; do
  case "$1" in
    --sound-server) sound=$1 ;;
    --against) against=${2:?$usage}; shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done
watch="$build/bench/mainwindow/mapwatch"
bare="$build/bench/mainwindow/bare-window"
game="$build/app/tarrowin/tarrowin"
programs=("$watch" "$bare" "$game")
[ -n "$against" ] && programs+=("$against/app/tarrowin/tarrowin")
for p in "${programs[@]}"; do
  [ -x "$p" ] || { echo "startup_vs_bare.sh: $p is not built (TARROWIN_BUILD_BENCH=ON)" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$build" "$runs" ${sound:+"$sound"} \
    ${against:+--against "$against"}
fi

home=$(mktemp -d)
cleanup() {
  [ -n "${PULSE_SERVER:-}" ] && pulseaudio --kill 2>/dev/null
  rm -rf "$home" 2>/dev/null || true
}
trap cleanup EXIT
chmod 700 "$home"
export XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$home"
unset QT_QPA_PLATFORM
# A later run: the settings key exists, so the game shows its main window
# at once rather than the agreement.
mkdir -p "$home/tarrowin"
printf '[Software\\Velmaro\\Tarrowin]\n' >"$home/tarrowin/settings.conf"

if [ "$sound" = --sound-server ]; then
  command -v pulseaudio >/dev/null || { echo "startup_vs_bare.sh: pulseaudio is not installed" >&2; exit 1; }
  pulseaudio -n -F /dev/null --daemonize=yes --exit-idle-time=-1 --log-target=file:"$home/pa.log" \
    -L "module-native-protocol-unix socket=$home/pa.sock auth-anonymous=1" \
    -L "module-null-sink sink_name=benchsink rate=44100 channels=2"
  export PULSE_SERVER="unix:$home/pa.sock"
  for _ in $(seq 50); do [ -S "$home/pa.sock" ] && break; sleep 0.1; done
fi

# What runs in each round: the bare window, the game, the other build's game.
names=(bare game)
commands=("$bare" "$game")
if [ -n "$against" ]; then
  names+=(against)
  commands+=("$against/app/tarrowin/tarrowin")
fi
count=${#names[@]}

# One warm-up run of each, not counted: the first start reads the
# libraries from disk.
for c in "${commands[@]}"; do "$watch" -- "$c" >/dev/null; done

for n in "${names[@]}"; do : >"$home/$n.txt"; done
for round in $(seq "$runs"); do
  for k in $(seq 0 $((count - 1))); do
    i=$(((round + k) % count))
    "$watch" -- "${commands[$i]}" >>"$home/${names[$i]}.txt"
  done
done

# quantile NAME FIELD Q: the Q-quantile (0.25, 0.5, 0.75) of one field over
# the runs, between neighbours where it falls between two.
quantile() {
  sed -n "s/.*\<$2=\([0-9.]*\).*/\1/p" "$home/$1.txt" | sort -g | awk -v q="$3" '{v[NR] = $1} END {
    p = 1 + (NR - 1) * q; i = int(p); f = p - i
    print (i < NR ? v[i] + f * (v[i + 1] - v[i]) : v[NR]) }'
}
# row LABEL FIELD SCALE UNIT TARGET: the medians (and quartiles) of the
# bare window and of each game, and each game's ratio to the bare window.
row() {
  local label=$1 field=$2 scale=$3 unit=$4 target=$5 n
  local bare_median
  bare_median=$(quantile bare "$field" 0.5)
  printf '%s\n' "$label"
  for n in "${names[@]}"; do
    awk -v n="$n" -v lo="$(quantile "$n" "$field" 0.25)" -v m="$(quantile "$n" "$field" 0.5)" \
      -v hi="$(quantile "$n" "$field" 0.75)" -v b="$bare_median" -v s="$scale" -v u="$unit" -v t="$target" 'BEGIN {
      line = sprintf("  %-8s %8.1f %-3s (quartiles %.1f-%.1f)", n, m / s, u, lo / s, hi / s)
      if (n != "bare")
        line = line sprintf("  ratio %.2f%s", m / b, t != "" ? " (target <= " t ")" : "")
      print line }'
  done
}
echo "sound server: ${PULSE_SERVER:-${sound:-as the environment gives}}; $runs runs each, in turn"
[ -n "$against" ] && echo "game: $game; against: $against/app/tarrowin/tarrowin"
row "exec to first mapped window" map_ms 1 ms ""
row "exec to first complete frame" frame_ms 1 ms 1.2
row "peak resident memory" peak_rss_kb 1024 MB 1.3
row "shared libraries mapped a second after the map" libraries 1 "" ""
