"""The player's cat, one character in every pose: a round cream cat with soft
ginger stripes on its forehead, pink ears and a curled tail.

Every cat picture is the same canvas (W x H) with the cat's standing point at
the same place, so a sprite that swaps pictures never jumps: the picture's
centre is where the cat stands (the sprite's anchor), the feet are 88 points
below it and a soft shadow sits under them.
"""
from svgkit import INK, Doc, ellipse, ellipse_d, line, shadow, shape, sparkle, emoji_outlined

W, H = 260, 232
OX, OY = 130, 120  # picture centre in SVG coordinates (y down)
CREAM, CREAM_HI = "#f3dcb4", "#fff1d6"
FAR = "#e4c79a"  # legs on the far side
STRIPE = "#d9a86c"
BELLY = "#fffaf0"
EAR_IN = "#f7b3b3"
NOSE = "#f0899a"
EYE = "#4a3424"
MOUTH = "#d9676b"
BLUSH = "#ff9f9f"


def _head(doc, o):
    """The head around its own centre (0, 0): about 120 wide, ears up to y -72."""
    s = []
    ears = o.get("ears", "up")
    if ears == "up":
        el, er = (
            "M-52,-14 Q-58,-60 -48,-70 Q-34,-62 -12,-44 Z",
            "M52,-14 Q58,-60 48,-70 Q34,-62 12,-44 Z",
        )
        il, ir = (
            "M-44,-24 Q-48,-52 -44,-58 Q-34,-52 -22,-42 Z",
            "M44,-24 Q48,-52 44,-58 Q34,-52 22,-42 Z",
        )
    else:  # ears folded back and out (worried)
        el, er = (
            "M-50,-8 Q-74,-40 -70,-52 Q-50,-50 -20,-42 Z",
            "M50,-8 Q74,-40 70,-52 Q50,-50 20,-42 Z",
        )
        il, ir = (
            "M-46,-18 Q-62,-38 -60,-44 Q-46,-44 -30,-38 Z",
            "M46,-18 Q62,-38 60,-44 Q46,-44 30,-38 Z",
        )
    for e, i in ((el, il), (er, ir)):
        s.append(shape(doc, e, CREAM, CREAM_HI, 3.5, (-2, -2)))
        s.append('<path d="%s" fill="%s"/>' % (i, EAR_IN))
    head = (
        "M-60,0 C-62,-38 -32,-50 0,-50 C32,-50 62,-38 60,0 C64,26 36,44 0,44 C-36,44 -64,26 -60,0 Z"
    )
    s.append(shape(doc, head, CREAM, CREAM_HI, 3.5, (-5, -6)))
    # forehead stripes
    s.append(line("M-15,-47 L-11,-34 M0,-50 L0,-36 M15,-47 L11,-34", 5, STRIPE))
    # cheeks
    if o.get("blush", True):
        s.append('<ellipse cx="-38" cy="16" rx="10" ry="6" fill="%s" opacity="0.7"/>' % BLUSH)
        s.append('<ellipse cx="38" cy="16" rx="10" ry="6" fill="%s" opacity="0.7"/>' % BLUSH)
    # whiskers
    s.append(line("M-46,12 L-76,6 M-46,18 L-78,20 M46,12 L76,6 M46,18 L78,20", 2.2, INK, 0.75))
    # eyes
    look = o.get("look", 0)
    eyes = o.get("eyes", "open")
    for sx in (-1, 1):
        ex, ey = sx * 24 + look, 2
        if eyes in ("open", "sad"):
            s.append('<ellipse cx="%g" cy="%g" rx="7.5" ry="10" fill="%s"/>' % (ex, ey, EYE))
            s.append('<circle cx="%g" cy="%g" r="3.2" fill="#fff"/>' % (ex - 2, ey - 4))
            s.append('<circle cx="%g" cy="%g" r="1.5" fill="#fff"/>' % (ex + 2.5, ey + 4))
        elif eyes == "wide":
            s.append(
                '<ellipse cx="%g" cy="%g" rx="10" ry="12" fill="#fff" stroke="%s" stroke-width="3"/>'
                % (ex, ey, INK)
            )
            s.append('<circle cx="%g" cy="%g" r="4.5" fill="%s"/>' % (ex + look * 0.3, ey + 1, EYE))
        elif eyes == "shut":
            s.append(line("M%g,%g Q%g,%g %g,%g" % (ex - 9, ey, ex, ey + 6, ex + 9, ey), 3.5))
        elif eyes == "smile":
            s.append(
                line("M%g,%g Q%g,%g %g,%g" % (ex - 9, ey + 3, ex, ey - 7, ex + 9, ey + 3), 3.5)
            )
        elif eyes == "half":
            s.append(
                '<path d="M%g,%g A7.5,7.5 0 0,0 %g,%g Z" fill="%s"/>'
                % (ex - 7.5, ey, ex + 7.5, ey, EYE)
            )
            s.append(line("M%g,%g L%g,%g" % (ex - 9, ey, ex + 9, ey), 3.5))
        elif eyes == "sparkle":
            s.append('<ellipse cx="%g" cy="%g" rx="8" ry="10.5" fill="%s"/>' % (ex, ey, EYE))
            s.append(
                '<path d="M%g,%g l2,4 4,1 -4,1 -2,4 -2,-4 -4,-1 4,-1 Z" fill="#fff"/>'
                % (ex - 1, ey - 9)
            )
            s.append('<circle cx="%g" cy="%g" r="1.6" fill="#fff"/>' % (ex + 3, ey + 4))
    if o.get("brows") == "worried":
        s.append(line("M-34,-16 Q-26,-22 -14,-24 M34,-16 Q26,-22 14,-24", 3))
    if eyes == "sad":
        s.append(
            '<path d="M-30,14 Q-34,24 -30,28 Q-26,24 -30,14 Z" fill="#8fd0f5" stroke="%s" stroke-width="1.5"/>'
            % INK
        )
    # nose and mouth
    s.append(
        '<path d="M-5,13 L5,13 L0,18 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
        % (NOSE, INK)
    )
    mouth = o.get("mouth", "w")
    if mouth in ("w", "munch", "open"):
        s.append(line("M-10,20 Q-5,27 0,20 Q5,27 10,20", 2.8))
        if mouth == "open":
            s.append(
                '<path d="M-6,24 Q0,36 6,24 Z" fill="%s" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>'
                % (MOUTH, INK)
            )
        if mouth == "munch":
            s.append(
                '<ellipse cx="-30" cy="24" rx="9" ry="6" fill="%s" opacity="0.35"/>' % CREAM_HI
            )
    elif mouth == "yawn":
        s.append(
            '<ellipse cx="0" cy="28" rx="11" ry="13" fill="%s" stroke="%s" stroke-width="2.6"/>'
            % (MOUTH, INK)
        )
        s.append('<ellipse cx="0" cy="35" rx="6" ry="4" fill="#f7a6a6"/>')
    elif mouth == "o":
        s.append(
            '<ellipse cx="0" cy="26" rx="4.5" ry="5.5" fill="%s" stroke="%s" stroke-width="2.4"/>'
            % (MOUTH, INK)
        )
    elif mouth == "frown":
        s.append(line("M-7,27 Q0,21 7,27", 2.8))
    elif mouth == "smile":
        s.append(
            '<path d="M-10,20 Q0,38 10,20 Z" fill="%s" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>'
            % (MOUTH, INK)
        )
    return "".join(s)


