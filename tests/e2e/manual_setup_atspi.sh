#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual setup through the accessibility bus, read and driven with
# pyatspi (manual_setup_atspi.py), on a later run (no agreement).
# Usage: manual_setup_atspi.sh GAME XCLOSE
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
require_atspi
start_in_xvfb "$@"
private_home
later_run
run_atspi manual_setup_atspi.py "$1"
