#!/usr/bin/python3
"""Checks the words on the pictures, as the asset build runs it after rendering them:

- every caption fits its box: the span its picture's layout gives it (data-box="LEFT RIGHT",
  the picture's width when it has none), measured in the face it is set in, outline included;
- every Japanese picture that carries words has an English twin under en/, and no English
  picture keeps a Japanese word;
- with OUT, every English twin has been rendered into OUT/en/.

    check_picture_text.py PICTURES [OUT]

Needs Pillow (Debian's python3-pil, with its HarfBuzz layout) and fontconfig's fc-match, which
pick the same font files as the renderer does.
"""
import functools
import glob
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

from PIL import ImageFont

SVG = "{http://www.w3.org/2000/svg}"
JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff]")


@functools.lru_cache(maxsize=None)
def font_file(family, weight):
    pattern = family + (":bold" if weight == "bold" else "")
    found = subprocess.run(
        ["fc-match", "-f", "%{family}\n%{file}\n%{index}", pattern],
        capture_output=True,
        text=True,
        check=True,
    ).stdout.split("\n")
    if family.lower() not in found[0].lower():
        sys.exit("check_picture_text.py: the face %s is not installed (scripts/setup.sh)" % family)
    return found[1], int(found[2] or 0)


# Faces are opened at this size (Pillow takes whole sizes only) and lengths scaled to the
# caption's size.
MEASURE_SIZE = 200


@functools.lru_cache(maxsize=None)
def face(family, weight):
    path, index = font_file(family, weight)
    return ImageFont.truetype(path, MEASURE_SIZE, index=index, layout_engine=ImageFont.Layout.RAQM)


@functools.lru_cache(maxsize=None)
def has_glyph(family, weight, ch):
    from fontTools.ttLib import TTFont  # only when a string needs a fallback face

    path, index = font_file(family, weight)
    return ord(ch) in _cmap(path, index, TTFont)


@functools.lru_cache(maxsize=None)
def _cmap(path, index, TTFont):
    return set(TTFont(path, fontNumber=index, lazy=True).getBestCmap())


def extent(s, families, weight, size):
    """(advance, ink left, ink right) of S from its origin, each run of characters set in the
    first of FAMILIES that has them."""
    runs = []
    for ch in s:
        fam = next((f for f in families if has_glyph(f, weight, ch)), families[-1])
        if runs and runs[-1][1] == fam:
            runs[-1][0] += ch
        else:
            runs.append([ch, fam])
    k = size / MEASURE_SIZE
    advance, left, right = 0.0, None, 0.0
    for text, fam in runs:
        font = face(fam, weight)
        mask, (dx, _) = font.getmask2(text, anchor="ls")
        ink = mask.getbbox()
        x0, x1 = (dx + ink[0], dx + ink[2]) if ink else (0, 0)
        if left is None:
            left = x0 * k
        right = advance + x1 * k
        advance += font.getlength(text) * k
    return advance, left or 0.0, right


def captions(root, transformed=False):
    """(text element, whether it lies in a moved group) of every caption below ROOT."""
    for child in root:
        if child.tag == SVG + "text":
            yield child, transformed
        else:
            yield from captions(child, transformed or "transform" in child.attrib)


def check_fit(path):
    root = ET.parse(path).getroot()
    faults = []
    for el, moved in captions(root):
        s = "".join(el.itertext())
        if "data-box" in el.attrib:
            left, right = (float(v) for v in el.get("data-box").split())
        elif moved:
            faults.append("%r lies in a moved group and needs a data-box" % s)
            continue
        else:
            left, right = 0.0, float(root.get("width"))
        families = [f.strip() for f in el.get("font-family").split(",")]
        weight = el.get("font-weight", "normal")
        size = float(el.get("font-size"))
        w, ink_left, ink_right = extent(s, families, weight, size)
        spacing = float(el.get("letter-spacing", 0)) * len(s)
        w += spacing
        ink_right += spacing
        stroke = float(el.get("stroke-width", 0)) if el.get("stroke") else 0.0
        x = float(el.get("x"))
        origin = {"start": x, "middle": x - w / 2, "end": x - w}[el.get("text-anchor", "start")]
        # the ink as rendered, to within the pixel the antialiased edge falls in
        start = origin + ink_left - stroke / 2
        end = origin + ink_right + stroke / 2
        if start < left - 0.01 or end > right + 0.01:
            faults.append(
                "%r spans %.1f..%.1f, its box %.1f..%.1f (%.1f too wide)"
                % (s, start, end, left, right, max(left - start, 0) + max(end - right, 0))
            )
    return faults


def japanese_words(path):
    root = ET.parse(path).getroot()
    return any(JAPANESE.search("".join(el.itertext())) for el, _ in captions(root))


def find_faults(pictures, out=None):
    """Every fault of the pictures below PICTURES (and of their English twins built into OUT),
    and the number of English twins."""
    english = os.path.join(pictures, "en")
    faults = []
    for path in sorted(glob.glob(os.path.join(pictures, "*", "*.svg"))):
        rel = os.path.relpath(path, pictures)
        if rel.startswith("en" + os.sep):
            continue
        faults += ["%s: %s" % (rel, f) for f in check_fit(path)]
        if japanese_words(path) and not os.path.exists(os.path.join(english, rel)):
            faults.append("%s carries words and has no English twin en/%s" % (rel, rel))
    twins = sorted(glob.glob(os.path.join(english, "*", "*.svg")))
    for path in twins:
        rel = os.path.relpath(path, english)
        faults += ["en/%s: %s" % (rel, f) for f in check_fit(path)]
        if not os.path.exists(os.path.join(pictures, rel)):
            faults.append("en/%s has no Japanese picture of that name" % rel)
        if japanese_words(path):
            faults.append("en/%s still carries Japanese words" % rel)
        png = os.path.join(out or "", "en", rel[: -len(".svg")] + ".png")
        if out and not os.path.exists(png):
            faults.append("en/%s is not built into %s" % (rel, os.path.dirname(png)))
    return faults, len(twins)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: check_picture_text.py PICTURES [OUT]")
    faults, twins = find_faults(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None)
    for f in faults:
        print("picture text: " + f)
    print("picture text: %d English pictures, %d fault(s)" % (twins, len(faults)))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
