#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A round played through the accessibility bus, as a screen-reader user
# would (game_atspi.py).
# Usage: game_atspi.sh GAME XCLOSE
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_atspi
start_in_xvfb "$@"
private_home
later_run '"LowestTarget" = number:175' '"HighestTarget" = number:175' '"NoSounds" = number:1'
run_atspi game_atspi.py "$1"
