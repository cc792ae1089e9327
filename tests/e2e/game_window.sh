#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game in a real window: six tiles, START, the clock running with its
# music (recorded from a private sound server), STOP and "Show Answer(s)",
# checked on screenshots; then the same game without any sound server, which
# must go on silently. Clicks go where the window's own layout puts the
# controls on this screen.
# Usage: game_window.sh GAME XCLOSE POINTS
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools import compare convert
start_in_xvfb "$@"

game=$1 xclose=$2
pa_pid=""
on_exit() { [ -n "$pa_pid" ] && kill "$pa_pid" 2>/dev/null; }
private_home

# A later run whose target range holds one number: with the four large tiles
# among the six, 100 + 75 + 50 + 25 always reaches it, so the list is never
# empty. The clock face shows its seconds.
later_run '"LowestTarget" = number:250' '"HighestTarget" = number:250' '"ShowSeconds" = number:1'

declare -A X Y W H
read_points "$3"
[ -n "${X[Command1]:-}" ] || fail "the layout points could not be read"

play_game() { # $1: label for the screenshots
  "$game" & pid=$!
  id=$(wait_window "The Kelvaro") || fail "no main window ($1)"
  sleep 0.5
  shot "$1-fresh"
  for tile in btnPick20 btnPick21 btnPick22 btnPick23 btnPick0 btnPick10; do click_at "$id" $tile; done
  shot "$1-board"
  click_at "$id" Command1 1.5  # START: the target rolls for half a second, then the clock runs
  shot "$1-clock-early"
  sleep 3
  shot "$1-clock"
  click_at "$id" Command1 0.5  # STOP
  click_at "$id" cmdAnswer 1.5 # Show Answer(s)
  shot "$1-answers"

  awk "BEGIN { exit !($(changed_pixels "$1-fresh" "$1-board" Label2_0) > 200) }" || fail "no number in the first slot ($1)"
  awk "BEGIN { exit !($(changed_pixels "$1-fresh" "$1-board" btnPick20) > 200) }" || fail "a picked tile stayed ($1)"
  awk "BEGIN { exit !($(changed_pixels "$1-clock-early" "$1-clock" cp1) > 200) }" \
    || fail "the clock face did not move while the clock ran ($1)"
  awk "BEGIN { exit !($(dark_share "$1-answers" List1) > 0.002) }" || fail "the answer list shows no answer ($1)"
  awk "BEGIN { exit !($(dark_share "$1-answers" LBa) > 0.02) }" || fail "no search report ($1)"

  "$xclose" "$id" || fail "could not ask the window to close ($1)"
  wait_exit "$pid" 10 || { kill "$pid"; fail "closing did not end the program ($1)"; }
  [ "$exit_status" = 0 ] || fail "the program ended with status $exit_status ($1)"
}

# 1. With a private sound server and a null sink whose monitor is recorded.
if command -v pulseaudio >/dev/null && command -v parec >/dev/null && command -v sox >/dev/null; then
  pulseaudio -n -F /dev/null --daemonize=no --exit-idle-time=-1 --log-target=file:"$home/pa.log" \
    -L "module-native-protocol-unix socket=$home/pa.sock auth-anonymous=1" \
    -L "module-null-sink sink_name=gamesink rate=44100 channels=2" >/dev/null 2>&1 &
  pa_pid=$!
  for _ in $(seq 50); do [ -S "$home/pa.sock" ] && break; sleep 0.1; done
  [ -S "$home/pa.sock" ] || fail "the private sound server did not start: $(tail -3 "$home/pa.log")"
  export PULSE_SERVER="unix:$home/pa.sock"
  parec --latency-msec=20 -d gamesink.monitor --format=s16le --rate=44100 --channels=2 \
    --file-format=wav "$home/cap.wav" & rec_pid=$!
  play_game with-sound
  kill "$rec_pid"; wait "$rec_pid" 2>/dev/null
  rms=$(sox "$home/cap.wav" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
  awk "BEGIN { exit !(${rms:-0} > 0.005) }" || fail "no music was recorded (RMS amplitude ${rms:-none})"
  echo "recorded RMS amplitude: $rms"
  kill "$pa_pid"; wait "$pa_pid" 2>/dev/null; pa_pid=""
else
  echo "note: pulseaudio, parec or sox missing; only the silent game is played"
fi

# 2. No sound server at all: the same game goes on in silence.
export PULSE_SERVER="unix:$home/no-server.sock"
play_game silent
echo "ok"
