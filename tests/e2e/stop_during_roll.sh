#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# STOP while the target still rolls, in a real window: the round of a game
# code (its numbers and target known) started with --code, START and STOP a
# tenth of a second apart, an answer typed once the target has settled and
# the entry has the keyboard. The clock never ran, so the record keeps the
# round, with its final target and code, without an answer and its points.
# Usage: stop_during_roll.sh GAME XCLOSE SOLVE
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools import convert
start_in_xvfb "$@"

game=$1 xclose=$2 solve=$3
private_home
later_run '"NoSounds" = number:1'
rounds="$XDG_DATA_HOME/tarrowin/rounds.jsonl"

# The code of 100 75 10 10 3 2 -> 223 (codes never change), as the
# command-line solver reads it.
code=TW-X8XXAJ
"$solve" --code "$code" | grep -qx 'Numbers: 100 75 10 10 3 2' || fail "$code is not the round of 100 75 10 10 3 2"
"$solve" --code "$code" | grep -qx 'Target: 223' || fail "$code is not the round of target 223"

"$game" --code "$code" 2>"$home/stderr" & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window"
sleep 1
xdotool key --delay 100 F5 F5 # START, then STOP while the target rolls
sleep 1.5                     # the roll settles; the entry takes the keyboard
xdotool type --delay 40 "(100+10)x2"
xdotool key Return
sleep 0.5
shot stop-during-roll
"$xclose" "$id" || fail "could not ask the window to close"
wait_exit "$pid" 20 || { kill -9 "$pid"; fail "the game did not end on its close"; }
[ "$exit_status" -eq 0 ] || fail "the game exited with $exit_status: $(cat "$home/stderr")"

[ -f "$rounds" ] || fail "no record of rounds at $rounds"
line=$(cat "$rounds")
[ "$(wc -l < "$rounds")" -eq 1 ] || fail "expected one round, found: $line"
for field in '"numbers":[100,75,10,10,3,2]' '"target":223' '"secondsUsed":0' '"answer":null' '"points":0' \
             "\"code\":\"$code\"" '"practice":false'; do
  case $line in *"$field"*) ;; *) fail "the recorded round lacks $field: $line" ;; esac
done
# The check was shown, in green (a valid answer, marked as not counted).
green=$(convert "$shots/stop-during-roll.png" -gravity SouthWest -crop 40%x45%+0+0 +repage -fx 'g>0.3 && r<0.15 && b<0.15' \
  -format '%[fx:mean]' info:)
awk -v g="$green" 'BEGIN { exit !(g > 0.0005) }' || fail "no result line on the screenshot (share $green)"
echo "STOP during the roll: $line"
