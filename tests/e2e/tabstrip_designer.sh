#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tab strip designer on a real X server, driven from the keyboard: pick
# the second strip, move the page to caption 1, type a new caption, Apply,
# Save; the file holds the new caption and every other entry as it was, and
# the designer opens it again.
# Usage: tabstrip_designer.sh DESIGNER XCLOSE FORM.json
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools python3
start_in_xvfb "$@"

designer=$1 xclose=$2 fixture=$3
private_home
form="$home/strips.json"
cp "$fixture" "$form"

"$designer" "$form" & pid=$!
id=$(wait_window "Tab strip designer - strips.json") || { kill "$pid"; fail "the designer showed no window"; }
xdotool windowfocus --sync "$id"
keys() { xdotool key --window "$id" --delay 60 "$@"; sleep 0.2; }
keys Down                           # the list: select "Pages"
keys Tab Tab Tab Tab Tab Next       # to HScroll1, one step: caption 1
keys shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
xdotool type --window "$id" --delay 40 ' Music '
sleep 0.2
keys alt+a alt+s
id2=$(wait_window "Tab strip designer - strips.json") || fail "the title still marks unsaved changes"

python3 - "$fixture" "$form" <<'PY' || fail "the saved file is not as expected: $(cat "$form")"
import json, sys
before = json.load(open(sys.argv[1]))["controls"]
after = json.load(open(sys.argv[2]))["controls"]
assert len(after) == len(before)
assert after[2]["properties"]["Caption"] == " General | Music | Keys |", after[2]
for i in (0, 1, 3):
    assert after[i] == before[i], (before[i], after[i])
PY

"$xclose" "$id2" || fail "could not ask the window to close"
wait_exit "$pid" 10 || { kill "$pid"; fail "closing the saved designer did not end it"; }
[ "$exit_status" = 0 ] || fail "the designer ended with status $exit_status"

"$designer" "$form" & pid=$!
id=$(wait_window "Tab strip designer - strips.json") || { kill "$pid"; fail "the saved file does not open again"; }
"$xclose" "$id"
wait_exit "$pid" 10 || { kill "$pid"; fail "the reopened designer did not end on close"; }
echo "ok"
