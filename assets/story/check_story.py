#!/usr/bin/env python3
"""Checks the ten chapter files story1.plist .. story10.plist.

Every chapter must parse as a property list whose root is an array of pages,
have exactly its page count, and every page must be an array of exactly four
strings (line 1, line 2, line 3, speaker name). A line holds at most 17
characters; a speaker name at most 6. The files must be valid UTF-8.

Words are not spaced: a full-width space stands only after "！" or "？" when
the line goes on. Chapter 4 page 15 is never shown (the staging keeps page 14
on screen while the rain stops), so it must repeat page 14.

Usage: check_story.py [FOLDER]   (default: the folder of this script)
Exits 0 when all is well, 1 with one message per fault otherwise.
"""
import os
import sys
import xml.etree.ElementTree as ET

PAGE_COUNTS = {1: 11, 2: 14, 3: 21, 4: 17, 5: 14, 6: 12, 7: 17, 8: 15, 9: 18, 10: 23}
LINE_MAX = 17
NAME_MAX = 6
WIDE_SPACE = "\u3000"
# (chapter, page never shown, the page shown in its place)
REPEATED_PAGES = [(4, 15, 14)]


def misplaced_space(text):
    """The index of the first full-width space that does not follow ！ or ？, else -1."""
    for i, ch in enumerate(text):
        if ch == WIDE_SPACE and (i == 0 or text[i - 1] not in "！？"):
            return i
    return -1


def check_chapter(folder, number):
    """Returns a list of fault messages for chapter `number`."""
    name = "story%d.plist" % number
    path = os.path.join(folder, name)
    faults = []
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        return ["%s: cannot be read (%s)" % (name, e.strerror)]
    try:
        data.decode("utf-8", errors="strict")
    except UnicodeDecodeError as e:
        return ["%s: not valid UTF-8 at byte %d" % (name, e.start)]
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        return ["%s: does not parse: %s" % (name, e)]
    if root.tag != "plist":
        return ["%s: root element is <%s>, not <plist>" % (name, root.tag)]
    top = list(root)
    if len(top) != 1 or top[0].tag != "array":
        return ["%s: <plist> must hold exactly one <array> of pages" % name]
    pages = list(top[0])
    want = PAGE_COUNTS[number]
    if len(pages) != want:
        faults.append("%s: %d pages, must be %d" % (name, len(pages), want))
    for p, page in enumerate(pages, start=1):
        where = "%s page %d" % (name, p)
        if page.tag != "array":
            faults.append("%s: is <%s>, not <array>" % (where, page.tag))
            continue
        items = list(page)
        if len(items) != 4:
            faults.append("%s: %d strings, must be 4" % (where, len(items)))
        for i, item in enumerate(items[:4]):
            label = ("line %d" % (i + 1)) if i < 3 else "speaker name"
            if item.tag != "string":
                faults.append("%s, %s: is <%s>, not <string>" % (where, label, item.tag))
                continue
            if len(item):
                faults.append("%s, %s: holds markup, must be plain text" % (where, label))
            text = item.text or ""
            if "\n" in text or "\r" in text or "\t" in text:
                faults.append("%s, %s: holds a line break or tab" % (where, label))
            limit = LINE_MAX if i < 3 else NAME_MAX
            if len(text) > limit:
                faults.append(
                    "%s, %s: %d characters, at most %d: %r" % (where, label, len(text), limit, text)
                )
            if misplaced_space(text) >= 0:
                faults.append(
                    "%s, %s: a full-width space between words at %d: %r"
                    % (where, label, misplaced_space(text), text)
                )
        if len(items) == 4 and all(it.tag == "string" for it in items):
            if not any((it.text or "") for it in items[:3]):
                faults.append("%s: all three lines are empty" % where)
    for chapter, hidden, shown in REPEATED_PAGES:
        if chapter == number and max(hidden, shown) <= len(pages):
            if page_strings(pages[hidden - 1]) != page_strings(pages[shown - 1]):
                faults.append(
                    "%s page %d: is never shown and must repeat page %d" % (name, hidden, shown)
                )
    return faults


def page_strings(page):
    return [item.text or "" for item in page]


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    faults = []
    for n in sorted(PAGE_COUNTS):
        faults.extend(check_chapter(folder, n))
    if faults:
        for f in faults:
            print("fault: " + f, file=sys.stderr)
        print("%d fault(s) in the chapter files" % len(faults), file=sys.stderr)
        return 1
    total = sum(PAGE_COUNTS.values())
    print("ok: 10 chapters, %d pages" % total)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
