#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ends the game again and again while its music plays, through a private
# sound server, and counts the exit statuses: the game must end with 0 every
# time (the sound library's teardown once aborted some exits).
#
# Usage: exit_runs.sh BUILD-FOLDER [RUNS]   (RUNS defaults to 200; about 3 s
# each). Runs itself under xvfb-run when no display is set.
set -u
build=${1:?usage: exit_runs.sh BUILD-FOLDER [RUNS]}
runs=${2:-200}
game="$build/app/tarrowin/tarrowin"
xclose="$build/tests/e2e/xclose"
for p in "$game" "$xclose"; do
  [ -x "$p" ] || { echo "exit_runs.sh: $p is not built (xclose comes with the tests)"; exit 0; }
done
command -v pulseaudio >/dev/null || { echo "exit_runs.sh: pulseaudio is not installed"; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1024x768x24' bash "$0" "$@"
fi

home=$(mktemp -d)
chmod 700 "$home"
export XDG_CONFIG_HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home"
unset QT_QPA_PLATFORM
mkdir -p "$home/tarrowin"
printf '[Software\\Velmaro\\Tarrowin]\n' >"$home/tarrowin/settings.conf"
pulseaudio -n -F /dev/null --daemonize=no --exit-idle-time=-1 --log-target=file:"$home/pa.log" \
  -L "module-native-protocol-unix socket=$home/pa.sock auth-anonymous=1" \
  -L "module-null-sink sink_name=exitsink rate=44100 channels=2" >/dev/null 2>&1 &
pa=$!
trap 'kill $pa 2>/dev/null; rm -rf "$home"' EXIT
for _ in $(seq 50); do [ -S "$home/pa.sock" ] && break; sleep 0.1; done
export PULSE_SERVER="unix:$home/pa.sock"

declare -A count
for _ in $(seq "$runs"); do
  "$game" 2>>"$home/err.log" & pid=$!
  id=""
  for _ in $(seq 100); do
    id=$(xdotool search --name '^The Kelvaro$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.05
  done
  xdotool key --delay 30 l l l l s s F5 2>/dev/null
  sleep 1.8 # the roll, then the first tick starts the music
  "$xclose" "$id" 2>/dev/null
  wait "$pid"
  st=$?
  count[$st]=$(( ${count[$st]:-0} + 1 ))
done
for st in "${!count[@]}"; do echo "exit status $st: ${count[$st]} of $runs runs"; done
