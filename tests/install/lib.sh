# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the install checks.

# The programs in English, whatever the desktop running the checks speaks:
# the checks read their English output.
export LANGUAGE=en

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# require_tools TOOL...: skips the check when a tool is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
  done
}

# expected_files: the installed files as listed beside this file, one a line.
expected_files() { grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/installed-files.txt"; }

# install_into DIR BUILD: installs the build under the prefix /usr in DIR.
install_into() {
  DESTDIR="$1" cmake --install "$2" --prefix /usr >"$1.log" 2>&1 || { cat "$1.log" >&2; fail "cmake --install failed"; }
}
