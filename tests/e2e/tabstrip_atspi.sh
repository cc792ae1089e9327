#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tab strip designer through the accessibility bus, read and driven with
# pyatspi (tabstrip_atspi.py).
# Usage: tabstrip_atspi.sh DESIGNER FORM.json
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_atspi
start_in_xvfb "$@"
private_home
cp "$2" "$home/strips.json"
run_atspi tabstrip_atspi.py "$1" "$home/strips.json"
