#!/usr/bin/env python3
"""Checks the English chapters en/story1.plist .. en/story10.plist.

The English edition keeps the Japanese chapters' pages, so that the stagings run page for
page: the same page counts, and chapter 4 page 15 repeats page 14. A page is three lines and
a speaker name, and may carry a dictionary of cues as its fifth element.

Lines: the story player sets English in Quicksand Bold at 32 points, each line from x = 50
to at most x = 600, clear of the text box's dashed border at x = 621 (where a full Japanese
line's last glyph, a 。, ends too): a line must measure at most 550 points in that face and
hold at most 40 characters (the player's cells). A name must fit its plate: at most 200
points at 34 points. No kana or kanji.

Cues: the stagings time props by the k-th character of the Japanese page (chrTime(k) in
game/story/StoryStaging*.cpp; STAGING_CUES below lists them by chapter and page). Each needs a
cue {"k": {"at": N, "word": W}} on the English page, and no other cue may be there. The N-th
character of the English page (1 = the first of line 1, counting on through lines 2 and 3)
must lie inside the word W where W stands in the page's text; an empty W is a cue after the
page's last character, so N must be past it.

Usage: check_english.py [FOLDER]   (default: the en folder beside this script)
Exits 0 when all is well, 1 with one message per fault otherwise.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

from PIL import ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_story import PAGE_COUNTS, REPEATED_PAGES  # noqa: E402

FACE = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
LINE_SIZE, LINE_WIDTH, LINE_CELLS = 32, 550, 40
NAME_SIZE, NAME_WIDTH = 34, 200
JAPANESE = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")

# (chapter, page) -> the characters k of the Japanese page that the staging times props by.
STAGING_CUES = {
    (2, 1): [15],
    (2, 3): [12],
    (2, 4): [23],
    (2, 5): [5],
    (2, 6): [16],
    (2, 13): [8],
    (3, 2): [10],
    (3, 4): [10],
    (3, 9): [14],
    (3, 10): [14],
    (3, 11): [14],
    (3, 14): [14],
    (3, 18): [14],
    (4, 9): [3],
    (4, 11): [10],
    (4, 17): [20],
    (5, 5): [8],
    (5, 10): [8],
    (5, 12): [8],
    (6, 3): [10],
    (6, 4): [6, 12],
    (6, 5): [5],
    (6, 6): [18],
    (6, 12): [10],
    (7, 7): [15],
    (7, 9): [5],
    (7, 10): [10],
    (7, 13): [4],
    (7, 15): [4],
    (8, 2): [8],
    (8, 5): [30, 34],
    (8, 9): [8],
    (8, 11): [8],
    (8, 12): [4, 10],
    (8, 13): [4],
    (8, 15): [16],
    (9, 8): [6],
    (10, 4): [6],
}


def cue_fault(text, at, word):
    """Why character `at` (from 1) of `text` does not show `word`; None when it does."""
    if word == "":
        return None if at > len(text) else "is not past the page's last character"
    for m in re.finditer(re.escape(word), text):
        if m.start() < at <= m.end():
            return None
    shown = text[at - 1 : at + 9] if at <= len(text) else "past the end"
    return "lands on %r, not inside %r" % (shown, word)


def read_cues(where, node, faults):
    cues = {}
    items = list(node)
    for key, value in zip(items[0::2], items[1::2]):
        fields = list(value)
        entry = dict(zip([f.text for f in fields[0::2]], fields[1::2]))
        at, word = entry.get("at"), entry.get("word")
        if key.tag != "key" or at is None or at.tag != "integer" or word is None:
            faults.append('%s: cue %r needs an "at" integer and a "word"' % (where, key.text))
            continue
        cues[int(key.text)] = (int(at.text), word.text or "")
    return cues


def check_chapter(folder, number, line_font, name_font):
    name = "story%d.plist" % number
    try:
        root = ET.parse(os.path.join(folder, name)).getroot()
    except (OSError, ET.ParseError) as e:
        return ["%s: cannot be read: %s" % (name, e)]
    pages = list(root[0]) if len(root) == 1 and root[0].tag == "array" else []
    faults = []
    if len(pages) != PAGE_COUNTS[number]:
        faults.append("%s: %d pages, must be %d" % (name, len(pages), PAGE_COUNTS[number]))
    strings_of = []
    for p, page in enumerate(pages, start=1):
        where = "%s page %d" % (name, p)
        items = list(page)
        strings = [i.text or "" for i in items if i.tag == "string"]
        extra = [i for i in items if i.tag != "string"]
        strings_of.append(strings)
        if len(strings) != 4 or items[:4] != [i for i in items if i.tag == "string"]:
            faults.append("%s: must begin with exactly four strings" % where)
            continue
        if len(extra) > 1 or (extra and extra[0].tag != "dict"):
            faults.append("%s: only one <dict> of cues may follow the strings" % where)
        for i, text in enumerate(strings):
            label = ("line %d" % (i + 1)) if i < 3 else "speaker name"
            if JAPANESE.search(text):
                faults.append("%s, %s: holds Japanese: %r" % (where, label, text))
            if text != text.strip():
                faults.append("%s, %s: starts or ends with a space: %r" % (where, label, text))
            font, limit = (line_font, LINE_WIDTH) if i < 3 else (name_font, NAME_WIDTH)
            width = font.getlength(text)
            if width > limit:
                faults.append(
                    "%s, %s: %.0f points wide, at most %d: %r" % (where, label, width, limit, text)
                )
            if i < 3 and len(text) > LINE_CELLS:
                faults.append("%s, %s: more than %d characters" % (where, label, LINE_CELLS))
        if not any(strings[:3]):
            faults.append("%s: all three lines are empty" % where)
        cues = read_cues(where, extra[0], faults) if extra and extra[0].tag == "dict" else {}
        wanted = sorted(STAGING_CUES.get((number, p), []))
        if sorted(cues) != wanted:
            faults.append("%s: cues for %s, the staging times %s" % (where, sorted(cues), wanted))
        text = "".join(strings[:3])
        for k, (at, word) in sorted(cues.items()):
            why = cue_fault(text, at, word)
            if why:
                faults.append("%s: cue %d at %d %s" % (where, k, at, why))
    for chapter, hidden, shown in REPEATED_PAGES:
        if chapter == number and max(hidden, shown) <= len(strings_of):
            if strings_of[hidden - 1] != strings_of[shown - 1]:
                faults.append("%s page %d: must repeat page %d" % (name, hidden, shown))
    return faults


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "en")
    line_font = ImageFont.truetype(FACE, LINE_SIZE)
    name_font = ImageFont.truetype(FACE, NAME_SIZE)
    faults = []
    for n in sorted(PAGE_COUNTS):
        faults.extend(check_chapter(folder, n, line_font, name_font))
    for f in faults:
        print("fault: " + f, file=sys.stderr)
    if faults:
        print("%d fault(s) in the English chapters" % len(faults), file=sys.stderr)
        return 1
    cues = sum(len(v) for v in STAGING_CUES.values())
    print("ok: 10 English chapters, %d pages, %d cues" % (sum(PAGE_COUNTS.values()), cues))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