def _paw(doc, x, y, r=13):
    return shape(doc, ellipse_d(x, y, r, r * 0.9), CREAM, CREAM_HI, 3.2, (-2, -2)) + line(
        "M%g,%g L%g,%g M%g,%g L%g,%g"
        % (x - 4, y + r * 0.5, x - 4, y + r * 0.9, x + 4, y + r * 0.5, x + 4, y + r * 0.9),
        2.2,
    )


def _arm(doc, x0, y0, x1, y1):
    d = "M%g,%g L%g,%g" % (x0, y0, x1, y1)
    return line(d, 27, INK) + line(d, 20, CREAM) + _paw(doc, x1, y1)


def _leg(doc, x0, y0, x1, y1, fill):
    d = "M%g,%g L%g,%g" % (x0, y0, x1, y1 - 4)
    return (
        line(d, 25, INK)
        + line(d, 18, fill)
        + shape(
            doc,
            ellipse_d(x1 + 2, y1, 13, 8),
            fill,
            CREAM_HI if fill == CREAM else None,
            3.2,
            (-2, -2),
        )
    )


def _tail(doc, d, tip=True):
    s = line(d, 21, INK) + line(d, 14, CREAM)
    return s


def front(doc, o):
    """Sitting, facing the viewer. Options: eyes, look, mouth, brows, ears, blush,
    paws ('down', 'wave', 'reach', 'hold'), wave_y, head_dy, tilt, held (svg drawn
    between body and paws), marks (list of 'sweat', 'bang', 'note', 'sparkles', 'zz', 'lines')."""
    s = []
    s.append(_tail(doc, "M36,78 C78,84 92,48 80,22 C74,8 84,-2 92,2"))
    s.append(ellipse(doc, -40, 70, 20, 17, CREAM, CREAM_HI, 3.5))
    s.append(ellipse(doc, 40, 70, 20, 17, CREAM, CREAM_HI, 3.5))
    body = "M-46,86 C-62,40 -44,-4 0,-4 C44,-4 62,40 46,86 Q0,94 -46,86 Z"
    s.append(shape(doc, body, CREAM, CREAM_HI, 3.5, (-5, -4)))
    s.append('<ellipse cx="0" cy="50" rx="24" ry="30" fill="%s"/>' % BELLY)
    paws = o.get("paws", "down")
    if paws in ("down", "reach", "wave"):
        if paws != "reach":
            s.append(_paw(doc, -20, 84, 14))
        if paws != "wave":
            s.append(_paw(doc, 20, 84, 14))
    if o.get("held"):
        s.append(o["held"])
    hdy = o.get("head_dy", 0)
    tilt = o.get("tilt", 0)
    s.append(
        '<g transform="translate(0,%g) rotate(%g)">' % (-40 + hdy, tilt) + _head(doc, o) + "</g>"
    )
    if paws == "wave":
        wy = o.get("wave_y", -40)
        s.append(_arm(doc, -30, 18, -60, wy))
    if paws == "reach":
        s.append(_arm(doc, 28, 18, 64, -20))
    if paws == "hold":
        hx, hy = o.get("hold_at", (0, 30))
        s.append(_arm(doc, -32, 14, hx - 20, hy))
        s.append(_arm(doc, 32, 14, hx + 20, hy))
    s.append(_marks(doc, o.get("marks", [])))
    return "".join(s)


