#!/usr/bin/env python3
"""Writes the SVG sources of the core pictures (assets/pictures/<folder>/<name>.svg)
and the list of their names (assets/manifest/core.txt is checked against it).

    python3 assets/tools/gen_pictures.py      # needs assets/node_modules (npm ci)

The SVGs are committed: the asset build only renders them. Sizes and layouts
follow the places the game gives each picture (see the comments).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cat as C  # noqa: E402
import scenes  # noqa: E402
from picture_text import words  # noqa: E402
from svgkit import (
    INK,
    PALETTE,
    TEXT_BROWN,
    Doc,
    button,
    ellipse,
    ellipse_d,
    emoji_outlined,
    language,
    lin_grad,  # noqa: E402
    line,
    panel,
    paw,
    pill,
    rad_grad,
    rrect_d,
    set_language,
    shadow,
    shape,
    sparkle,
    star_d,
    text,
    twemoji,
    with_words,
    written,
)

# --- what each level is -------------------------------------------------------
# level: (food Twemoji, item Twemoji); their names are "food<n>" and "item<n>" in picture_text
LEVELS = {
    1: ("1f41f", "1f340"),
    2: ("1f95b", "1f9e6"),
    3: ("1f364", None),
    4: ("1f98b", "1f511"),
    5: ("1f9f6", "1f380"),
    6: ("1f359", "1f9e9"),
    7: ("1f361", "1fab6"),
    8: ("1f357", "1fa99"),
    9: (None, "1f48c"),
}
STAGE_COLOUR = {
    1: "green",
    2: "pink",
    3: "blue",
    4: "purple",
    5: "red",
    6: "yellow",
    7: "orange",
    8: "purple",
    9: "orange",
}
CREAM_PANEL = "#fff8ec"


def t(key):
    """A caption of picture_text in the language being drawn."""
    return words(key, language())


def cat_face(doc, cx, cy, s=1.0, eyes="open", mouth="w"):
    """The cat's head alone, for icons."""
    return '<g transform="translate(%g,%g) scale(%g)">%s</g>' % (
        cx,
        cy,
        s,
        C._head(doc, dict(eyes=eyes, mouth=mouth)),
    )


def title_ribbon(doc, cx, cy, w, label, colour="orange", size=34):
    base, hi, dark = PALETTE[colour]
    h = size * 1.7
    s = [
        shape(
            doc,
            "M%g,%g L%g,%g L%g,%g L%g,%g Z"
            % (
                cx - w / 2 - 36,
                cy - h / 2 + 12,
                cx - w / 2 + 10,
                cy - h / 2 + 12,
                cx - w / 2 + 10,
                cy + h / 2 + 12,
                cx - w / 2 - 36,
                cy + h / 2 + 12,
            ),
            dark,
            None,
            4,
        ),
        shape(
            doc,
            "M%g,%g L%g,%g L%g,%g L%g,%g Z"
            % (
                cx + w / 2 + 36,
                cy - h / 2 + 12,
                cx + w / 2 - 10,
                cy - h / 2 + 12,
                cx + w / 2 - 10,
                cy + h / 2 + 12,
                cx + w / 2 + 36,
                cy + h / 2 + 12,
            ),
            dark,
            None,
            4,
        ),
        shape(doc, rrect_d(cx - w / 2, cy - h / 2, w, h, 14), base, hi, 4, (0, -h * 0.3)),
    ]
    s.append(
        text(
            cx,
            cy + size * 0.36,
            label,
            size,
            "#ffffff",
            INK,
            sw=size * 0.2,
            box=(cx - w / 2, cx + w / 2),
        )
    )
    return "".join(s)


def close_x(doc, cx, cy, r):
    return (
        shape(doc, ellipse_d(cx, cy + 3, r, r), "#cf5d52", None, 4)
        + shape(doc, ellipse_d(cx, cy, r, r), "#f07f72", "#ffa99e", 4, (0, -r * 0.3))
        + line(
            "M%g,%g L%g,%g M%g,%g L%g,%g"
            % (
                cx - r * 0.38,
                cy - r * 0.38,
                cx + r * 0.38,
                cy + r * 0.38,
                cx + r * 0.38,
                cy - r * 0.38,
                cx - r * 0.38,
                cy + r * 0.38,
            ),
            r * 0.3,
            INK,
        )
        + line(
            "M%g,%g L%g,%g M%g,%g L%g,%g"
            % (
                cx - r * 0.38,
                cy - r * 0.38,
                cx + r * 0.38,
                cy + r * 0.38,
                cx + r * 0.38,
                cy - r * 0.38,
                cx - r * 0.38,
                cy + r * 0.38,
            ),
            r * 0.16,
            "#ffffff",
        )
    )


def round_button(doc, size, colour, icon_svg, label=None, label_size=22):
    base, hi, dark = PALETTE[colour]
    r = size / 2 - 6
    cx = cy = size / 2
    cy -= 3
    doc.add(shape(doc, ellipse_d(cx, cy + 5, r, r), dark, None, 4))
    doc.add(shape(doc, ellipse_d(cx, cy, r, r), base, hi, 4, (0, -r * 0.25)))
    doc.add(icon_svg)
    if label:
        doc.add(
            text(
                cx,
                size - 14,
                label,
                label_size,
                "#ffffff",
                INK,
                sw=label_size * 0.22,
                box=(2, size - 2),
            )
        )
    return doc


# ============================================================================
# full-screen pictures (640 x 1136)
# ============================================================================


