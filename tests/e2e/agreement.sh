#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first-run agreement on a real X server: declining with the option, or
# closing the window, ends the program at once with no settings written, and
# the next start shows the agreement again; accepting leads to the game.
# Usage: agreement.sh GAME XCLOSE
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
start_in_xvfb "$@"

game=$1 xclose=$2
private_home

# ends_without_trace HOW: starts the game, answers the agreement by HOW and
# expects the program to end at once, leaving no settings behind.
ends_without_trace() {
  "$game" & pid=$!
  id=$(wait_window_sized "The Kelvaro" "$agreement_size") || { kill "$pid"; fail "no agreement window ($1)"; }
  xdotool search --onlyvisible --name "^The Kelvaro\$" | grep -qvx "$id" && fail "another window beside the agreement ($1)"
  case $1 in
    decline) click "$id" "$agreement_decline"; click "$id" "$agreement_continue" ;;
    close) "$xclose" "$id" ;;
  esac
  wait_exit "$pid" 10 || { kill "$pid"; fail "the program did not end after '$1'"; }
  [ "$exit_status" = 0 ] || fail "the program ended with status $exit_status after '$1'"
  [ -e "$home/tarrowin" ] && fail "'$1' left settings behind: $(ls -R "$home/tarrowin")"
  return 0
}

ends_without_trace decline
ends_without_trace close # the agreement appears again: nothing recorded a run

# Continue does nothing until an option is chosen.
"$game" & pid=$!
id=$(wait_window_sized "The Kelvaro" "$agreement_size") || fail "no agreement window on the third start"
click "$id" "$agreement_continue"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "Continue acted with no option chosen"
[ -e "$home/tarrowin" ] && fail "Continue with no option chosen wrote settings"
click "$id" "$agreement_accept"
click "$id" "$agreement_continue"
main=$(wait_window_sized "The Kelvaro" 1280x1024) || fail "accepting did not open the game"
grep -qx '\[Software\\Velmaro\\Tarrowin\]' "$settings" || fail "accepting created no settings key"
"$xclose" "$main"
wait_exit "$pid" 10 || { kill "$pid"; fail "the game did not end on close"; }
echo "ok"
