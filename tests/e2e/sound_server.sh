#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound server going away and coming later, in a real window with a
# private sound server and a null sink whose monitor is recorded:
#   1. the music plays; the server is killed in the middle of it; the clock
#      runs on, the round ends by itself, and a second round starts and runs;
#   2. the game starts without a server and one appears during the first
#      round; the same must hold (the second round may have sound again or
#      not; the check says which);
#   3. the game without its sound plugin (a copy of the program in a folder
#      of its own) plays a round in silence.
# Each time the game must then close with status 0 and no sanitizer report.
# Usage: sound_server.sh GAME XCLOSE POINTS
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools import compare pulseaudio parec python3
start_in_xvfb "$@"

game=$1 xclose=$2
pa_pid="" rec_pid="" pid=""
on_exit() {
  for p in $pid $rec_pid $pa_pid; do kill -9 "$p" 2>/dev/null; done
}
private_home
# The target range holds one number, so the game needs no luck; 30 s rounds.
later_run '"LowestTarget" = number:250' '"HighestTarget" = number:250' '"TimeAllowed" = number:0'

declare -A X Y W H
read_points "$3"
[ -n "${X[Command1]:-}" ] && [ -n "${X[cp1]:-}" ] || fail "the places of the controls could not be read"

socket="$home/pa.sock"
export PULSE_SERVER="unix:$socket"

start_server() {
  rm -f "$socket"
  pulseaudio -n -F /dev/null --daemonize=no --exit-idle-time=-1 --log-target=file:"$home/pa.log" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
    -L "module-null-sink sink_name=gamesink rate=44100 channels=2" >/dev/null 2>&1 &
  pa_pid=$!
  for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done
  [ -S "$socket" ] || fail "the private sound server did not start: $(tail -3 "$home/pa.log")"
}

# The server dies the hard way: no goodbye to its clients.
kill_server() {
  kill -9 "$pa_pid"; wait "$pa_pid" 2>/dev/null; pa_pid=""
}

start_recording() { # $1: file
  parec --latency-msec=20 -d gamesink.monitor --format=s16le --rate=44100 --channels=2 \
    --raw "$1" & rec_pid=$!
}

# Stops the recording and prints its RMS amplitude (full scale 1).
recorded_rms() { # $1: file
  kill "$rec_pid" 2>/dev/null; wait "$rec_pid" 2>/dev/null; rec_pid=""
  python3 -c 'import array, math, sys
data = open(sys.argv[1], "rb").read()
a = array.array("h", data[: len(data) // 2 * 2])
print("%.6f" % (math.sqrt(sum(x * x for x in a) / len(a)) / 32768 if a else 0))' "$1"
}

running() { # $1: what is going on
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the game ended ($1) with status $?: $(tail -n 20 "$home/game.log")"; }
  xdotool search --onlyvisible --name '^The Kelvaro$' 2>/dev/null | grep -qx "$id" || fail "the main window is gone ($1)"
}

# Six tiles and START; sets round_start.
start_round() {
  for tile in btnPick20 btnPick21 btnPick22 btnPick23 btnPick0 btnPick10; do click_at "$id" $tile; done
  click_at "$id" Command1 0
  round_start=$(date +%s.%N)
}

# Sleeps until SECONDS after the round started.
at() { sleep "$(awk -v s="$round_start" -v t="$1" -v now="$(date +%s.%N)" 'BEGIN { d = s + t - now; print (d > 0 ? d : 0) }')"; }

clock_moves() { # $1: label
  shot "$1-a"; sleep 3; shot "$1-b"
  [ "$(changed_pixels "$1-a" "$1-b" cp1)" -gt 200 ] || fail "the clock face stood still ($1)"
}

# The round ends by itself (30 ticks of 950 ms after a half-second roll):
# the answer button appears.
round_ends() { # $1: label
  shot "$1-running"
  at 34
  shot "$1-over"
  [ "$(changed_pixels "$1-running" "$1-over" cmdAnswer)" -gt 100 ] || fail "the round did not end ($1)"
}

second_round() { # $1: label
  click_at "$id" Command1 # PLAY AGAIN
  start_round
  sleep 1.5
  clock_moves "$1-second"
}

close_game() { # $1: label
  click_at "$id" Command1 # STOP
  running "$1, at the end"
  "$xclose" "$id" || fail "could not ask the window to close ($1)"
  wait_exit "$pid" 20 || fail "closing did not end the game ($1)"
  pid=""
  [ "$exit_status" = 0 ] || fail "the game ended with status $exit_status ($1): $(tail -n 20 "$home/game.log")"
  if grep -qE 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:' "$home/game.log"; then
    fail "sanitizer report ($1): $(grep -m1 -A20 -E 'Sanitizer|runtime error' "$home/game.log")"
  fi
}

# 1. The server goes away in the middle of the music.
start_server
start_recording "$home/before-kill.raw"
"$game" >"$home/game.log" 2>&1 & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window"
sleep 0.5
start_round
at 6
rms=$(recorded_rms "$home/before-kill.raw")
awk "BEGIN { exit !(${rms:-0} > 0.005) }" || fail "no music before the server went away (RMS amplitude ${rms:-none})"
echo "music before the server went away: RMS amplitude $rms"
kill_server
running "just after the server went away"
clock_moves gone
round_ends gone
running "after the round without a server"
second_round gone
close_game "server gone"
echo "server gone: the clock ran on, the round ended, a second round ran"

# 2. No server at the start; one appears during the first round.
"$game" >"$home/game.log" 2>&1 & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window (no server at the start)"
sleep 0.5
start_round
at 3
start_server
start_recording "$home/late.raw"
running "when the server appeared"
clock_moves late
round_ends late
second_round late
sleep 2
rms=$(recorded_rms "$home/late.raw")
if awk "BEGIN { exit !(${rms:-0} > 0.005) }"; then
  echo "server appeared later: the second round had sound (RMS amplitude $rms)"
else
  echo "server appeared later: the second round was silent (RMS amplitude ${rms:-none})"
fi
close_game "server appeared later"
kill_server

# 3. No plugin beside the program: the music cannot be played, and nothing
#    else changes.
mkdir "$home/alone"
cp "$game" "$home/alone/tarrowin"
start_server
start_recording "$home/alone.raw"
"$home/alone/tarrowin" >"$home/game.log" 2>&1 & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window (without the sound plugin)"
sleep 0.5
start_round
clock_moves alone
at 6
rms=$(recorded_rms "$home/alone.raw")
awk "BEGIN { exit !(${rms:-1} < 0.0005) }" || fail "sound without the sound plugin (RMS amplitude ${rms:-none})"
echo "without the sound plugin: silence (RMS amplitude $rms), the clock ran"
close_game "without the sound plugin"
kill_server
echo "ok"