def fullscreen():
    for n in range(1, 7):
        scenes.background(n).save("stage1", "background%d" % n)
    for f in (1, 2):
        scenes.rain_frame(f).save("stage1", "bg_rain%d" % f)
    d = Doc(640, 1136)
    d.add('<rect width="640" height="1136" fill="#000000"/>')
    d.save("frame", "bg_black")
    d = Doc(640, 1136)
    d.add('<rect width="640" height="1136" fill="#ffffff"/>')
    d.save("frame", "bg_white")
    # the dialogs' full-screen tap catcher; it lies above their pictures, so it is clear and
    # the pictures carry the dimming veil themselves
    d = Doc(640, 1136)
    d.add('<rect width="640" height="1136" fill="#2a1c10" opacity="0"/>')
    d.save("frame", "dlgBackBtn")
    # the paper behind letters and notes: warm cream with soft dots
    d = Doc(640, 1136)
    d.add(
        '<rect width="640" height="1136" fill="%s"/>'
        % lin_grad(d, [(0, "#fff3df"), (1, "#fde6cf")])
    )
    dots = []
    for j in range(0, 1136 + 60, 60):
        for i in range(0, 640 + 60, 60):
            ox = 30 if (j // 60) % 2 else 0
            dots.append(
                '<circle cx="%d" cy="%d" r="6" fill="#f7d7b8" opacity="0.7"/>' % (i + ox, j)
            )
    d.add("".join(dots))
    d.save("frame", "letter_background")
    # backdrop of the story menu and the settings: paw prints on peach
    d = Doc(640, 1136)
    d.add(
        '<rect width="640" height="1136" fill="%s"/>'
        % lin_grad(d, [(0, "#ffe3c8"), (1, "#ffd2b8")])
    )
    for j in range(0, 12):
        for i in range(0, 5):
            x = 40 + i * 140 + (70 if j % 2 else 0)
            y = 40 + j * 100
            d.add(paw(x, y, 1.0, "#ffc8aa", "#ffc8aa", 0.1, rot=-20 if j % 2 else 15))
    d.save("frame", "stage1_titlebg")
    # the wallpaper's frame (behind the story's picture "pic1.png")
    d = Doc(640, 1136)
    d.add(
        '<rect width="640" height="1136" fill="%s"/>'
        % lin_grad(d, [(0, "#c9b8ec"), (0.5, "#f6c1d1"), (1, "#ffe1b5")])
    )
    import random

    rng = random.Random(9)
    for _ in range(40):
        x, y, r = rng.uniform(0, 640), rng.uniform(0, 1136), rng.uniform(3, 9)
        d.add(sparkle(x, y, r, "#ffffff", "none", 0))
    d.add(
        '<rect x="24" y="24" width="592" height="1088" rx="30" fill="none" stroke="#ffffff" stroke-width="6" '
        'stroke-dasharray="16 12" opacity="0.9"/>'
    )
    d.add(text(320, 1090, t("ending_back"), 26, "#ffffff", INK, box=(30, 610)))
    d.save("frame", "ending_back")


# ============================================================================
# the play field
# ============================================================================


def digits():
    # 20 x 28, slots 20 points apart (NumberNode kind 1)
    for ch in "0123456789-":
        d = Doc(20, 28)
        d.add(text(10, 24, ch if ch != "-" else "−", 26, "#ffffff", INK, sw=5))
        d.save("cat_ikusei", "num%s" % ch)
    d = Doc(20, 28)
    d.add(line("M14,4 L6,24", 7, INK) + line("M14,4 L6,24", 3.5, "#ffffff"))
    d.save("cat_ikusei", "header_status_numbar")


def status_bar():
    # frame at top-left (10, h-62), track and fill at (13, h-64): the fill's hole is
    # 346 x 28 at (3, 2) in the frame's own coordinates.
    d = Doc(352, 32)
    d.add(
        '<path d="%s" fill="none" stroke="%s" stroke-width="5"/>' % (rrect_d(3, 2, 346, 28, 6), INK)
    )
    d.add(
        '<path d="%s" fill="none" stroke="#ffffff" stroke-width="1.6" opacity="0.8"/>'
        % rrect_d(5.5, 4.5, 341, 23, 4)
    )
    d.save("cat_ikusei", "status_bar_top")
    d = Doc(346, 28)
    d.add('<rect width="346" height="28" rx="4" fill="#f3e3c9"/>')
    d.add('<rect width="346" height="8" fill="#dcc6a4" opacity="0.8"/>')
    d.save("cat_ikusei", "status_bar_bottom")
    d = Doc(346, 28)  # plain bar: it is scaled in x from its left edge
    d.add(
        '<rect width="346" height="28" fill="%s"/>'
        % lin_grad(d, [(0, "#ffd27a"), (0.45, "#f8a94c"), (1, "#ee8a3a")])
    )
    d.add('<rect y="4" width="346" height="5" fill="#ffffff" opacity="0.45"/>')
    d.save("cat_ikusei", "status_bar_inner")
    d = Doc(180, 30)
    d.add(text(4, 23, t("next_stage_bar"), 19, "#ffffff", INK, sw=4.5, anchor="start"))
    d.save("cat_ikusei", "nextstage")


def stage_pictures():
    for n in range(1, 10):
        # stage number, top-left at (20, h-20), above the bar (at most 42 high)
        d = Doc(176, 42)
        d.add(paw(20, 24, 0.8, "#f59cb0", INK, 2.5))
        d.add(text(40, 33, t("stage"), 24, "#ffffff", INK, sw=5, anchor="start", box=(34, 140)))
        # the number just after the word, which is shorter in English
        d.add(text(152 if language() == "ja" else 122, 35, str(n), 32, "#ffe48e", INK, sw=6))
        d.save("cat_ikusei", "stage%d" % n)
        # footer, top-left at (10, 970): the level's hint, kept left of the ad panel
        code = LEVELS[n][0]
        d = Doc(340, 62)
        d.add(
            '<path d="%s" fill="#fff8ec" opacity="0.9" stroke="%s" stroke-width="3.5"/>'
            % (rrect_d(3, 4, 334, 52, 26), INK)
        )
        if code:
            d.add(food_picture(d, n, 34, 30, 36, 2))
        else:
            d.add(cat_face(d, 34, 34, 0.33))
        hint = (t("tap_food") % t("food%d" % n)) if n != 9 else t("tap_cat")
        d.add(text(62, 39, hint, 22, TEXT_BROWN, None, anchor="start", box=(60, 334)))
        d.save("cat_ikusei", "stage_foot%d" % n)
        # title card, centred in dialog 3
        d = Doc(540, 420)
        d.add(panel(d, 10, 40, 520, 360, 34))
        d.add(title_ribbon(d, 270, 54, 300, t("stage_n") % n, STAGE_COLOUR[n], 36))
        d.add(text(270, 160, t("stage_title%d" % n), 36, TEXT_BROWN, None, box=(34, 506)))
        if code:
            d.add(food_picture(d, n, 200, 250, 86, 3))
            d.add(cat_face(d, 330, 262, 0.72, "smile", "open"))
        else:
            d.add(cat_face(d, 270, 262, 0.8, "open", "w"))
        d.add(text(270, 364, t("tap_to_start"), 24, "#d9823c", None, box=(34, 506)))
        d.on_veil().save("cat_ikusei", "stage%02d" % n)


def bottom_buttons():
    d = Doc(136, 136)
    round_button(
        d, 136, "orange", emoji_outlined(d, "1f4d6", 68, 54, 60, sw=2.5), t("stories_button")
    )
    d.save("cat_ikusei", "nikki")
    d = Doc(136, 136)
    round_button(
        d, 136, "green", emoji_outlined(d, "1f9fa", 68, 54, 60, sw=2.5), t("treasures_button"), 20
    )
    d.save("cat_ikusei", "hiroimono")
    d = Doc(184, 150)
    d.add(pill(d, 6, 20, 172, 120, "pink", r=36))
    d.add(emoji_outlined(d, "1f3ac", 56, 68, 56, sw=2.5))
    d.add(cat_face(d, 126, 72, 0.42, "smile", "open"))
    d.add(text(92, 124, t("movie_bonus_button"), 18, "#ffffff", INK, box=(8, 176)))
    d.add(
        '<g transform="translate(150,22) rotate(12)">%s%s</g>'
        % (
            shape(d, rrect_d(-28, -16, 56, 30, 15), "#f7cf5a", "#ffe48e", 3),
            text(0, 7, "+30%", 18, "#ffffff", INK, sw=4, box=(-28, 28)),
        )
    )
    d.save("cat_ikusei", "movie_cat")
    # settings (play field and story player)
    for name, folder in (("settei_btn", "cat_ikusei"), ("settei", "cat_frame")):
        d = Doc(100, 100)
        round_button(d, 100, "blue", emoji_outlined(d, "2699", 50, 46, 54, sw=2.5))
        d.save(folder, name)
    # share button (play field at scale 0.7 and the share screen) and its cancel twin
    d = Doc(184, 80)
    button(d, 184, 80, t("share"), "blue", 28, icon="1f4ac")
    d.save("cat_ikusei", "twitter_btn")
    d = Doc(184, 80)
    button(d, 184, 80, t("share_cancel"), "grey", 28)
    d.save("collection", "twitter_btn_off")
    # the boost mark, a child of the share button centred at its local (10, 60), drawn at
    # the button's scale 0.7: the badge itself sits off to the left of that point, in the
    # free sky between the stage number and the button, so it covers neither the icon nor
    # the word and reads at about 22 points
    d = Doc(448, 80)
    d.add(shape(d, rrect_d(4, 18, 200, 56, 28), "#f07f72", "#ffa99e", 4, (0, -12)))
    d.add(text(104, 58, t("boost"), 31, "#ffffff", INK, sw=6, box=(6, 202)))
    d.save("cat_ikusei", "boost")


def foods():
    for n in range(1, 9):
        code = LEVELS[n][0]
        d = Doc(96, 96)
        d.add(shadow(48, 84, 30, 7))
        if n == 2:
            d.add(milk_bowl(d, 48, 60, 1.0))
        else:
            d.add(emoji_outlined(d, code, 48, 50, 70, sw=3))
        d.save("cat_item", "st%d_item1" % n)
    # the butterfly flying off (level 4's eaten picture)
    d = Doc(110, 100)
    d.add('<g transform="rotate(-18 55 50)">%s</g>' % emoji_outlined(d, "1f98b", 55, 50, 78, sw=3))
    d.add(line("M20,88 q10,-10 0,-20 M34,96 q10,-10 0,-20", 3, INK, 0.6))
    d.save("cat_item", "st4_item2")


def milk_bowl(doc, cx, cy, s):
    return (
        '<g transform="translate(%g,%g) scale(%g)">' % (cx, cy, s)
        + shape(doc, "M-38,-8 Q-36,26 0,28 Q36,26 38,-8 Z", "#7fc1e8", "#a9dcf6", 3.5, (-4, -4))
        + shape(doc, ellipse_d(0, -8, 38, 11), "#ffffff", None, 3.5)
        + '<ellipse cx="0" cy="-7" rx="30" ry="7" fill="#fffdf6"/>'
        + line("M-18,8 Q0,14 18,8", 3, "#ffffff", 0.8)
        + paw(0, 14, 0.45, "#ffffff", INK, 1.5)
        + "</g>"
    )


def acorn(doc, cx, cy, size):
    """A shiny acorn: a round nut under a scaly cap with a little stem."""
    k = size / 100
    return (
        '<g transform="translate(%g,%g) scale(%g)">' % (cx, cy, k)
        + shape(
            doc,
            "M-30,-4 C-33,28 -12,46 0,50 C12,46 33,28 30,-4 Z",
            "#d9955a",
            "#eeb77c",
            4,
            (-5, -4),
        )
        + '<ellipse cx="-12" cy="14" rx="5" ry="11" fill="#ffffff" opacity="0.55" transform="rotate(12 -12 14)"/>'
        + line("M0,-30 Q1,-42 10,-47", 6)
        + shape(
            doc,
            "M-38,-2 C-40,-34 40,-34 38,-2 C22,7 -22,7 -38,-2 Z",
            "#9a6a3e",
            "#b4834f",
            4,
            (-3, -4),
        )
        + line(
            "M-26,-20 L-14,0 M-10,-27 L2,2 M8,-28 L18,0 M22,-22 L30,-6 M-30,-8 L-22,-26 M-12,0 L2,-28 "
            "M6,2 L20,-26",
            2,
            "#6e4a2a",
            0.6,
        )
        + "</g>"
    )


def item_picture(doc, n, cx, cy, size, sw):
    code = LEVELS[n][1]
    return emoji_outlined(doc, code, cx, cy, size, sw=sw) if code else acorn(doc, cx, cy, size)


def food_picture(doc, n, cx, cy, size, sw):
    """The level's food as its targets show it (level 2's milk comes in a bowl)."""
    if n == 2:
        return milk_bowl(doc, cx, cy + size * 0.1, size / 84)
    return emoji_outlined(doc, LEVELS[n][0], cx, cy, size, sw=sw)


def field_items():
    for n in range(1, 10):
        # on the field: tappable, with a soft glow so it is noticed
        d = Doc(100, 100)
        d.add(
            '<circle cx="50" cy="50" r="46" fill="%s"/>'
            % rad_grad(d, [(0, "#fff6b0", 0.95), (0.6, "#fff6b0", 0.5), (1, "#fff6b0", 0)])
        )
        d.add(item_picture(d, n, 50, 52, 62, 3))
        d.add(sparkle(84, 18, 9) + sparkle(16, 78, 6))
        d.save("collect_item", "item%02d" % n)
        # collection grid picture (3 x 3 grid, 170 x 165 apart)
        d = Doc(140, 140)
        d.add(shape(d, rrect_d(6, 6, 128, 128, 26), "#fffaf0", "#ffffff", 4))
        d.add(
            '<path d="%s" fill="none" stroke="#f3d9a8" stroke-width="3" stroke-dasharray="8 6"/>'
            % rrect_d(14, 14, 112, 112, 20)
        )
        d.add(item_picture(d, n, 70, 66, 80, 3))
        d.add(text(70, 124, "No.%d" % n, 16, TEXT_BROWN, None))
        d.save("collection", "item_%03d" % n)
        # detail card, zoomed in over the grid
        d = Doc(480, 540)
        name, lines = t("item%d" % n), t("item_text%d" % n)
        d.add(panel(d, 10, 10, 460, 514, 36))
        d.add(title_ribbon(d, 240, 60, 250, "No.%d" % n, "yellow", 30))
        d.add(
            '<circle cx="240" cy="230" r="110" fill="%s"/>'
            % rad_grad(d, [(0, "#fff1b8"), (1, "#fff1b8", 0)])
        )
        d.add(item_picture(d, n, 240, 230, 170, 4))
        d.add(sparkle(360, 150, 14) + sparkle(120, 300, 10) + sparkle(370, 320, 8))
        d.add(text(240, 390, name, 32, "#d9823c", None, box=(34, 446)))
        for i, ln in enumerate(lines):
            d.add(text(240, 436 + i * 36, ln, 24, TEXT_BROWN, None, box=(34, 446)))
        d.save("collection", "item_detail_%02d" % n)
    d = Doc(140, 140)
    d.add(shape(d, rrect_d(6, 6, 128, 128, 26), "#ece3d6", "#f6f0e8", 4))
    d.add(
        '<path d="%s" fill="none" stroke="#d8cbb8" stroke-width="3" stroke-dasharray="8 6"/>'
        % rrect_d(14, 14, 112, 112, 20)
    )
    d.add(text(70, 96, "？", 70, "#ffffff", "#bfae98", sw=8))
    d.save("collection", "item_hatena")


# ============================================================================
# the cat
# ============================================================================


def cats():
    # the sprite's own base picture: tiny and transparent, so the body (a child at
    # local (0, 0)) stands where the cat stands
    d = Doc(2, 2)
    d.save("cat", "cat_0")
    poses = {
        "cat1": (dict(eyes="open"), dict(eyes="shut")),
        "cat2": (
            dict(eyes="open", brows="worried", ears="down", mouth="frown", look=-2),
            dict(eyes="shut", brows="worried", ears="down", mouth="frown"),
        ),
        "cat3": (
            dict(eyes="smile", mouth="smile", marks=["hearts"]),
            dict(eyes="smile", mouth="open", tilt=6, marks=["sparkles"]),
        ),
        "cat4": (
            dict(eyes="sparkle", mouth="smile", paws="wave", wave_y=-46, marks=["sparkles"]),
            dict(eyes="smile", mouth="smile", paws="wave", wave_y=-30, marks=["sparkles"]),
        ),
        # waiting: the head a little to one side, the quiet mouth of every day (chapter 1 from
        # page 5: settling down to wait, a tear, "I'm fine", dreams of fish and a home)
        "cat5": (dict(eyes="open", look=-5, tilt=-8), dict(eyes="shut", tilt=-8)),
        "cat7": (dict(eyes="open", look=6, tilt=8), dict(eyes="shut", tilt=8)),
    }
    for name, (a, b) in poses.items():
        C.make("front", a).save("cat", name + "_1")
        C.make("front", b).save("cat", name + "_2")
    # lying down awake, blinking (not asleep: the chapters that show it have the cat talking)
    C.make("lying", dict(eyes="open", mouth="w")).save("cat", "cat6_1")
    C.make("lying", dict(eyes="shut", mouth="w")).save("cat", "cat6_2")
    # walks: two steps to the right, the mirror to the left, and a walk carrying the bell
    for f in (1, 2):
        C.make("side", dict(phase=f, eyes="open")).save("cat", "cat_wkr%d" % f)
        C.make("side", dict(phase=f, eyes="open"), mirror=True).save("cat", "cat_wkl%d" % f)
        d = C.make("side", dict(phase=f, eyes="smile", mouth="w"))
        d.add('<g transform="translate(%g,%g)">%s</g>' % (C.OX + 52, C.OY + 2, bell(d)))
        d.save("cat", "cat_wkr2_%d" % f)
    # eating, per level; the food sits where the target stood (the cat's approach
    # offsets: the cat stops beside the target, so the food is drawn at minus the offset)
    eat = dict(eyes="smile", mouth="munch", marks=["lines"])
    # level 1 (cat11): fish at the lower left
    C.with_food(
        "side", dict(eat, phase="crouch", head_at=(58, 6)), "1f41f", 62, 44, 56, mirror=True
    ).save("cat", "cat11")
    # level 2 (cat10): milk bowl at the lower right
    d = C.make("side", dict(eat, phase="crouch", head_at=(40, 8)))
    d.add(milk_bowl(d, C.OX + 40, C.OY + 62, 0.75))
    d.save("cat", "cat10")
    # level 3 (cat7): fried shrimp just below, between the paws
    C.with_food("front", dict(eat, head_dy=12), "1f364", -8, 62, 58, rot=-10).save("cat", "cat7")
    # level 5 (cat9): hugging the ball of yarn
    C.with_food(
        "front",
        dict(
            eyes="smile", mouth="smile", paws="hold", hold_at=(-8, 38), head_dy=-6, marks=["hearts"]
        ),
        "1f9f6",
        -8,
        30,
        64,
        before=False,
    ).save("cat", "cat9")
    # level 6 (cat8): rice ball held below the chin
    C.with_food(
        "front", dict(eat, head_dy=8, paws="hold", hold_at=(0, 54)), "1f359", 0, 50, 56
    ).save("cat", "cat8")
    # level 7 (cat14): reaching for the dango up on the left
    d = C.with_food(
        "front",
        dict(eyes="open", mouth="open", look=-5, tilt=-10, paws="wave", wave_y=-24),
        "1f361",
        -68,
        -26,
        58,
        rot=-30,
    )
    d.save("cat", "cat14")
    # level 8 (cat12): chicken at the lower right
    C.with_food(
        "side", dict(eat, phase="crouch", head_at=(20, -4)), "1f357", 24, 34, 54, rot=20
    ).save("cat", "cat12")
    # cat13: just climbed out of the box, a front paw still lifted, looking round the strange
    # room (chapter 5 pages 1 to 5)
    C.make("front", dict(eyes="open", look=5, tilt=6, paws="wave", wave_y=-2)).save("cat", "cat13")
    # cat15: the stage-9 cat in a loaf, lonely: ears down, eyes half shut, a small frown
    C.make(
        "lying", dict(eyes="half", mouth="frown", brows="worried", ears="down", head_at=(-40, 14))
    ).save("cat", "cat15")


def bell(doc):
    return (
        shape(
            doc,
            "M-12,-12 Q-20,-22 -8,-20 L0,-14 L8,-20 Q20,-22 12,-12 L0,-10 Z",
            "#f07f72",
            "#ffa99e",
            2.5,
        )
        + shape(doc, ellipse_d(0, 4, 15, 14), "#f7cf5a", "#ffe48e", 3, (-3, -3))
        + line("M-14,2 H14", 2.5)
        + '<circle cx="0" cy="10" r="3" fill="%s"/>' % INK
    )


# ============================================================================
# dialogs and screens
# ============================================================================


def dialogs():
    # stage clear (dialog 1), full screen: the clear banner (600 x 500, centred: x 20..620,
    # y 318..818 from the top) sits in the middle of it, so the title and the first line go
    # above that rectangle, the second line, the waving cat and the next button (added at
    # (420, 140), or (420, 70) on small screens) below it
    for name, button_y in (("clearBg", 996), ("clearBgL", 1066)):
        d = Doc(640, 1136)
        d.add('<rect width="640" height="1136" fill="#2a1c10" opacity="0.55"/>')
        d.add(panel(d, 8, 92, 624, button_y + 66 - 92, 40))
        d.add(title_ribbon(d, 320, 150, 360, t("stage_clear"), "orange", 40))
        d.add(text(320, 250, t("closer_friends"), 30, TEXT_BROWN, None, box=(32, 608)))
        d.add(
            '<path d="%s" fill="#fdf0dc" stroke="#e8c9a0" stroke-width="3" stroke-dasharray="10 8"/>'
            % rrect_d(22, 320, 596, 496, 24)
        )
        for i, (x, y) in enumerate(
            (
                (110, 420),
                (320, 380),
                (530, 430),
                (200, 560),
                (440, 580),
                (120, 720),
                (320, 700),
                (520, 740),
            )
        ):
            d.add(
                '<g opacity="0.35">%s</g>' % paw(x, y, 1.1, "#f3c9a8", "#e8c9a0", 2.5, -20 + 15 * i)
            )
        d.add(text(320, 878, t("next_story_ready"), 28, "#d9823c", None, box=(32, 608)))
        cat = C.make(
            "front", dict(eyes="smile", mouth="smile", paws="wave", wave_y=-46, marks=["sparkles"])
        )
        k = 0.72
        d.add(
            '<g transform="translate(%g,%g) scale(%g)">%s</g>'
            % (150 - C.OX * k, button_y - 18 - C.OY * k, k, "".join(cat.body))
        )
        d.defs += cat.defs
        for x, y in ((80, 150), (560, 150), (590, 260), (50, 280)):
            d.add(sparkle(x, y, 14))
        d.save("frame", name)
    d = Doc(240, 92)
    button(d, 240, 92, t("next"), "orange", 34)
    d.save("frame", "next_stage")
    # dialog 7, the stage-9 message over background5
    d = Doc(560, 480)
    d.add(panel(d, 10, 10, 540, 460, 36))
    cat = C.make("front", dict(eyes="sad", brows="worried", ears="down", mouth="frown"))
    d.add('<g transform="translate(%g,%g)">%s</g>' % (280 - C.OX, 175 - C.OY, "".join(cat.body)))
    d.defs += cat.defs
    d.add(text(280, 340, t("lonely"), 34, TEXT_BROWN, None, box=(34, 526)))
    for i, ln in enumerate(t("lonely_tap")):
        d.add(text(280, 390 + i * 40, ln, 28, "#d9823c", None, box=(34, 526)))
    d.save("frame", "cry")
    # review panel (dialog 1 and settings): panel centred, button at (420, 340),
    # close at (560, 800): the panel spans x 60..580, y 268..868 in the design
    for name, lines, thanks in (
        ("review", t("review_ask"), False),
        ("review2", t("review_thanks"), True),
    ):
        d = Doc(520, 600)
        d.add(panel(d, 10, 10, 500, 580, 36))
        d.add(
            title_ribbon(
                d, 250, 40, 220, t("review_title") if not thanks else t("thanks_title"), "pink", 30
            )
        )
        # the cat above the words, the sentence in one centred block under it
        cat = C.make(
            "front",
            dict(eyes="smile", mouth="smile", marks=["hearts"])
            if thanks
            else dict(eyes="sparkle", mouth="w"),
        )
        k = 0.62
        d.add(
            '<g transform="translate(%g,%g) scale(%g)">%s</g>'
            % (250 - C.OX * k, 160 - C.OY * k, k, "".join(cat.body))
        )
        d.defs += cat.defs
        top = 262 if len(lines) == 4 else 284
        for i, ln in enumerate(lines):
            d.add(text(250, top + i * 44, ln, 28, TEXT_BROWN, None, box=(34, 486)))
        for i in range(5):
            d.add(shape(d, star_d(130 + i * 65, 450, 24, 11), "#f7cf5a", "#ffe48e", 3))
        d.save("frame", name)
    d = Doc(240, 84)
    button(d, 240, 84, t("review_button"), "pink", 28)
    d.save("frame", "review_btn2")
    d = Doc(84, 84)
    d.add(close_x(d, 42, 40, 34))
    d.save("frame", "batsu_btn")
    # web page frames: the page (480 x 450, SVG y 185..635) is centred 80 below the frame's
    # centre; its bed is the pages' cream, so that no white shows round the page
    for name, title, colour in (
        ("review_box", t("news"), "blue"),
        ("mail_box", t("contact"), "green"),
    ):
        d = Doc(560, 660)
        d.add(panel(d, 10, 10, 540, 640, 36, stitch=None))
        d.add(title_ribbon(d, 280, 62, 280, title, colour, 32))
        d.add(
            '<rect x="36" y="181" width="488" height="458" rx="10" fill="#fff1d6" stroke="#e8c9a0" stroke-width="4"/>'
        )
        d.save("frame", name)


def story_ui():
    # text box: centred at (320, 160); 3 lines x 17 cells (x 50..626, lines at
    # y 180 / 130 / 80 bottom-left anchored, 32 pt); name plate centred at (155, 280)
    d = Doc(636, 304)  # spans design x 2..638, y 8..312
    box_top = 312 - 258  # design y 258 -> SVG y 54
    d.add(
        '<path d="%s" fill="#3a2a1a" opacity="0.18" transform="translate(0,5)"/>'
        % rrect_d(4, box_top, 628, 238, 30)
    )
    d.add(
        '<path d="%s" fill="#fffaf2" stroke="%s" stroke-width="5"/>'
        % (rrect_d(4, box_top, 628, 238, 30), INK)
    )
    d.add(
        '<path d="%s" fill="none" stroke="#eed6b4" stroke-width="3" stroke-dasharray="10 8"/>'
        % rrect_d(16, box_top + 12, 604, 214, 20)
    )
    d.save("cat_frame", "text")
    d = Doc(64, 64)
    d.add(paw(32, 36, 1.45, "#f59cb0", INK, 3.2))
    d.save("cat_frame", "cat_foot")
    d = Doc(184, 76)
    button(d, 184, 76, t("skip"), "purple", 28)
    d.save("cat_frame", "skip")
    # prologue / ending: the blinking triangle on black
    d = Doc(48, 44)
    d.add(
        '<path d="M6,8 H42 L24,38 Z" fill="#ffffff" stroke="#f6c89a" stroke-width="3" stroke-linejoin="round"/>'
    )
    d.save("cat_frame", "sankaku")


def story_menu():
    # box at (320, 548); books at x 145/325/505, rows y0 = 710 and 165 apart,
    # book 10 at (505, 215); close button at (578, 930)
    # design y 108..988; the panel spans design y 126..888, so book 10 (down to y 139) stays
    # inside its border
    d = Doc(600, 880)
    d.add(panel(d, 6, 100, 588, 762, 40))
    d.add(title_ribbon(d, 300, 124, 260, t("stories_title"), "orange", 32))
    for i, ln in enumerate(t("pick_a_story")):
        d.add(text(170, 762 + i * 32, ln, 24, TEXT_BROWN, None, box=(34, 300)))
    cat = C.make("lying", dict(eyes="smile", mouth="w"))
    d.add(
        '<g transform="translate(%g,%g) scale(0.55)">%s</g>'
        % (360 - C.OX * 0.55, 764 - C.OY * 0.55, "".join(cat.body))
    )
    d.defs += cat.defs
    d.save("frame", "story_box")
    colours = [
        "#f6a45b",
        "#f59cb0",
        "#7fc1e8",
        "#8fcf7a",
        "#b49be0",
        "#f7cf5a",
        "#f07f72",
        "#7fc1e8",
        "#f59cb0",
        "#f6a45b",
    ]
    for n in range(1, 11):
        d = Doc(144, 152)
        book(d, colours[n - 1], t("chapter_label") % n, n)
        d.save("frame", "book%d" % n)
    d = Doc(144, 152)
    d.add(shape(d, rrect_d(18, 8, 112, 136, 12), "#d8cbb8", "#e9e0d2", 4, (-4, -4)))
    d.add(
        '<rect x="18" y="8" width="16" height="136" fill="#bfae98" stroke="%s" stroke-width="3"/>'
        % INK
    )
    d.add(text(80, 100, "？", 68, "#ffffff", "#a69b8e", sw=8))
    d.save("frame", "story_hatena")


def book(d, colour, label, n):
    d.add(
        '<path d="%s" fill="#3a2a1a" opacity="0.18" transform="translate(4,6)"/>'
        % rrect_d(18, 8, 112, 136, 12)
    )
    d.add(
        '<rect x="28" y="14" width="104" height="126" rx="8" fill="#fffaf0" stroke="%s" stroke-width="3"/>'
        % INK
    )
    d.add(shape(d, rrect_d(18, 8, 108, 136, 12), colour, "#ffffff", 4, (-50, -120)))
    d.add('<path d="%s" fill="%s" opacity="0.9"/>' % (rrect_d(18, 8, 108, 136, 12), colour))
    d.add('<rect x="18" y="8" width="18" height="136" fill="#000" opacity="0.12"/>')
    d.add(line("M36,8 V144", 3))
    d.add(
        '<path d="%s" fill="none" stroke="%s" stroke-width="4"/>'
        % (rrect_d(18, 8, 108, 136, 12), INK)
    )
    d.add(
        '<rect x="44" y="24" width="70" height="34" rx="8" fill="#fffaf0" stroke="%s" stroke-width="2.5"/>'
        % INK
    )
    d.add(text(79, 48, label, 17, TEXT_BROWN, None, box=(42, 116)))
    d.add(paw(80, 104, 1.3, "#ffffff", INK, 3))
    d.add(text(80, 136, str(n), 18, "#ffffff", INK, sw=4))


def collection():
    # item box at (320, 548); 3 x 3 grid x 145/315/485, rows 710/545/380;
    # present box at (485, 215); close button at (590, 946)
    d = Doc(600, 800)  # design y 148..948; the panel spans design y 158..888
    d.add(panel(d, 6, 60, 588, 730, 40))
    d.add(title_ribbon(d, 300, 84, 280, t("treasures_title"), "green", 32))
    for c in range(3):
        for r in range(3):
            d.add(
                '<circle cx="%d" cy="%d" r="72" fill="#f6e6cc" opacity="0.6"/>'
                % (145 - 20 + c * 170, 948 - 710 + r * 165)
            )
    for i, ln in enumerate(t("cat_found")):
        d.add(text(200, 722 + i * 32, ln, 24, TEXT_BROWN, None, box=(30, 380)))
    d.save("collection", "item_box")
    d = Doc(136, 136)
    present(d, 68, 72, 1.0)
    d.save("collection", "presentobox")
    d = Doc(280, 280)
    present(d, 140, 150, 2.0)
    d.save("collection", "present_box_big")
    d = Doc(560, 780)  # complete panel at (320, 618): design y 228..1008
    d.add(panel(d, 10, 10, 540, 760, 40))
    d.add(title_ribbon(d, 280, 70, 330, t("complete"), "yellow", 40))
    d.add(text(280, 170, t("all_found"), 28, TEXT_BROWN, None, box=(34, 526)))
    d.add(text(280, 212, t("open_present"), 26, "#d9823c", None, box=(34, 526)))
    for x, y in ((70, 300), (490, 330), (80, 640), (480, 620)):
        d.add(sparkle(x, y, 18))
    d.save("collection", "complete")
    d = Doc(540, 500)
    d.add(panel(d, 10, 10, 520, 480, 36))
    d.add(title_ribbon(d, 270, 40, 260, t("not_yet"), "grey", 32))
    d.add(present(d, 150, 250, 1.1))
    for i, ln in enumerate(t("find_all")):
        d.add(text(340, 226 + i * 44, ln, 28, TEXT_BROWN, None, box=(206, 506)))
    d.add(text(270, 420, t("play_and_look"), 26, "#d9823c", None, box=(34, 506)))
    d.save("collection", "no_complete")
    d = Doc(320, 64)
    d.add(
        '<path d="%s" fill="#ffffff" opacity="0.85" stroke="%s" stroke-width="3.5"/>'
        % (rrect_d(4, 4, 312, 52, 26), INK)
    )
    d.add(text(160, 41, t("tap_to_open"), 26, "#d9823c", None, box=(20, 300)))
    d.save("collection", "tap_msg")
    d = Doc(520, 520)  # turns around its centre behind the big present
    rays = []
    import math

    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        rays.append(
            "M260,260 L%.1f,%.1f L%.1f,%.1f Z"
            % (
                260 + 260 * math.cos(a0),
                260 + 260 * math.sin(a0),
                260 + 260 * math.cos(a1),
                260 + 260 * math.sin(a1),
            )
        )
    d.add(
        '<path d="%s" fill="%s"/>'
        % (
            " ".join(rays),
            rad_grad(d, [(0, "#fff3a0", 0.95), (0.7, "#ffe27a", 0.5), (1, "#ffe27a", 0)]),
        )
    )
    d.save("collection", "light")


def present(d, cx, cy, s):
    return (
        d.add(
            '<g transform="translate(%g,%g) scale(%g)">' % (cx, cy, s)
            + shadow(0, 50, 52, 8)
            + shape(d, rrect_d(-48, -14, 96, 64, 8), "#f59cb0", "#ffc2cf", 4, (-6, -4))
            + shape(d, rrect_d(-54, -34, 108, 26, 8), "#f07f72", "#ffa99e", 4, (-4, -4))
            + '<rect x="-9" y="-34" width="18" height="84" fill="#f7cf5a" stroke="%s" stroke-width="3"/>'
            % INK
            + shape(
                d,
                "M0,-34 C-10,-60 -42,-58 -34,-40 C-30,-32 -12,-34 0,-34 Z",
                "#f7cf5a",
                "#ffe48e",
                3.5,
            )
            + shape(
                d, "M0,-34 C10,-60 42,-58 34,-40 C30,-32 12,-34 0,-34 Z", "#f7cf5a", "#ffe48e", 3.5
            )
            + "</g>"
        )
        and ""
    )


def settings():
    # board at (320, 618), 560 x 520: design y 358..878, x 40..600. In board
    # coordinates (SVG y = 878 - design y): speed row y 172, sound row y 264,
    # review y 352, contact y 442; close button at design (520, 816) -> (480, 62)
    d = Doc(560, 520)
    d.add(panel(d, 4, 8, 552, 506, 40))
    d.add(title_ribbon(d, 250, 44, 220, t("settings_title"), "blue", 32))
    d.add(text(44, 124, t("text_speed"), 24, TEXT_BROWN, None, anchor="start", box=(40, 520)))
    d.add(text(120, 273, t("sound"), 26, TEXT_BROWN, None, box=(30, 210)))
    d.add(line("M40,310 H520", 3, "#eed6b4"))
    d.save("frame", "settei_bg")
    for n, label in ((1, t("slow")), (2, t("normal")), (3, t("fast"))):
        for sel in (False, True):
            d = Doc(150, 68)
            button(d, 150, 68, label, "orange" if sel else "grey", 26)
            if sel:
                d.add(sparkle(134, 14, 9))
            d.save("frame", "btn_spd%d%s" % (n, "R" if sel else ""))
    for name, label, sel in (
        ("on_btn", t("on"), True),
        ("on_btn_off", t("on"), False),
        ("off_btn", t("off"), True),
        ("off_btn_off", t("off"), False),
    ):
        d = Doc(150, 68)
        button(
            d, 150, 68, label, ("green" if name.startswith("on") else "red") if sel else "grey", 28
        )
        d.save("frame", name)
    for name, label, colour, pressed in (
        ("review_btn_off", t("write_review"), "pink", False),
        ("review_btn", t("write_review"), "pink", True),
        ("otoiawase_btn_off", t("contact"), "blue", False),
        ("otoiawase_btn", t("contact"), "blue", True),
    ):
        d = Doc(320, 76)
        button(d, 320, 76, label, colour, 30, icon="2b50" if colour == "pink" else "2709")
        if pressed:
            d.add('<path d="%s" fill="#3a2a1a" opacity="0.2"/>' % rrect_d(6, 6, 308, 60, 30))
        d.save("frame", name)


def share_screen():
    # invitation at (320, 608), share button at (320, 470), cancel at (320, 360)
    d = Doc(560, 620)  # design y 298..918
    d.add(panel(d, 10, 10, 540, 600, 40))
    d.add(title_ribbon(d, 280, 40, 260, t("share_title"), "blue", 32))
    cat = C.make("front", dict(eyes="sparkle", mouth="smile", paws="wave", wave_y=-40))
    d.add(
        '<g transform="translate(%g,%g) scale(0.65)">%s</g>'
        % (116 - C.OX * 0.65, 170 - C.OY * 0.65, "".join(cat.body))
    )
    d.defs += cat.defs
    for i, ln in enumerate(t("share_ask")):
        d.add(text(350, 150 + i * 42, ln, 28, TEXT_BROWN, None, box=(196, 526)))
    d.add(text(280, 290, t("share_gift"), 30, "#d9823c", None, box=(34, 526)))
    d.save("collection", "twitter1")
    d = Doc(560, 540)
    d.add(panel(d, 10, 10, 540, 520, 40))
    d.add(title_ribbon(d, 280, 40, 280, t("thank_you"), "orange", 34))
    cat = C.make("front", dict(eyes="smile", mouth="smile", marks=["hearts"]))
    d.add('<g transform="translate(%g,%g)">%s</g>' % (280 - C.OX, 210 - C.OY, "".join(cat.body)))
    d.defs += cat.defs
    d.add(text(280, 390, t("boost_started"), 28, "#d9823c", None, box=(34, 526)))
    d.add(text(280, 460, t("tap_back"), 26, TEXT_BROWN, None, box=(34, 526)))
    d.save("collection", "twitter2")


def movie_screen():
    d = Doc(580, 840)  # at the centre; the movie button sits on its middle
    d.add(panel(d, 10, 40, 560, 780, 40))
    d.add(title_ribbon(d, 290, 70, 280, t("movie_title"), "pink", 32))
    ask, more = t("movie_ask")
    d.add(text(290, 190, ask, 30, TEXT_BROWN, None, box=(34, 546)))
    d.add(text(290, 236, more, 30, "#d9823c", None, box=(34, 546)))
    d.add(text(290, 640, t("movie_how"), 24, TEXT_BROWN, None, box=(34, 546)))
    d.add(text(290, 690, t("movie_limit"), 22, "#a68a6a", None, box=(34, 546)))
    d.save("collection", "movie_back")
    d = Doc(240, 240)
    d.add(shape(d, ellipse_d(120, 126, 104, 104), "#cf5d52", None, 5))
    d.add(shape(d, ellipse_d(120, 118, 104, 104), "#f07f72", "#ffa99e", 5, (0, -24)))
    d.add(
        '<path d="M96,72 L170,118 L96,164 Z" fill="#ffffff" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        % INK
    )
    d.save("collection", "movie_btn")
    d = Doc(560, 560)
    d.add(panel(d, 10, 10, 540, 540, 40))
    d.add(title_ribbon(d, 280, 40, 300, t("bonus_got"), "orange", 34))
    cat = C.make(
        "front", dict(eyes="sparkle", mouth="smile", paws="wave", wave_y=-46, marks=["sparkles"])
    )
    d.add('<g transform="translate(%g,%g)">%s</g>' % (280 - C.OX, 220 - C.OY, "".join(cat.body)))
    d.defs += cat.defs
    d.add(text(280, 400, t("xp_up"), 32, "#d9823c", None, box=(34, 526)))
    d.add(text(280, 470, t("tap_back"), 26, TEXT_BROWN, None, box=(34, 526)))
    d.save("collection", "mov_boost")
    # the can't-play note's card, centred; the game writes its line across the middle band
    d = Doc(560, 420)
    d.add(panel(d, 10, 20, 540, 390, 40))
    d.add(title_ribbon(d, 280, 50, 260, t("sorry"), "blue", 32))
    d.add(cat_face(d, 280, 138, 0.62, "sad", "frown"))
    d.add('<path d="%s" fill="#fdf0dc"/>' % rrect_d(40, 178, 480, 64, 20))
    d.add(text(280, 300, t("try_later"), 26, "#d9823c", None, box=(34, 526)))
    d.add(text(280, 352, t("tap_back"), 24, TEXT_BROWN, None, box=(34, 526)))
    d.save("collection", "cant_play")


def completion():
    # letter at (320, 618), start button at (320, 160)
    d = Doc(560, 820)  # design y 208..1028
    d.add(panel(d, 10, 10, 540, 800, 30, fill="#fffdf6", stitch="#f3d9a8"))
    for y in range(170, 700, 60):
        d.add(line("M50,%d H510" % y, 2, "#f0dcc0"))
    d.add(text(280, 100, t("letter_title"), 36, "#d9823c", None, box=(34, 526)))
    for i, ln in enumerate(t("letter")):
        d.add(text(280, 160 + i * 60, ln, 30, TEXT_BROWN, None, box=(34, 526)))
    d.add(paw(440, 560 + 160, 1.2, "#f59cb0", INK, 3))
    cat = C.make("lying", dict(eyes="smile", mouth="w"))
    d.add(
        '<g transform="translate(%g,%g) scale(0.6)">%s</g>'
        % (200 - C.OX * 0.6, 700 - C.OY * 0.6, "".join(cat.body))
    )
    d.defs += cat.defs
    d.save("collection", "letter")
    d = Doc(340, 96)
    button(d, 340, 96, t("start_again"), "orange", 32)
    d.save("collection", "start2")


# The chapter a stage clear leads to (levels 2 to 10), as the house card in the clear dialog
# shows it: its scene and who or what the cat meets there (a Twemoji); its title is
# "chapter_title<n>" in picture_text.
CHAPTER_CARD = {
    2: (2, "1f408"),
    3: (3, "26bd"),
    4: (4, "2614"),
    5: (5, "1f467"),
    6: (6, "1f3e0"),
    7: (3, "1f63c"),
    8: (6, "1f359"),
    9: (1, "1f415"),
    10: (5, "1f496"),
}


def house_cards():
    # 560 x 460, centred in the stage-clear dialog's 600 x 500 hole (x 20..620, y 318..818 from
    # the top), where the clear banner would stand: the next chapter's scene through a window,
    # the cat and whom or what it meets in it, and the chapter's title under it
    for n, (scene, friend) in CHAPTER_CARD.items():
        d = Doc(560, 460)
        d.add(panel(d, 6, 20, 548, 432, 30))
        clip = d.uid("win")
        d.define(
            '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, rrect_d(40, 96, 480, 240, 20))
        )
        k = 0.78
        d.add(
            '<g clip-path="url(#%s)"><g transform="translate(%g,%g) scale(%g)">%s</g></g>'
            % (clip, 280 - 320 * k, 96 - (scenes.HORIZON - 90) * k, k, scenes.SCENES[scene](d))
        )
        cat = C.make("front", dict(eyes="smile", mouth="smile"))
        c = 0.62
        d.add(
            '<g clip-path="url(#%s)"><g transform="translate(%g,%g) scale(%g)">%s</g></g>'
            % (clip, 200 - C.OX * c, 266 - C.OY * c, c, "".join(cat.body))
        )
        d.defs += cat.defs
        d.add(emoji_outlined(d, friend, 372, 266, 104, sw=4))
        d.add(
            '<path d="%s" fill="none" stroke="%s" stroke-width="5"/>'
            % (rrect_d(40, 96, 480, 240, 20), INK)
        )
        d.add(title_ribbon(d, 280, 52, 250, t("next_story"), "pink", 28))
        d.add(text(280, 384, t("chapter_label") % n, 26, "#d9823c", None, box=(34, 526)))
        d.add(text(280, 428, t("chapter_title%d" % n), 34, TEXT_BROWN, None, box=(34, 526)))
        d.save("frame", "house_card%d" % n)


def film_titles():
    # the house film's two captions (assets/film/house_film.txt): its title over the morning
    # sky, and its last words at dusk
    d = Doc(420, 110)
    d.add(title_ribbon(d, 210, 46, 300, t("film_title"), "orange", 40))
    d.save("collection", "film_title")
    d = Doc(420, 80)
    d.add(text(210, 56, t("film_night"), 44, "#ffffff", INK, sw=7))
    d.save("collection", "film_night")


def story_lines():
    # the prologue's and the ending's lines, a picture each, faded in one under another on black
    for key, name in (("opening", "opening_%02d"), ("ending", "ending_%02d")):
        for i, ln in enumerate(t(key)):
            d = Doc(600, 60)
            d.add(text(300, 41, ln, 30, "#fff6e0", None, weight="normal", box=(4, 596)))
            d.save("cat_text", name % (i + 1))


def manifest():
    names = sorted("%s.png" % n for (_, n) in written())
    path = os.path.join(
        os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "manifest", "core.txt"
    )
    sounds = (
        ["ikusei.mp3", "story.mp3", "opening.mp3", "ending.mp3"]
        + ["st%d.mp3" % i for i in range(1, 10)]
        + ["itemget.mp3", "rain1.mp3"]
    )
    with open(path, "w") as f:
        f.write('# Core pictures and sounds (issue "Pictures, sounds and fonts").\n')
        f.write(
            "# Pictures: assets/tools/gen_pictures.py writes their SVG sources and this list.\n"
        )
        f.write("# Sounds: assets/sound/build_sound.py.\n")
        for n in names:
            f.write(n + "\n")
        for n in sounds:
            f.write(n + "\n")
    return names


def name_plate():
    # the speaker's name plate, a picture of its own so that a narration page shows none;
    # the story player centres it at (155, 280) over the text box's top edge. A pale plate,
    # so that the brown name text reads on it.
    d = Doc(240, 66)
    d.add(shape(d, rrect_d(5, 5, 230, 56, 28), "#ffe7b8", "#fff4dc", 4.5, (0, -14)))
    d.save("cat_frame", "name_plate")


def english_manifest():
    """The English twins of the pictures that carry words, by their paths below the built
    resource root (the game looks in en/ first when it speaks English)."""
    path = os.path.join(
        os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "manifest", "en.txt"
    )
    with open(path, "w") as f:
        f.write("# The English pictures: every core picture that carries words, drawn again in\n")
        f.write("# English under en/ (assets/tools/gen_pictures.py writes them and this list).\n")
        for folder, name in with_words():
            f.write("en/%s/%s.png\n" % (folder, name))


def draw_all():
    fullscreen()
    digits()
    status_bar()
    stage_pictures()
    bottom_buttons()
    foods()
    field_items()
    cats()
    dialogs()
    story_ui()
    story_menu()
    collection()
    settings()
    share_screen()
    movie_screen()
    completion()
    name_plate()
    house_cards()
    film_titles()
    story_lines()


def main():
    draw_all()
    names = manifest()
    set_language("en")
    draw_all()
    english_manifest()
    print("gen_pictures: %d pictures, %d of them also in English" % (len(names), len(with_words())))


if __name__ == "__main__":
    main()
