#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tab strip designer through the accessibility bus, read and driven with
# pyatspi (tabstrip_atspi.py).
# Usage: tabstrip_atspi.sh DESIGNER FORM.json
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_tools dbus-run-session
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
start_in_xvfb "$@"
private_home
cp "$2" "$home/strips.json"
dbus-run-session -- /usr/bin/python3 "$here/tabstrip_atspi.py" "$1" "$home/strips.json" 2> >(grep -v 'Failed to set fd limit' >&2)
