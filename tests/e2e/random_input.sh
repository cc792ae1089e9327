#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A seeded stream of random input to the real window: clicks (mostly on the
# tiles, then START/STOP, the answer controls, the menu entries, anywhere),
# key presses and pauses, and whatever dialog that opens gets random clicks
# and keys too, or Escape. Throughout, the game must keep running and keep
# its window; at the end, with any dialog closed, Exit (the menu entry or
# Alt+X, as the seed decides) must end it with status 0 and without a
# sanitizer report.
#
# TARROWIN_RANDOM_SEED repeats a run (a new seed otherwise);
# TARROWIN_RANDOM_SECONDS sets its length (120 when $CI is set, else 30).
# A failure prints both, to repeat it.
# Usage: random_input.sh GAME XCLOSE POINTS
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
start_in_xvfb "$@"

game=$1 xclose=$2
seed=${TARROWIN_RANDOM_SEED:-$(( $(date +%s%N) % 1000000000 ))}
seconds=${TARROWIN_RANDOM_SECONDS:-$([ -n "${CI:-}" ] && echo 120 || echo 30)}
# bash's own generator, seeded: the same seed gives the same choices.
RANDOM=$(( seed % 32768 ))
seed_note="seed $seed, $seconds s; repeat with TARROWIN_RANDOM_SEED=$seed TARROWIN_RANDOM_SECONDS=$seconds"
fail_run() { fail "$* ($seed_note)"; }
echo "random input: $seed_note"

pid=""
on_exit() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; }
private_home
later_run
log="$home/game.log"

# Links in the About box open with the desktop's handler: here one that only
# notes the call.
mkdir -p "$home/bin"
printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$home" > "$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"
export PATH="$home/bin:$PATH"

declare -A X Y W H
read_points "$3"
[ -n "${X[Command1]:-}" ] && [ -n "${X[mnuSettings]:-}" ] || fail "the places of the controls could not be read"
# Exit is the first menu entry, left of Setting.
X[mnuExit]=0 Y[mnuExit]=${Y[mnuSettings]} W[mnuExit]=${X[mnuSettings]} H[mnuExit]=${H[mnuSettings]}

# xdotool on a window that has just gone can wait for it; never for long.
xdo() { timeout 5 xdotool "$@" >/dev/null 2>&1; }
# pick N: a number from 0 to N-1 in $n. Not in a $(...): a subshell draws
# from a freshly seeded generator.
pick() { n=$(( RANDOM % $1 )); }

"$game" >"$log" 2>&1 & pid=$!
main=$(wait_window "The Kelvaro") || fail_run "no main window: $(tail -n 5 "$log")"
sleep 0.5

# The visible windows other than the main window and those there before the
# input began (the root window): the dialogs, message boxes and pop-ups the
# input has opened. (A search by name is quicker than one by process.)
before=$(xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -vx "$main")
others() { timeout 5 xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -vx "$main" | grep -vxF "${before:-none}"; }

# A click somewhere in a named place, not only its middle.
click_in() {
  local name=$1 x y
  pick $(( W[$name] > 0 ? W[$name] : 1 )); x=$(( X[$name] + n ))
  pick $(( H[$name] > 0 ? H[$name] : 1 )); y=$(( Y[$name] + n ))
  xdo mousemove --window "$main" "$x" "$y" click 1
}

keys=(Return space Escape Tab shift+Tab Up Down Left Right 1 2 5 0 9 a x BackSpace Delete alt+s alt+m alt+a
  ctrl+a F1 F10 Home End)
dialog_keys=(Return space Escape Tab Up Down 1 2 3 4 5 0 a BackSpace Delete ctrl+a)
entries=(mnuSettings mnuSetup mnuAbout)
lists=(List1 LBa)

main_action() {
  local r x
  pick 100; r=$n
  if (( r < 40 )); then
    pick 24; click_in "btnPick$n"
  elif (( r < 52 )); then
    click_in Command1
  elif (( r < 60 )); then
    click_in cmdAnswer
  elif (( r < 64 )); then
    pick 2; click_in "${lists[$n]}"
  elif (( r < 70 )); then
    pick 3; click_in "${entries[$n]}"
  elif (( r < 74 )); then
    pick 1280; x=$n; pick 1024
    xdo mousemove --window "$main" "$x" "$n" click 1
  elif (( r < 88 )); then
    pick ${#keys[@]}
    xdo windowfocus "$main"
    xdo key "${keys[$n]}"
  else
    pick 10; sleep "0.$n"
  fi
}

# Input for a dialog: mostly clicks and keys inside it, sometimes Escape.
dialog_action() {
  local id=$1 w h r x
  read -r w h < <(timeout 5 xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  [ -n "${w:-}" ] && (( w > 0 && h > 0 )) || return 0
  pick 100; r=$n
  if (( r < 55 )); then
    pick "$w"; x=$n; pick "$h"
    xdo mousemove --window "$id" "$x" "$n" click 1
  elif (( r < 85 )); then
    pick ${#dialog_keys[@]}
    xdo windowfocus "$id"
    xdo key "${dialog_keys[$n]}"
  else
    xdo windowfocus "$id"
    xdo key Escape
  fi
}

alive() {
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail_run "the game ended during the run with status $?: $(tail -n 20 "$log")"; }
  xdotool search --onlyvisible --name '^The Kelvaro$' 2>/dev/null | grep -qx "$main" || fail_run "the main window is gone"
}

actions=0 in_dialogs=0
declare -A seen
end=$(( $(date +%s) + seconds ))
while (( $(date +%s) < end )); do
  dialog=$(others | tail -n 1)
  if [ -n "$dialog" ]; then
    dialog_action "$dialog"
    in_dialogs=$(( in_dialogs + 1 ))
    seen["\"$(timeout 5 xdotool getwindowname "$dialog" 2>/dev/null)\""]=1
  else
    main_action
  fi
  actions=$(( actions + 1 ))
  (( actions % 10 == 0 )) && alive
done
alive
echo "random input: $actions actions, $in_dialogs of them in other windows: ${!seen[*]}"

# Close what is open: Escape first, then the way a window manager would.
for _ in $(seq 20); do
  dialog=$(others | tail -n 1)
  [ -z "$dialog" ] && break
  xdo windowfocus "$dialog"
  xdo key Escape
  sleep 0.3
  others | grep -qx "$dialog" && "$xclose" "$dialog" && sleep 0.3
done
[ -z "$(others)" ] || fail_run "dialogs stayed open: $(for w in $(others); do xdotool getwindowname "$w"; done | tr '\n' ',')"
alive

pick 2
if [ "$n" = 0 ]; then
  echo "random input: Exit from the menu"
  click_at "$main" mnuExit
else
  echo "random input: Alt+X"
  xdo windowfocus --sync "$main"
  xdo key alt+x
fi
wait_exit "$pid" 20 || fail_run "Exit did not end the game"
pid=""
[ "$exit_status" = 0 ] || fail_run "the game ended with status $exit_status: $(tail -n 20 "$log")"
if grep -qE 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:' "$log"; then
  fail_run "sanitizer report: $(grep -m1 -A20 -E 'Sanitizer|runtime error' "$log")"
fi
echo "ok"
