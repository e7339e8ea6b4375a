from svgkit import *

PROPS = {}


def prop(name, w, h):
    def deco(fn):
        PROPS[name] = (w, h, fn)
        return fn

    return deco


def thought(doc, bx, by, bw, bh, tail_to):
    """Thought bubble: cloud body centred (bx,by) and two small puffs toward tail_to."""
    tx, ty = tail_to
    # puffs, smallest nearest the thinker
    for k, r in ((0.62, 9), (0.82, 6)):
        px = bx + (tx - bx) * k
        py = by + (ty - by) * k
        circle(doc, px, py, r, "#ffffff", "#eef0f6", sw=3)
    cel_shape(doc, cloud_d(bx, by, bw, bh, bumps=8), "#ffffff", "#edf0f7", 5, 6, sw=3.5)


def fish(doc, cx, cy, s=1.0, body="#9fc9ee", shade="#7fb0dc", face=-1):
    """A simple fish, head toward face (-1 left, 1 right)."""
    doc.add(f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s * -face)},{f(s)})">')
    # drawn facing right (then flipped)
    cel_shape(
        doc, smooth([(-38, -4), (-52, -20), (-46, 0), (-52, 20), (-38, 4)]), body, shade, 3, 3
    )
    cel_shape(
        doc,
        smooth([(-40, 0), (-10, -22), (22, -18), (42, 0), (22, 18), (-10, 22)]),
        body,
        shade,
        4,
        5,
    )
    stroke_line(doc, "M14,-15 Q6,0 14,15", 3)
    dot(doc, 28, -4, 3.4)
    doc.add('<circle cx="29.3" cy="-5.2" r="1.1" fill="#fff"/>')
    stroke_line(doc, "M-8,-6 Q-2,0 -8,6 M0,-8 Q6,0 0,8", 2.2, extra='opacity="0.6"')
    doc.add("</g>")


@prop("item2", 64, 64)  # a red and white rubber ball
def _(d):
    pid = d.uid("b")
    d.defs.append(f'<clipPath id="{pid}"><circle cx="32" cy="32" r="27"/></clipPath>')
    circle(d, 32, 32, 27, "#fff8ee", "#eadfcf", sw=0)
    d.add(
        f'<g clip-path="url(#{pid})">'
        f'<path d="M0,22 Q32,10 64,22 V0 H0Z" fill="#f27c7c"/>'
        f'<path d="M0,44 Q32,56 64,44 V64 H0Z" fill="#f27c7c"/>'
        f'<path d="M30,64 A40,40 0 0,1 64,30 V64Z" fill="#000" opacity="0.08"/></g>'
    )
    stroke_line(d, "M5,22 Q32,10 59,22 M5,44 Q32,56 59,44", 2.5)
    d.add('<circle cx="32" cy="32" r="27" fill="none" stroke="%s" stroke-width="3.5"/>' % INK)
    shine(d, 22, 16, 7, 4)


@prop("item3", 104, 112)  # a red baseball cap, in the lower part of its picture
def _(d):
    # Drawn 20 points below the picture's centre, so that where the stagings put it the cap
    # sits on the cat's head (sitting or walking) and lies on the ground beside it.
    d.add('<g transform="translate(0,40)">')
    # brim to the right
    cel_shape(
        d,
        smooth([(50, 50), (78, 44), (100, 50), (96, 58), (70, 60), (48, 60)]),
        "#e86a6a",
        "#cc5555",
        2,
        3,
    )
    cel_shape(
        d,
        "M8,56 C6,22 28,10 50,10 C74,10 90,26 90,54 C70,60 30,62 8,56Z",
        "#f48484",
        "#d86767",
        6,
        5,
    )
    stroke_line(d, "M50,10 C44,24 44,42 48,58", 2.5)
    stroke_line(d, "M26,18 C22,30 22,46 26,58 M72,16 C78,28 80,42 78,56", 2, extra='opacity="0.5"')
    circle(d, 50, 10, 5, "#f48484", "#d86767", sw=3)
    # front badge
    cel_shape(d, ell(64, 36, 10, 8), "#fff4d6", "#efdcae", 2, 2, sw=2.5)
    shine(d, 30, 24, 9, 4)
    d.add("</g>")


