"""Writes the story cast, props and full pictures as SVG files.

Usage: python3 build.py [outdir] [name ...]
outdir defaults to assets/pictures/story1.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# the house's SVG helpers, shared with the interface pictures
sys.path.insert(0, os.path.dirname(HERE))

from svgkit import Doc  # noqa: E402
import props  # noqa: E402
import cast  # noqa: E402
import bigpics  # noqa: E402

outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "pictures", "story1")
only = set(sys.argv[2:])
reg = {}
reg.update(props.PROPS)
reg.update(cast.CAST)
reg.update(bigpics.BIG)
for name, (w, h, fn) in reg.items():
    if only and name not in only:
        continue
    d = Doc(w, h)
    fn(d)
    with open(os.path.join(outdir, name + ".svg"), "w") as fh:
        fh.write(d.svg())
if not only:
    names = sorted(
        reg,
        key=lambda n: [int(t) if t.isdigit() else t for t in __import__("re").split(r"(\d+)", n)],
    )
    print("\n".join(n + ".png" for n in names))
