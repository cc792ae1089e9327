#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogues are complete and up to date.

Usage: check_catalogues.py LUPDATE SOURCES.lst FOLDER LANGUAGE... -- LUPDATE-OPTION...

For each language, FOLDER/tarrowin_LANGUAGE.ts (and FOLDER/tarrowin_en.ts,
English's plural forms):
- lupdate on the sources (SOURCES.lst, as update_translations runs it)
  changes nothing: no text of the sources is missing from it, none is left
  that the sources no longer have;
- no entry is unfinished, obsolete or vanished, and every translation is
  there (each plural form of a count);
- each translation keeps the source's placeholders (%1, %2, ...), its
  count (%n, which a plural form for one may leave out, and %Ln, the count
  with the language's digit grouping, may stand for), its access key ("&")
  and its lines (its paragraphs, where it has several).
Every fault is reported; the exit status is 1 when there is one.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?([1-9n])")


def placeholders(text):
    return sorted(set(m.group(1) for m in PLACEHOLDER.finditer(text)))


def check_text(where, source, text, numerus, faults):
    if text is None or text == "":
        faults.append(f"{where}: no translation")
        return
    want = placeholders(source)
    have = placeholders(text)
    if numerus:
        # A form for one may say "one" instead of the count.
        want = [p for p in want if p != "n"]
        have = [p for p in have if p != "n"]
    if want != have:
        faults.append(f"{where}: placeholders {have}, the source has {want}: {text!r}")
    # The same paragraphs; the lines within a paragraph of several may be
    # broken afresh (a help text kept within 80 columns).
    breaks = "\n\n" if "\n\n" in source else "\n"
    if source.count(breaks) != text.count(breaks) or source.endswith("\n") != text.endswith("\n"):
        faults.append(f"{where}: the line breaks differ from the source's: {text[:60]!r}")
    if ("&" in source.replace("&&", "")) != ("&" in text.replace("&&", "")):
        faults.append(f"{where}: the access key (&) is missing or added: {text!r}")


def check_file(path, faults):
    root = ET.parse(path).getroot()
    name = os.path.basename(path)
    count = 0
    for context in root.iter("context"):
        cname = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source")
            where = f"{name}: {cname}: {source[:60]!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "obsolete", "vanished"):
                faults.append(f"{where}: {kind}")
                continue
            numerus = message.get("numerus") == "yes"
            if numerus:
                forms = [f.text for f in translation.iter("numerusform")]
                if not forms:
                    faults.append(f"{where}: no plural forms")
                for form in forms:
                    check_text(where, source, form, True, faults)
                if not any(f and "%" in f and "n" in placeholders(f) for f in forms):
                    faults.append(f"{where}: no plural form shows the count (%n)")
            else:
                check_text(where, source, translation.text, False, faults)
    return count


def main(argv):
    split = argv.index("--")
    lupdate, sources, folder, *languages = argv[1:split]
    options = argv[split + 1:]
    faults = []
    files = [(f"tarrowin_{language}.ts", []) for language in languages]
    files.append(("tarrowin_en.ts", ["-pluralonly"]))
    with tempfile.TemporaryDirectory() as temp:
        for name, extra in files:
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                faults.append(f"{name}: missing")
                continue
            count = check_file(path, faults)
            copy = os.path.join(temp, name)
            shutil.copyfile(path, copy)
            run = subprocess.run([lupdate, *options, *extra, "@" + sources, "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append(f"{name}: lupdate failed: {run.stderr.strip()}")
                continue
            with open(path, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
                before, after = a.read(), b.read()
            if before != after:
                faults.append(f"{name}: lupdate on the sources changes it; run the target "
                              f"update_translations and translate what it adds")
            print(f"{name}: {count} texts")
    for fault in faults:
        print("FAULT:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