@prop("item4", 170, 150)  # thought: a ball of yarn
def _(d):
    thought(d, 95, 66, 146, 118, (8, 146))
    c = (95, 66)
    pid = d.uid("y")
    d.defs.append(f'<clipPath id="{pid}"><circle cx="{c[0]}" cy="{c[1]}" r="34"/></clipPath>')
    circle(d, c[0], c[1], 34, "#f9a8c4", "#e889aa", sw=0)
    d.add(
        f'<g clip-path="url(#{pid})" fill="none" stroke="#d8728f" stroke-width="2.6">'
        + "".join(f'<path d="M{40 + i*12},20 Q{80 + i*8},66 {40 + i*12},112"/>' for i in range(7))
        + "".join(f'<path d="M50,{38 + i*12} Q95,{20 + i*12} 140,{40 + i*12}"/>' for i in range(4))
        + "</g>"
    )
    d.add(f'<circle cx="{c[0]}" cy="{c[1]}" r="34" fill="none" stroke="{INK}" stroke-width="3.5"/>')
    stroke_line(d, "M118,92 C130,104 140,94 150,104", 3.2, "#d8728f")
    stroke_line(d, "M118,92 C130,104 140,94 150,104", 1.2, "#f9a8c4")
    shine(d, 82, 50, 8, 4)


@prop("item5", 170, 150)  # thought: a fish
def _(d):
    thought(d, 95, 66, 146, 118, (8, 146))
    fish(d, 95, 66, 1.15, face=-1)


@prop("item6", 60, 220)  # a tear: the wet trail from the eye and the drop at its end
def _(d):
    # The stagings show it on the cat in two ways: hung from its top edge 50 left of the cat
    # and 100 above its standing point (chapter 1), or centred 20 to 30 right of it and 10
    # below (chapters 4, 9, 10). Both put the picture's centre 10 below the standing point, so
    # the tear drawn 12 right of and 26 above the centre runs from the outer corner of the
    # cat's left eye in the first and of its right eye in the others.
    stroke_line(d, "M42,66 C41,70 43,73 42,78", 6, "#7fb8dd")
    stroke_line(d, "M42,66 C41,70 43,73 42,78", 3.2, "#e2f4fd")
    cel_shape(
        d,
        "M42,74 C44,80 49,83 49,88 A7,7 0 0,1 35,88 C35,83 40,80 42,74Z",
        "#bfe3fa",
        "#94cdf0",
        2,
        2,
    )
    shine(d, 39, 87, 1.6, 3, rot=10)


