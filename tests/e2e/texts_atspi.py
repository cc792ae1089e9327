# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader finds on the screen of the running game:
each showing node's role, name and text, tab-separated, one a line (their
line breaks written "\\n"). The real-window checks of other languages
read the game's words through it."""

import sys

from atspi import find_app, is_showing, role, text, walk


def main():
    app = find_app("tarrowin")
    for node in walk(app):
        try:
            if not is_showing(node):
                continue
            line = "\t".join(part.replace("\n", "\\n") for part in (role(node), node.name or "", text(node)))
        except Exception:  # the tree changes under a client
            continue
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
