#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs' messages on a real desktop (xfwm4 and its panel), driven by
# the keyboard alone: when "Invalid values.", "More numbers required" or the
# statistics' "Reset statistics" question is closed, the dialog that opened
# it is the active window again and the keys go on reaching it (into the
# target box that was refilled, Escape closing the dialog), rather than
# going to the main window, which xfwm4 would otherwise activate.
# Usage: dialog_messages.sh GAME XCLOSE POINTS
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_desktop xfce
start_in_desktop_xvfb 1366x768 "$@"

game=$1 xclose=$2
declare -A X Y W H
read_points "$3"
[ -n "${X[settings.OK]:-}" ] || fail "the places of the controls could not be read"
pid=""
on_exit() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  stop_desktop
}
private_home
later_run '"NoSounds" = number:1'
rounds="$XDG_DATA_HOME/tarrowin/rounds.jsonl"
mkdir -p "$(dirname "$rounds")"
cp "$here/../records/data/rounds.jsonl" "$rounds"
start_desktop xfce

"$game" 2>>"$home/game.log" & pid=$!
id=$(wait_window "The Kelvaro") || fail "no main window: $(tail -n 5 "$home/game.log")"
wait_until 5 test "$(xdotool getactivewindow 2>/dev/null)" = "$id" || fail "the main window did not get the keyboard"

key() { xdotool key --delay 60 "$@"; }
stored() { grep -qx "\"$1\" = number:$2" "$settings"; }

# opened TITLE: the id of the dialog or message of that title, once it is
# the active window.
opened() {
  local window
  window=$(wait_window "$1") || fail "no window \"$1\""
  wait_until 5 test "$(xdotool getactivewindow 2>/dev/null)" = "$window" || fail "\"$1\" did not get the keyboard"
  echo "$window"
}

# answer TITLE KEY DIALOG: closes the message of that title with the key,
# then expects DIALOG to be the active window again.
answer() {
  local message active
  message=$(opened "$1")
  key "$2"
  wait_gone "$message" || fail "\"$1\" stayed open after $2"
  wait_until 5 test "$(xdotool getactivewindow 2>/dev/null)" = "$3" || {
    active=$(xdotool getactivewindow 2>/dev/null)
    fail "after \"$1\" the keyboard went to \"$(xdotool getwindowname "$active" 2>/dev/null)\", not to its dialog"
  }
}

# closes_on_escape DIALOG WHAT: Escape reaches the dialog and closes it.
closes_on_escape() {
  key Escape
  wait_gone "$1" || fail "Escape did not reach the $2 after its message"
}

# The settings: the highest target left below the lowest. The keyboard
# comes back into the refilled box, where 700 is typed and then stored by
# OK.
key alt+s
dialog=$(opened " ")
key ctrl+a 6 0 0 Tab ctrl+a 4 0 0 Tab
answer "Invalid values." Return "$dialog"
key ctrl+a 7 0 0
click_at "$dialog" settings.OK
wait_gone "$dialog" || fail "OK did not close the settings"
stored LowestTarget 600 && stored HighestTarget 700 || fail "the keys did not reach the highest box: $(cat "$settings")"

# OK refused: the lowest target typed above the highest; nothing is stored,
# and the settings still take the keys.
key alt+s
dialog=$(opened " ")
key ctrl+a 8 0 0
click_at "$dialog" settings.OK
answer "Invalid values." Return "$dialog"
closes_on_escape "$dialog" settings
stored LowestTarget 600 && stored HighestTarget 700 || fail "the refused OK stored: $(cat "$settings")"

# The manual setup: Find Answers with no number chosen.
key alt+m
dialog=$(opened "Manual Overide")
key Tab space
answer "More numbers required" Return "$dialog"
closes_on_escape "$dialog" "manual setup"

# The statistics: the reset's question answered No with Escape.
key alt+t
dialog=$(opened "Statistics")
key alt+r
answer "Reset statistics" Escape "$dialog"
closes_on_escape "$dialog" statistics
cmp -s "$here/../records/data/rounds.jsonl" "$rounds" || fail "No to the reset changed the record"

"$xclose" "$id"
wait_exit "$pid" 10 || { kill "$pid"; fail "the game did not end on close"; }
pid=""
echo "ok"
