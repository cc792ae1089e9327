#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Today's game in a real window: Ctrl+D deals the day's numbers (those
# tarrowin-solve --daily prints), START rolls to the day's target, an
# answer is checked, and the share button puts the result on the clipboard
# (read back with xclip while the game still owns it): the day, the points,
# the time and the code, never the answer. The record keeps a daily round.
# Usage: daily_share.sh GAME XCLOSE SOLVE POINTS
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools xclip
start_in_xvfb "$@"

game=$1 xclose=$2 solve=$3
private_home
later_run '"NoSounds" = number:1'
rounds="$XDG_DATA_HOME/tarrowin/rounds.jsonl"
declare -A X Y W H
read_points "$4"
[ -n "${X[shareButton]:-}" ] || fail "the layout points could not be read"

# "Date: ...", "Numbers: a b c d e f", "Target: t", "Code: TW-..."
daily=$("$solve" --daily) || fail "tarrowin-solve --daily failed"
date=$(awk '/^Date:/ { print $2 }' <<<"$daily")
read -r a b _ < <(awk '/^Numbers:/ { $1 = ""; print }' <<<"$daily")
code=$(awk '/^Code:/ { print $2 }' <<<"$daily")
[ -n "$date" ] && [ -n "$b" ] && [ -n "$code" ] || fail "unexpected --daily output: $daily"

"$game" 2>"$home/stderr" & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window"
sleep 1
xdotool key --delay 100 ctrl+d F5 # today's game, START
sleep 1.2                         # the roll; the keyboard goes to the answer as the clock starts
xdotool type --delay 40 "$a + $b"
sleep 1
xdotool key F5                    # STOP: the answer in the entry is the round's
sleep 0.5
click_at "$id" shareButton 0.5
shared=$(xclip -o -selection clipboard 2>/dev/null)
case $shared in
  "Tarrowin $date ("*"): "*" in "*" s "*" $code") ;;
  *) fail "the shared text is not the day's result: '$shared'" ;;
esac
case $shared in *"$a + $b"*) fail "the shared text gives the answer away: $shared" ;; esac
"$xclose" "$id" || fail "could not ask the window to close"
wait_exit "$pid" 20 || { kill -9 "$pid"; fail "the game did not end on its close"; }

line=$(cat "$rounds" 2>/dev/null)
[ "$(wc -l <<<"$line")" -eq 1 ] || fail "the attempt and the settled round should be one line: $line"
for field in '"kind":"daily"' "\"dailyDate\":\"$date\"" '"practice":false' "\"code\":\"$code\"" "\"answer\":\"$a + $b\""; do
  case $line in *"$field"*) ;; *) fail "the recorded round lacks $field: $line" ;; esac
done
case $line in *'"unfinished"'*) fail "the settled round is still marked unfinished: $line" ;; esac
# The shared time is the record's: the clock's count when STOP settled it.
used=$(sed -n 's/.*"secondsUsed":\([0-9]*\).*/\1/p' <<<"$line")
case $shared in *" in $used s "*) ;; *) fail "the shared time is not the round's $used s: $shared" ;; esac
echo "shared: $shared"
