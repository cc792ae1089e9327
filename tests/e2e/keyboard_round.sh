#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole round in a real window with the keyboard alone (xdotool key and
# type, no pointer): the quick picks, START on F5, an answer typed on the
# clock into the entry that has the keyboard once the target has settled,
# Return to declare it, F6 for the answers, Ctrl+N for a new game, Ctrl+Q to
# leave; on the way, the About box is opened and closed by keyboard. The
# round is in the record of rounds as soon as it is declared, before the
# next deal, with what the game made of the answer; a screenshot shows the
# result line.
# Usage: keyboard_round.sh GAME XCLOSE
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools import convert
start_in_xvfb "$@"

game=$1
private_home
# The four large numbers are all picked, so 100 + 75 always reaches 175.
later_run '"LowestTarget" = number:175' '"HighestTarget" = number:175' '"NoSounds" = number:1'
rounds="$XDG_DATA_HOME/tarrowin/rounds.jsonl"

"$game" 2>"$home/stderr" & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window"
sleep 1
key() { xdotool key --delay 80 "$@"; }

key l l
# A dialog opened and closed by keyboard hands the keyboard back, with no
# window manager to do it.
key alt+a
wait_window "About" >/dev/null || fail "Alt+A opened no About box"
sleep 0.3
key Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name "^About\$" >/dev/null 2>&1 || break; sleep 0.1; done
sleep 0.3
key l l s s
sleep 0.3
key F5                       # START: the target rolls for half a second, then the clock runs
sleep 1.5                    # the keyboard is in the answer from the clock's start
xdotool type --delay 40 "100 + 75"
key Return                   # declares: the clock stops and the round is settled
sleep 1
shot keyboard-checked
[ -f "$rounds" ] || fail "the declared round is not in the record of rounds at $rounds"
[ "$(wc -l < "$rounds")" -eq 1 ] || fail "expected the declared round in the record, found: $(cat "$rounds")"
key F6                       # Show Answer(s)
sleep 3
shot keyboard-answers
key ctrl+n                   # PLAY AGAIN
sleep 1
key ctrl+q
wait_exit "$pid" 20 || { kill -9 "$pid"; fail "the game did not end on Ctrl+Q"; }
[ "$exit_status" -eq 0 ] || fail "the game exited with $exit_status: $(cat "$home/stderr")"

[ -f "$rounds" ] || fail "no record of rounds at $rounds"
[ "$(wc -l < "$rounds")" -eq 1 ] || fail "expected one round, found: $(cat "$rounds")"
line=$(cat "$rounds")
for field in '"target":175' '"answer":"100 + 75"' '"value":175' '"distance":0' '"points":10' '"manual":false' \
             '"kind":"dealt"'; do
  case $line in *"$field"*) ;; *) fail "the recorded round lacks $field: $line" ;; esac
done
case $line in *'"numbers":[100,75,50,25,'*) ;; *) fail "the four large numbers were not picked: $line" ;; esac
# Declared a few seconds into the clock, not at its end.
used=$(sed -n 's/.*"secondsUsed":\([0-9]*\).*/\1/p' <<<"$line")
[ -n "$used" ] && [ "$used" -lt 20 ] || fail "the round took $used s, not the few before Return: $line"

# The result line is drawn in green below the entry: some of the window's
# lower left must have turned green.
green=$(convert "$shots/keyboard-checked.png" -gravity SouthWest -crop 40%x55%+0+0 +repage -fx 'g>0.3 && r<0.15 && b<0.15' \
  -format '%[fx:mean]' info:)
awk -v g="$green" 'BEGIN { exit !(g > 0.0005) }' || fail "no green result line on the screenshot (share $green)"
echo "keyboard round: $line"
