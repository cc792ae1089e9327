#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's start-up against a bare main window (bare-window: full screen,
# a menu bar, nothing else) on one X server, in turn, several runs each:
# the median time from exec to the first mapped window, their ratio, and
# the median peak resident memory of each (read one second after the map)
# with its ratio. Targets: start-up at most 1.3 times the bare window's,
# peak memory at most 1.5 times.
#
# Usage: startup_vs_bare.sh BUILD-FOLDER [RUNS] [--sound-server]
# RUNS defaults to 11. --sound-server runs both under a private PulseAudio
# server with a null sink (pulseaudio must be installed); without it they
# run with whatever sound server the environment gives (none under a bare
# xvfb-run). Runs itself under xvfb-run when no display is set.
set -eu
build=${1:?usage: startup_vs_bare.sh BUILD-FOLDER [RUNS] [--sound-server]}
runs=${2:-11}
sound=${3:-}
watch="$build/bench/mainwindow/mapwatch"
bare="$build/bench/mainwindow/bare-window"
game="$build/app/tarrowin/tarrowin"
for p in "$watch" "$bare" "$game"; do
  [ -x "$p" ] || { echo "startup_vs_bare.sh: $p is not built (TARROWIN_BUILD_BENCH=ON)" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$@"
fi

home=$(mktemp -d)
cleanup() {
  [ -n "${PULSE_SERVER:-}" ] && pulseaudio --kill 2>/dev/null
  rm -rf "$home"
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

# One warm-up run of each, not counted: the first start reads the
# libraries from disk.
"$watch" -- "$bare" >/dev/null
"$watch" -- "$game" >/dev/null

: >"$home/bare.txt"
: >"$home/game.txt"
for _ in $(seq "$runs"); do
  "$watch" -- "$bare" >>"$home/bare.txt"
  "$watch" -- "$game" >>"$home/game.txt"
done

# median FILE FIELD: the median of one field over the runs.
median() {
  sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -g | awk '{v[NR] = $1} END {
    print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
bare_ms=$(median "$home/bare.txt" map_ms)
game_ms=$(median "$home/game.txt" map_ms)
bare_kb=$(median "$home/bare.txt" peak_rss_kb)
game_kb=$(median "$home/game.txt" peak_rss_kb)
echo "sound server: ${PULSE_SERVER:-${sound:-as the environment gives}}; $runs runs each, in turn"
awk -v bm="$bare_ms" -v gm="$game_ms" -v bk="$bare_kb" -v gk="$game_kb" 'BEGIN {
  printf "exec to first mapped window: bare %.1f ms, game %.1f ms (medians), ratio %.2f (target <= 1.3)\n",
    bm, gm, gm / bm
  printf "peak resident memory: bare %.1f MB, game %.1f MB (medians), ratio %.2f (target <= 1.5)\n",
    bk / 1024, gk / 1024, gk / bk }'
echo "game runs (ms): $(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' "$home/game.txt" | tr '\n' ' ')"
echo "bare runs (ms): $(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' "$home/bare.txt" | tr '\n' ' ')"
