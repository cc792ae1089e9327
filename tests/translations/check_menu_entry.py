#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The menu entry and the store page speak every language of the catalogues.

Usage: check_menu_entry.py DESKTOP METAINFO LANGUAGE...

DESKTOP, the desktop file as installed, has Name, GenericName, Comment and
Keywords in each LANGUAGE, each translated (unlike the English, but for the
game's name) and Keywords ended by ";"; METAINFO, the AppStream metainfo as
installed, has each translatable element (name, summary, every paragraph
and item of the description, the screenshot's caption, every keyword) in
each LANGUAGE. Every fault is reported; the exit status is 1 when there is
one.
"""
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main(argv):
    desktop, metainfo, *languages = argv[1:]
    faults = []

    entries = {}
    with open(desktop, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                entries[key] = value
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        for language in languages:
            value = entries.get(f"{key}[{language}]")
            if not value:
                faults.append(f"{desktop}: no {key}[{language}]")
            elif key != "Name" and value == entries.get(key):
                faults.append(f"{desktop}: {key}[{language}] is the English {value!r}")
            elif key == "Keywords" and not value.endswith(";"):
                faults.append(f"{desktop}: {key}[{language}] does not end with ';'")

    root = ET.parse(metainfo).getroot()
    paths = ["name", "summary", "description/p", "description/ul/li",
             "screenshots/screenshot/caption", "keywords/keyword"]
    for path in paths:
        for parent_path in [path.rsplit("/", 1)[0]] if "/" in path else ["."]:
            for parent in root.findall(parent_path):
                tag = path.rsplit("/", 1)[-1]
                english = [e for e in parent.findall(tag) if LANG not in e.attrib]
                for language in languages:
                    translated = [e for e in parent.findall(tag) if e.get(LANG) == language]
                    if len(translated) != len(english):
                        faults.append(f"{metainfo}: {len(translated)} <{tag}> in {language} for "
                                      f"{len(english)} in English under <{parent.tag}>")
                    for e in translated:
                        if not (e.text or "").strip():
                            faults.append(f"{metainfo}: an empty <{tag}> in {language}")
    for fault in faults:
        print("FAULT:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