def house(d, cx, cy, s=1.0):
    d.add(f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">')
    cel_shape(d, rrect(-34, -6, 68, 44, 5), "#fff1dc", "#f0dcc0", 5, 4)
    cel_shape(d, poly([(-44, -2), (0, -38), (44, -2)]), "#f08a7a", "#d8705f", 4, 4)
    d.add(
        f'<path d="M-44,-2 L0,-38 L44,-2Z" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>'
    )
    cel_shape(d, rrect(14, -34, 10, 16, 2), "#c9a78a", None)
    cel_shape(d, rrect(-24, 6, 20, 18, 3), "#ffd36b", "#f6b94a", 2, 2, sw=3)
    stroke_line(d, "M-14,6 V24 M-24,15 H-4", 2.2)
    cel_shape(d, rrect(6, 10, 16, 28, 3), "#b98a66", "#a07252", 2, 2, sw=3)
    dot(d, 18, 25, 1.8)
    d.add("</g>")


@prop("item7", 190, 170)  # thought: a house with a warm window
def _(d):
    thought(d, 104, 72, 164, 132, (8, 166))
    # little glow
    d.add('<circle cx="104" cy="76" r="46" fill="#fff3c4" opacity="0.8"/>')
    house(d, 104, 78, 1.0)


@prop("item8", 112, 100)  # sleepy Zzz
def _(d):
    col = "#c7b8f0"
    oline(d, "M10,72 H24 L10,86 H24", 5, col)
    oline(d, "M36,44 H56 L36,64 H56", 6, col)
    oline(d, "M68,12 H96 L68,40 H96", 7, col)


@prop("item9", 70, 100)  # a question mark
def _(d):
    col = "#9ccff2"
    oline(d, "M16,30 C16,10 54,8 54,30 C54,46 35,46 35,64", 12, col)
    circle(d, 35, 85, 8, col, "#7fb9e3", sw=3.5)


@prop("item9_2", 112, 110)  # a question mark in a small thought cloud
def _(d):
    thought(d, 62, 50, 96, 84, (6, 106))
    col = "#9ccff2"
    oline(d, "M50,36 C50,22 76,21 76,36 C76,47 63,47 63,58", 8, col, sw=3)
    circle(d, 63, 71, 5.5, col, "#7fb9e3", sw=3)


@prop("item10", 64, 104)  # an exclamation mark
def _(d):
    col = "#ffd166"
    cel_shape(
        d,
        "M22,8 C28,4 42,4 46,8 C48,12 40,62 38,66 C36,70 30,70 28,66 C26,62 18,12 22,8Z",
        col,
        "#f6b43f",
        4,
        4,
    )
    circle(d, 33, 86, 9, col, "#f6b43f")
    stroke_line(d, "M8,18 L14,30 M58,18 L52,30", 3)


@prop("item11", 112, 100)  # happy music notes
def _(d):
    col = "#ffb4c4"
    shade = "#f291a8"
    # eighth note
    cel_shape(d, ell(26, 76, 13, 10), col, shade, 3, 3, extra='transform="rotate(-20 26 76)"')
    oline(d, "M37,72 V24 C46,30 54,34 56,46", 5, col, sw=3)
    # beamed notes
    cel_shape(
        d, ell(66, 66, 12, 9), "#ffd69a", "#f3b96c", 3, 3, extra='transform="rotate(-20 66 66)"'
    )
    cel_shape(
        d, ell(94, 58, 12, 9), "#ffd69a", "#f3b96c", 3, 3, extra='transform="rotate(-20 94 58)"'
    )
    oline(d, "M76,62 V20 L104,12 V54", 5, "#ffd69a", sw=3)


def heart_d(cx, cy, s):
    return (
        f"M{f(cx)},{f(cy + 22 * s)} C{f(cx - 6 * s)},{f(cy + 16 * s)} {f(cx - 30 * s)},{f(cy)} "
        f"{f(cx - 30 * s)},{f(cy - 12 * s)} C{f(cx - 30 * s)},{f(cy - 26 * s)} {f(cx - 10 * s)},{f(cy - 30 * s)} "
        f"{f(cx)},{f(cy - 16 * s)} C{f(cx + 10 * s)},{f(cy - 30 * s)} {f(cx + 30 * s)},{f(cy - 26 * s)} "
        f"{f(cx + 30 * s)},{f(cy - 12 * s)} C{f(cx + 30 * s)},{f(cy)} {f(cx + 6 * s)},{f(cy + 16 * s)} "
        f"{f(cx)},{f(cy + 22 * s)}Z"
    )


@prop("item12", 56, 52)  # a small red heart
def _(d):
    cel_shape(d, heart_d(28, 27, 0.8), "#f47b8a", "#dc5e6f", 3, 3)
    shine(d, 18, 17, 5, 3)


@prop("item13", 72, 66)  # a pink heart
def _(d):
    cel_shape(d, heart_d(36, 34, 1.05), "#ffa6bf", "#f286a5", 4, 4)
    shine(d, 23, 21, 6, 3.5)


def star_d(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + 180 * i / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return poly(pts)


def sparkle_d(cx, cy, r, k=0.22):
    return (
        f"M{f(cx)},{f(cy - r)} Q{f(cx + r * k)},{f(cy - r * k)} {f(cx + r)},{f(cy)} "
        f"Q{f(cx + r * k)},{f(cy + r * k)} {f(cx)},{f(cy + r)} Q{f(cx - r * k)},{f(cy + r * k)} "
        f"{f(cx - r)},{f(cy)} Q{f(cx - r * k)},{f(cy - r * k)} {f(cx)},{f(cy - r)}Z"
    )


@prop("item18", 92, 92)  # a twinkle (four-point sparkle)
def _(d):
    cel_shape(d, sparkle_d(42, 46, 36), "#fff0a0", "#ffd95e", 4, 4)
    cel_shape(d, sparkle_d(78, 16, 12), "#fff6c4", "#ffe27e", 2, 2, sw=3)
    shine(d, 36, 38, 4, 8, rot=0)


def girl_face(d, cx, cy, s=1.0):
    d.add(f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">')
    # back hair
    cel_shape(
        d,
        smooth([(-40, -4), (-36, -36), (0, -50), (36, -36), (40, -4), (40, 34), (-40, 34)]),
        "#b07a55",
        "#95623f",
        3,
        3,
    )
    cel_shape(d, ell(0, 0, 34, 32), "#ffe6d2", "#f7cfb3", 3, 4)
    cel_shape(
        d,
        smooth(
            [
                (-36, 2),
                (-30, -30),
                (0, -42),
                (30, -30),
                (36, 2),
                (26, -14),
                (8, -20),
                (-10, -12),
                (-22, -18),
            ]
        ),
        "#b07a55",
        "#95623f",
        2,
        3,
    )
    # ribbon
    cel_shape(
        d, smooth([(26, -34), (44, -46), (48, -30), (30, -28)]), "#f27c7c", "#d65f5f", 2, 2, sw=3
    )
    cel_shape(
        d, smooth([(26, -34), (22, -54), (38, -52), (32, -36)]), "#f27c7c", "#d65f5f", 2, 2, sw=3
    )
    stroke_line(d, "M-16,2 Q-12,-3 -8,2 M8,2 Q12,-3 16,2", 3)
    stroke_line(d, "M-6,14 Q0,19 6,14", 2.6)
    d.add(
        '<ellipse cx="-20" cy="10" rx="5" ry="3" fill="#ffaaaa" opacity="0.8"/>'
        '<ellipse cx="20" cy="10" rx="5" ry="3" fill="#ffaaaa" opacity="0.8"/>'
    )
    d.add("</g>")


def mini_cat(d, cx, cy, s=1.0):
    """The story's round cream cat in small, for pictures inside props."""
    d.add(f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">')
    cel_shape(d, poly([(-24, -14), (-22, -38), (-6, -26)]), "#fff1d6", "#f3dcb4", 2, 2)
    cel_shape(d, poly([(24, -14), (22, -38), (6, -26)]), "#fff1d6", "#f3dcb4", 2, 2)
    cel_shape(d, ell(0, 0, 30, 27), "#fff1d6", "#f3dcb4", 4, 4)
    stroke_line(d, "M-13,-1 Q-10,-5 -7,-1 M7,-1 Q10,-5 13,-1", 2.6)
    stroke_line(d, "M-4,7 Q0,10 4,7", 2.2)
    d.add("</g>")


@prop("item17", 224, 196)  # thought: a photo of the girl holding the cat
def _(d):
    thought(d, 122, 86, 192, 156, (10, 192))
    d.add('<g transform="rotate(-6 122 86)">')
    cel_shape(d, rrect(72, 32, 100, 110, 4), "#fffdf6", "#efe8d8", 3, 3)
    cel_shape(d, rrect(80, 40, 84, 76, 2), "#cfe8f6", None, sw=2.5)
    d.add('<path d="M81,100 Q122,88 163,100 V115 H81Z" fill="#bfe3a8"/>')
    girl_face(d, 108, 78, 0.62)
    mini_cat(d, 140, 96, 0.62)
    d.add(
        f'<rect x="80" y="40" width="84" height="76" rx="2" fill="none" stroke="{INK}" stroke-width="2.5"/>'
    )
    d.add("</g>")


@prop("item20", 280, 196)  # a dark rain cloud with a small lightning bolt
def _(d):
    cel_shape(
        d,
        poly([(150, 120), (126, 160), (144, 160), (128, 192), (172, 146), (152, 146), (166, 120)]),
        "#ffe27a",
        "#f5c94a",
        3,
        3,
    )
    cel_shape(d, cloud_d(140, 78, 262, 136, bumps=8), "#b9c1d6", "#98a2bd", 8, 10)
    shine(d, 90, 44, 24, 8, op=0.45, rot=-8)
    for x, y in ((54, 150), (222, 154), (90, 176), (200, 182)):
        cel_shape(
            d,
            f"M{x},{y - 12} C{x + 3},{y - 4} {x + 7},{y} {x + 7},{y + 4} A7,7 0 0,1 {x - 7},{y + 4} C{x - 7},{y} {x - 3},{y - 4} {x},{y - 12}Z",
            "#bfe3fa",
            "#94cdf0",
            2,
            2,
            sw=3,
        )


@prop("item21", 140, 240)  # a golden bell on a red ribbon (sits on the ground)
def _(d):
    # ribbon bow
    cel_shape(d, smooth([(70, 116), (36, 100), (34, 128), (64, 124)]), "#f27c7c", "#d65f5f", 3, 3)
    cel_shape(d, smooth([(70, 116), (104, 100), (106, 128), (76, 124)]), "#f27c7c", "#d65f5f", 3, 3)
    cel_shape(d, "M62,120 L50,150 L60,146 L64,156 Z", "#f27c7c", "#d65f5f", 2, 2, sw=3)
    cel_shape(d, "M78,120 L90,150 L80,146 L76,156 Z", "#f27c7c", "#d65f5f", 2, 2, sw=3)
    # bell
    cel_shape(d, ell(70, 178, 44, 42), "#ffd66b", "#f0b53c", 7, 7)
    stroke_line(d, "M28,172 Q70,186 112,172", 3.5)
    cel_shape(d, ell(70, 200, 8, 8), "#a0763e", None, sw=3)
    stroke_line(d, "M70,206 V218", 3.5)
    shine(d, 52, 158, 10, 6)
    cel_shape(d, rrect(60, 114, 20, 14, 6), "#f27c7c", "#d65f5f", 2, 2, sw=3)


@prop("item22", 140, 140)  # a small wrapped gift
def _(d):
    cel_shape(d, rrect(20, 58, 100, 72, 6), "#b8e0c8", "#93c9aa", 6, 6)
    cel_shape(d, rrect(12, 44, 116, 24, 6), "#c9ead6", "#a4d5b8", 4, 4)
    cel_shape(d, rrect(60, 44, 20, 86, 2), "#f7a1b5", "#e6849b", 3, 3, sw=3)
    cel_shape(d, smooth([(70, 44), (38, 22), (36, 46)]), "#f7a1b5", "#e6849b", 3, 3)
    cel_shape(d, smooth([(70, 44), (102, 22), (104, 46)]), "#f7a1b5", "#e6849b", 3, 3)
    circle(d, 70, 44, 8, "#f7a1b5", "#e6849b", sw=3)
    for x, y in ((36, 96), (100, 104), (44, 118), (98, 78)):
        dot(d, x, y, 4, "#fff8e6")


def flower(d, cx, cy, s=1.0, petal="#ffc2d4", pshade="#f29ab6"):
    d.add(f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">')
    for i in range(5):
        a = i * 72
        cel_shape(d, ell(0, -20, 13, 18), petal, pshade, 3, 3, extra=f'transform="rotate({a})"')
    circle(d, 0, 0, 11, "#ffdc6b", "#f3bd3f")
    d.add("</g>")


@prop("item23", 120, 164)  # a pink flower
def _(d):
    stroke_line(d, "M60,70 C58,100 64,130 60,156", 9, INK)
    stroke_line(d, "M60,70 C58,100 64,130 60,156", 3, "#9fd49a")
    cel_shape(d, smooth([(60, 128), (84, 106), (104, 112), (84, 130)]), "#a8dca0", "#86c47f", 3, 3)
    cel_shape(d, smooth([(60, 140), (38, 118), (18, 124), (38, 142)]), "#a8dca0", "#86c47f", 3, 3)
    flower(d, 60, 52, 1.55)


def spark_d(cx, cy, r):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5 - 90)
        rr = r if i % 2 == 0 else r * (0.42 if i % 4 == 1 else 0.55)
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return poly(pts)


@prop("item24", 120, 120)  # a spark (cats glaring at each other), yellow
def _(d):
    cel_shape(d, spark_d(60, 60, 54), "#fff09a", "#ffd45c", 5, 5)
    cel_shape(d, spark_d(60, 60, 22), "#ffffff", None, sw=0)


@prop("item25", 120, 120)  # a spark, orange
def _(d):
    cel_shape(
        d, spark_d(60, 60, 54), "#ffc48a", "#f7a25e", 5, 5, extra='transform="rotate(11 60 60)"'
    )
    cel_shape(d, spark_d(60, 60, 22), "#fff4dc", None, sw=0, extra='transform="rotate(11 60 60)"')


@prop("item26", 164, 104)  # a fish on a small plate (a treat)
def _(d):
    cel_shape(d, ell(82, 70, 74, 26), "#d8ecfa", "#b6d6ee", 5, 6)
    cel_shape(d, ell(82, 66, 56, 16), "#eef7fd", None, sw=2.5)
    fish(d, 82, 52, 1.05, body="#c8d3dc", shade="#a8b6c2", face=-1)


@prop("item29", 152, 220)  # a cat food bowl with kibble (sits on the ground)
def _(d):
    # kibble
    for x, y, c in (
        (46, 160, "#d89a5c"),
        (62, 154, "#e6ad6d"),
        (80, 152, "#d89a5c"),
        (98, 156, "#e6ad6d"),
        (110, 162, "#d89a5c"),
        (56, 164, "#e6ad6d"),
        (74, 160, "#e6ad6d"),
        (92, 163, "#d89a5c"),
    ):
        cel_shape(d, ell(x, y, 9, 7), c, None, sw=2.5)
    cel_shape(
        d, "M12,164 H140 C138,190 120,206 76,206 C32,206 14,190 12,164Z", "#f7a8a8", "#e48888", 6, 6
    )
    cel_shape(d, ell(76, 164, 64, 9), "#fbd0d0", None, sw=3)
    for x, y, c in ((54, 162, "#d89a5c"), (76, 159, "#e6ad6d"), (98, 162, "#d89a5c")):
        cel_shape(d, ell(x, y, 9, 6), c, None, sw=2.5)
    # paw print on the bowl
    dot(d, 76, 190, 6, "#fff1f1")
    for x, y in ((66, 181), (72, 178), (80, 178), (86, 181)):
        dot(d, x, y, 2.6, "#fff1f1")


@prop("item30", 300, 260)  # the front of a cardboard box (the cat sits inside)
def _(d):
    # back flaps (behind the cat is not possible; these stick out at the sides)
    cel_shape(d, poly([(22, 112), (2, 80), (10, 74), (44, 108)]), "#e8c391", "#d2a771", 3, 3)
    cel_shape(d, poly([(278, 112), (298, 80), (290, 74), (256, 108)]), "#e8c391", "#d2a771", 3, 3)
    cel_shape(d, rrect(16, 108, 268, 148, 8), "#f1cf9c", "#dcb37c", 10, 10)
    cel_shape(d, poly([(16, 116), (46, 150), (254, 150), (284, 116)]), "#e3bd88", None, sw=3)
    stroke_line(d, "M40,200 H120 M190,216 H258", 3, "#c99a62")
    # a little heart sticker
    cel_shape(d, heart_d(150, 204, 0.7), "#ffb7c5", "#f19aae", 2, 2, sw=3)


@prop("item33", 190, 170)  # thought: the girl's smiling face
def _(d):
    thought(d, 104, 72, 164, 132, (8, 166))
    girl_face(d, 104, 80, 1.0)
