#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A round in a real window whose answer is built by clicks alone, step by
# step, while the clock runs: a slot, an operator, another slot make a step,
# whose result is then clicked for the next one, up to the target; Check
# declares it. The record of rounds holds the answer the steps wrote, and
# the screenshots show the steps.
# Usage: working_round.sh GAME XCLOSE POINTS
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools import convert
start_in_xvfb "$@"

game=$1 xclose=$2
private_home
# The four large tiles are picked, so the slots hold 100, 75, 50 and 25
# first, and 100 + 50 + 75 + 25 reaches the target.
later_run '"LowestTarget" = number:250' '"HighestTarget" = number:250' '"NoSounds" = number:1'
rounds="$XDG_DATA_HOME/tarrowin/rounds.jsonl"
declare -A X Y W H
read_points "$3"
[ -n "${X[step0]:-}" ] || fail "the layout points could not be read"

"$game" 2>"$home/stderr" & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window"
sleep 0.5
for tile in btnPick20 btnPick21 btnPick22 btnPick23 btnPick0 btnPick10; do click_at "$id" $tile; done
click_at "$id" Command1 1.5 # START: the target rolls, then the clock runs
# 0 +, 1 -, 2 x, 3 /
step() { click_at "$id" "$1"; click_at "$id" "operator$2"; click_at "$id" "$3"; }
step Label2_0 0 Label2_2   # 100 + 50 = 150
step step0 0 Label2_1     # 150 + 75 = 225
shot working-two-steps
step step1 0 Label2_3     # 225 + 25 = 250
shot working-built
[ ! -e "$rounds" ] || fail "a round was recorded before it was declared: $(cat "$rounds")"
click_at "$id" checkButton 1 # declares
shot working-declared
[ -f "$rounds" ] || fail "the declared round is not in the record of rounds"
line=$(cat "$rounds")
for field in '"answer":"100 + 50 + 75 + 25"' '"value":250' '"distance":0' '"points":10'; do
  case $line in *"$field"*) ;; *) fail "the recorded round lacks $field: $line" ;; esac
done
"$xclose" "$id" || fail "could not ask the window to close"
wait_exit "$pid" 20 || { kill -9 "$pid"; fail "the game did not end on its close"; }
[ "$exit_status" -eq 0 ] || fail "the game exited with $exit_status: $(cat "$home/stderr")"

# Three lines of steps in the working's room: text where the lines are (the
# two whose results are used in grey).
for n in 0 1 2; do
  ink=$(convert "$shots/working-built.png" -crop "${W[step$n]}x${H[step$n]}+${X[step$n]}+${Y[step$n]}" +repage \
    -colorspace gray -threshold 60% -format '%[fx:1-mean]' info:)
  awk "BEGIN { exit !($ink > 0.01) }" || fail "no step on line $n of the working (share $ink)"
done
echo "working round: $line"
