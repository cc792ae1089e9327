# SPDX-License-Identifier: GPL-3.0-or-later
"""The tab strip designer read and driven by an assistive-technology client:
the "Pages" strip's tabs are page tabs named by their captions with the
active one selected, and pressing another tab selects it instead.
Usage (under xvfb-run and dbus-run-session): tabstrip_atspi.py DESIGNER FORM.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi  # noqa: E402

CAPTIONS = [" General ", " Sound ", " Keys "]


def pages_strip(app):
    for strip in atspi.find_all(app, role_name="page tab list"):
        names = [strip.getChildAtIndex(i).name for i in range(strip.childCount)]
        if names == CAPTIONS:
            return strip
    return None


def selected(strip):
    return [strip.getChildAtIndex(i).name for i in range(strip.childCount)
            if atspi.is_selected(strip.getChildAtIndex(i))]


def main():
    designer, form = sys.argv[1], sys.argv[2]
    bus = atspi.start_bus()
    program = atspi.launch([designer, form])
    app = None
    try:
        app = atspi.find_app(os.path.basename(designer))
        strip = atspi.wait_for("a page tab list with the captions " + repr(CAPTIONS), lambda: pages_strip(app))
        if selected(strip) != [" Sound "]:
            raise atspi.CheckFailed("selected at start: {}".format(selected(strip)))
        keys = strip.getChildAtIndex(2)
        if atspi.role(keys) != "page tab" or not atspi.is_showing(keys):
            raise atspi.CheckFailed("the Keys tab is a {} (showing: {})".format(atspi.role(keys),
                                                                                atspi.is_showing(keys)))
        atspi.do_action(keys, "Press")
        atspi.wait_for("the Keys tab to be the only one selected", lambda: selected(strip) == [" Keys "])
    except atspi.CheckFailed as e:
        atspi.report(e, app)
        return 1
    finally:
        atspi.stop(program)
        atspi.stop(bus)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
