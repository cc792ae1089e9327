#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A round played through the accessibility bus, as a screen-reader user
# would (game_atspi.py).
# Usage: game_atspi.sh GAME XCLOSE
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
start_in_xvfb "$@"
private_home
later_run '"LowestTarget" = number:175' '"HighestTarget" = number:175' '"NoSounds" = number:1'
dbus-run-session -- /usr/bin/python3 "$here/game_atspi.py" "$1" 2> >(grep -v 'Failed to set fd limit' >&2)
