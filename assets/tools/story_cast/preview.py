"""Mock stage scenes to check sizes and the ground line. Usage: python3 preview.py <folder of rendered PNGs>"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# the house's SVG helpers, shared with the interface pictures
sys.path.insert(0, os.path.dirname(HERE))
from svgkit import Doc  # noqa: E402
import animals  # noqa: E402

SVG = os.path.join(HERE, "..", "..", "pictures", "story1")
OUT = (
    sys.argv[1] if len(sys.argv) > 1 else "/tmp/story-png"
)  # rendered PNGs; scenes are written here too


def size(name):
    s = open(f"{SVG}/{name}.svg").read(300)
    m = re.search(r'width="(\d+)" height="(\d+)"', s)
    return int(m.group(1)), int(m.group(2))


def scene(fname, items, label=""):
    d = Doc(640, 1136)
    d.add('<rect width="640" height="1136" fill="#dff0f7"/>')
    d.add('<rect y="700" width="640" height="436" fill="#cfe6b8"/>')
    d.add(
        '<line x1="0" y1="781" x2="640" y2="781" stroke="#a0c080" stroke-width="2" stroke-dasharray="6 6"/>'
    )
    for it in items:
        name, x, y = it[:3]
        k = it[3] if len(it) > 3 else 1.0
        top = it[4] if len(it) > 4 else False
        if name == "CAT":
            animals.hero_cat(d, x, 1136 - 360, 0.95)
            continue
        w, h = size(name)
        W, H = w * k, h * k
        px = x - W / 2
        py = (1136 - y) - (0 if top else H / 2)
        d.add(f'<image href="{OUT}/{name}.png" x="{px}" y="{py}" width="{W}" height="{H}"/>')
    d.add(
        '<rect x="20" y="836" width="600" height="290" rx="30" fill="#fff8ea" stroke="#c9a77a" stroke-width="6" opacity="0.95"/>'
    )
    d.add(f'<text x="40" y="900" font-size="30" fill="#7a5a3a">{label}</text>')
    open(f"{OUT}/{fname}.svg", "w").write(d.svg())
    subprocess.run(["rsvg-convert", "-o", f"{OUT}/{fname}.png", f"{OUT}/{fname}.svg"], check=True)


scenes = {
    "scA": (
        [
            ("CAT", 110, 450),
            ("boya2_1", 580, 440),
            ("boyb2_1", 480, 440),
            ("boyc2_1", 380, 440),
            ("item2", 340, 370, 0.9),
        ],
        "ch3 p5",
    ),
    "scB": ([("CAT", 110, 450), ("girl2_1", 340, 440), ("item30", 115, 426, 0.6)], "ch5 p6"),
    "scC": (
        [("CAT", 120, 450), ("g_mom4", 400, 450), ("item23", 110, 540, 0.5), ("item10", 130, 680)],
        "ch8 p2",
    ),
    "scD": (
        [("m_boy2_1", 450, 510), ("CAT", 140, 450), ("dog2_1", 400, 450), ("item17", 310, 640)],
        "ch10 p7",
    ),
    "scE": (
        [
            ("CAT", 160, 420),
            ("c_cat2_1", 500, 420),
            ("item29", 290, 480),
            ("item2", 420, 340, 0.9),
            ("item13", 400, 560),
            ("item12", 480, 580),
            ("item8", 250, 600),
        ],
        "ch2 p13",
    ),
    "scF": (
        [
            ("CAT", 240, 450),
            ("l_cat1", 480, 450),
            ("item24", 370, 500, 0.5),
            ("item25", 370, 400, 0.5),
        ],
        "ch7 p9",
    ),
    "scG": (
        [
            ("l_cat2", 200, 450),
            ("CAT", 120, 450),
            ("item21", 140, 410, 0.5),
            ("dog1_1", 450, 450),
            ("item9_2", 170, 620),
        ],
        "ch9 p3",
    ),
    "scH": (
        [
            ("CAT", 160, 420),
            ("item5", 200, 700, 1, True),
            ("item4", 350, 650, 1, True),
            ("item6", 110, 520, 1, True),
        ],
        "ch1 p9",
    ),
    "scI": (
        [
            ("CAT", 110, 450),
            ("item3", 160, 550),
            ("item2", 340, 370, 0.9),
            ("item20", 450, 820),
            ("item6", 140, 440),
            ("girl1_1", 500, 440),
            ("g_mom1_1", 700, 450),
        ],
        "mix",
    ),
}
for k, (items, lab) in scenes.items():
    scene(k, items, lab)
