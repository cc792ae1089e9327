#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual setup through the accessibility bus, read and driven with
# pyatspi (manual_setup_atspi.py), on a later run (no agreement).
# Usage: manual_setup_atspi.sh GAME XCLOSE
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
start_in_xvfb "$@"
private_home
export PYTHONDONTWRITEBYTECODE=1
later_run
dbus-run-session -- /usr/bin/python3 "$here/manual_setup_atspi.py" "$1" 2> >(grep -v 'Failed to set fd limit' >&2)