def _marks(doc, marks):
    s = []
    for m in marks:
        if m == "sweat":
            s.append(
                '<path d="M58,-92 Q50,-78 56,-72 Q64,-70 64,-80 Q62,-86 58,-92 Z" fill="#9fd8f7" stroke="%s" '
                'stroke-width="2.4" stroke-linejoin="round"/>' % INK
            )
        elif m == "bang":
            s.append(line("M70,-100 L66,-76 M86,-92 L76,-72 M54,-104 L56,-80", 4.5, "#e86f5a"))
        elif m == "sparkles":
            s.append(sparkle(-78, -70, 11) + sparkle(82, -56, 8) + sparkle(70, -96, 6))
        elif m == "zz":
            s.append(
                '<text x="52" y="-70" font-family="Noto Sans CJK JP" font-size="26" font-weight="bold" '
                'fill="#8fb7e6" stroke="%s" stroke-width="4" paint-order="stroke">Z</text>' % INK
            )
            s.append(
                '<text x="76" y="-92" font-family="Noto Sans CJK JP" font-size="18" font-weight="bold" '
                'fill="#8fb7e6" stroke="%s" stroke-width="3.5" paint-order="stroke">z</text>' % INK
            )
        elif m == "lines":
            s.append(line("M-74,-50 Q-84,-40 -80,-28 M74,-50 Q84,-40 80,-28", 3, INK, 0.8))
        elif m == "hearts":
            s.append(
                '<path d="M70,-86 c-6,-8 -18,-2 -12,8 l12,12 12,-12 c6,-10 -6,-16 -12,-8 Z" fill="#f58aa0" '
                'stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % INK
            )
        elif m == "tear":
            s.append(
                '<path d="M-24,-24 Q-30,-10 -24,-4 Q-18,-10 -24,-24 Z" fill="#8fd0f5" stroke="%s" '
                'stroke-width="2" />' % INK
            )
    return "".join(s)


