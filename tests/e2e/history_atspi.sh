#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The history of rounds read and a round played again through the
# accessibility bus, as a screen-reader user would (history_atspi.py), from
# a record of every kind of round.
# Usage: history_atspi.sh GAME XCLOSE RECORD
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_atspi
start_in_xvfb "$@"
private_home
later_run '"NoSounds" = number:1'
mkdir -p "$XDG_DATA_HOME/tarrowin"
cp "$3" "$XDG_DATA_HOME/tarrowin/rounds.jsonl"
# The record's times are UTC; the history shows them in the player's zone.
TZ=UTC run_atspi history_atspi.py "$1"