def side(doc, o):
    """Facing right: a round body on four legs with the head turned to the viewer.
    Options: phase (1 / 2 walking frames, 'crouch'), head_at, eyes, mouth, carry."""
    s = []
    phase = o.get("phase", 1)
    crouch = phase == "crouch"
    bx, by = o.get("body_at", (-14, 36 if not crouch else 54))
    ry = 34 if not crouch else 30
    # far legs
    if not crouch:
        a = 9 if phase == 1 else -9
        s.append(_leg(doc, bx + 36, by + 8, bx + 36 - a, 84, FAR))
        s.append(_leg(doc, bx - 42, by + 8, bx - 42 + a, 84, FAR))
    # tail
    if crouch:
        s.append(
            _tail(
                doc,
                "M%g,%g C%g,%g %g,%g %g,%g"
                % (bx - 56, by + 10, bx - 100, by + 10, bx - 96, by + 36, bx - 70, by + 34),
            )
        )
    else:
        s.append(
            _tail(
                doc,
                "M%g,%g C%g,%g %g,%g %g,%g"
                % (bx - 56, by - 6, bx - 92, by - 12, bx - 90, by - 58, bx - 74, by - 66),
            )
        )
    s.append(shape(doc, ellipse_d(bx, by, 64, ry), CREAM, CREAM_HI, 3.5, (-6, -6)))
    s.append(
        '<ellipse cx="%g" cy="%g" rx="36" ry="%g" fill="%s" opacity="0.9"/>'
        % (bx + 6, by + ry * 0.45, ry * 0.45, BELLY)
    )
    s.append(
        line(
            "M%g,%g q6,-10 0,-20 M%g,%g q6,-10 0,-20" % (bx - 20, by - 10, bx - 6, by - 14),
            5,
            STRIPE,
        )
    )
    # near legs
    if crouch:
        for lx in (bx + 44, bx - 34):
            s.append(_paw(doc, lx, 84, 13))
    else:
        a = 9 if phase == 1 else -9
        s.append(_leg(doc, bx + 26, by + 10, bx + 26 + a, 84, CREAM))
        s.append(_leg(doc, bx - 50, by + 10, bx - 50 - a, 84, CREAM))
    hx, hy = o.get("head_at", (bx + 64, by - 50 if not crouch else by - 30))
    sc = o.get("head_scale", 0.86)
    ho = dict(o)
    ho.setdefault("look", 4)
    s.append(
        '<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (hx, hy, o.get("tilt", 0), sc)
        + _head(doc, ho)
        + "</g>"
    )
    if o.get("carry"):
        s.append(o["carry"])
    s.append(_marks(doc, o.get("marks", [])))
    return "".join(s)


def lying(doc, o):
    """Lying down in a loaf, head on the left (sleepy or settled)."""
    s = []
    s.append(_tail(doc, "M80,70 C110,76 112,96 80,92 C50,90 20,92 0,90"))
    s.append(shape(doc, ellipse_d(18, 56, 88, 34), CREAM, CREAM_HI, 3.5, (-6, -6)))
    s.append(line("M30,28 q6,-8 0,-16 M46,28 q6,-8 0,-16 M62,30 q6,-8 0,-16", 5, STRIPE))
    s.append(_paw(doc, -50, 84, 14))
    s.append(_paw(doc, -16, 86, 14))
    hx, hy = o.get("head_at", (-40, 20))
    s.append(
        '<g transform="translate(%g,%g) rotate(%g) scale(%g)">'
        % (hx, hy, o.get("tilt", 0), o.get("head_scale", 0.92))
        + _head(doc, o)
        + "</g>"
    )
    s.append(_marks(doc, o.get("marks", [])))
    return "".join(s)


def picture(body_svg, doc=None, shadow_w=62):
    return body_svg


def make(kind, o, food=None, mirror=False, shadow_rx=60):
    """A whole cat picture. food: (svg string in cat coordinates) drawn after the cat."""
    d = Doc(W, H)
    d.add(shadow(OX, OY + 90, shadow_rx, 9))
    inner = {"front": front, "side": side, "lying": lying}[kind](d, o)
    if food:
        inner += food
    tf = "translate(%g,%g)%s" % (OX, OY, " scale(-1,1)" if mirror else "")
    d.add('<g transform="%s">%s</g>' % (tf, inner))
    return d


def food_at(doc_unused, code, x, y, size):
    """Marker for a Twemoji food placed in cat coordinates (resolved in make_food)."""
    return (code, x, y, size)


def with_food(kind, o, code, x, y, size, mirror=False, rot=0, before=False):
    """A cat picture with a Twemoji food at (x, y) (cat coordinates, before mirroring)."""
    d = Doc(W, H)
    d.add(shadow(OX, OY + 90, 64, 9))
    fx = -x if mirror else x
    food = '<g transform="translate(%g,%g) rotate(%g)">%s</g>' % (
        OX + fx,
        OY + y,
        rot,
        emoji_outlined(d, code, 0, 0, size, sw=2.5),
    )
    if before:
        d.add(food)
    inner = {"front": front, "side": side, "lying": lying}[kind](d, o)
    d.add(
        '<g transform="translate(%g,%g)%s">%s</g>'
        % (OX, OY, " scale(-1,1)" if mirror else "", inner)
    )
    if not before:
        d.add(food)
    return d
