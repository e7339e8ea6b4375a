"""People of the story: girl, three boys, mother, young man."""
from svgkit import *

SKIN, SKIN_SH = "#ffe4d0", "#f6c9ac"
BLUSH = "#ffa9a9"


def eyes(d, cx, cy, sp, open_, r=7.5, lash=False, gentle=False):
    for ex in (cx - sp, cx + sp):
        if open_ and not gentle:
            d.add(
                f'<ellipse cx="{f(ex)}" cy="{f(cy)}" rx="{f(r * 0.78)}" ry="{f(r)}" fill="{INK}"/>'
            )
            d.add(
                f'<circle cx="{f(ex + r * 0.25)}" cy="{f(cy - r * 0.4)}" r="{f(r * 0.32)}" fill="#fff"/>'
            )
            if lash:
                side = -1 if ex < cx else 1
                stroke_line(
                    d, f"M{f(ex + side * r * 0.6)},{f(cy - r * 0.7)} l{f(side * 4)},-3", 2.4
                )
        elif open_ and gentle:
            stroke_line(
                d, f"M{f(ex - r)},{f(cy + 1)} Q{f(ex)},{f(cy - r * 1.1)} {f(ex + r)},{f(cy + 1)}", 3
            )
        else:
            stroke_line(
                d, f"M{f(ex - r)},{f(cy - 1)} Q{f(ex)},{f(cy + r * 0.9)} {f(ex + r)},{f(cy - 1)}", 3
            )


class Person:
    def __init__(self, **kw):
        self.__dict__.update(kw)

    # ---------------------------------------------------------------- parts
    def leg(self, d, hx, fx, far, walk, facing):
        P = self
        ay = -P.shoe_h
        col = P.leg_col if not far else P.leg_far
        sh = P.leg_sh
        # leg (skin or trouser)
        d.add("<g>")
        cel_shape(d, limb(hx, P.hip_y, fx, ay - 2, P.lw + 2, P.lw - 2), col, sh, 3, 0)
        if P.sock:
            sy = ay - P.sock_h
            t = (sy - P.hip_y) / (ay - P.hip_y)
            sx = hx + (fx - hx) * t
            cel_shape(
                d,
                limb(sx, sy, fx, ay - 2, P.lw, P.lw - 2),
                P.sock if not far else P.sock_far,
                "#e2e4ec",
                2,
                0,
            )
        # shoe
        dxs = -6 if walk else 0
        cel_shape(
            d,
            smooth(
                [
                    (fx - P.shoe_w + dxs, -6),
                    (fx - P.shoe_w * 0.6 + dxs, ay - 6),
                    (fx + P.shoe_w * 0.7, ay - 5),
                    (fx + P.shoe_w * 0.9, -4),
                    (fx, 0),
                ]
            ),
            P.shoe if not far else P.shoe_sh,
            P.shoe_sh,
            2,
            3,
        )
        if P.shoe_sole:
            stroke_line(
                d,
                f"M{f(fx - P.shoe_w * 0.9 + dxs)},-3 L{f(fx + P.shoe_w * 0.8)},-3",
                2.6,
                P.shoe_sole,
            )
        d.add("</g>")

    def arm(self, d, sx, sy, hx, hy, far):
        P = self
        skin = SKIN if not far else SKIN_SH
        cel_shape(d, limb(sx, sy, hx, hy, P.aw, P.aw - 3), skin, SKIN_SH, 3, 0)
        # sleeve
        t = P.sleeve
        ex, ey = sx + (hx - sx) * t, sy + (hy - sy) * t
        scol = P.sleeve_col if not far else P.top_sh
        cel_shape(d, limb(sx, sy, ex, ey, P.aw + 6, P.aw + 5), scol, P.top_sh, 3, 0)
        if P.cuff and t > 0.2:
            tx, ty = sx + (hx - sx) * (t - 0.02), sy + (hy - sy) * (t - 0.02)
            stroke_line(
                d, f"M{f(tx - P.aw * 0.55)},{f(ty)} L{f(tx + P.aw * 0.55)},{f(ty)}", 4, P.cuff
            )
        circle(d, hx, hy, P.aw * 0.62, skin, SKIN_SH, sw=3)

    # ---------------------------------------------------------------- whole
    def draw(self, d, pose="stand", frame=1, eyes_open=True):
        P = self
        walk = pose == "walk"
        look = -14 if walk else 0  # face turned to the left while walking
        hx = P.leg_sep
        # legs
        if walk:
            st = P.stride
            near_f, far_f = (
                (-hx - st, hx + st * 0.7) if frame == 1 else (hx + st * 0.5, -hx - st * 1.1)
            )
            self.leg(d, hx - 4, far_f, True, True, -1)
            self.arm_far(d, walk, frame)
            self.body_back(d, walk)
            self.leg(d, -hx + 2, near_f, False, True, -1)
        else:
            self.arm_far(d, walk, frame)
            self.body_back(d, walk)
            self.leg(d, hx, hx + 2, False, False, 0)
            self.leg(d, -hx, -hx - 2, False, False, 0)
        self.body(d, walk)
        self.arm_near(d, walk, frame)
        self.head(d, walk, look, eyes_open)

    def arm_far(self, d, walk, frame):
        P = self
        sy = P.sh_y + 10
        if walk:
            sw_ = P.swing if frame == 1 else -P.swing
            self.arm(d, P.sw - 6, sy, P.sw + 2 + sw_ * 0.7, sy + P.arm_len, True)
        else:
            self.arm(d, P.sw - 4, sy, P.sw + 10, sy + P.arm_len, False)

    def arm_near(self, d, walk, frame):
        P = self
        sy = P.sh_y + 10
        if walk:
            sw_ = -P.swing if frame == 1 else P.swing
            self.arm(d, -P.sw + 6, sy, -P.sw - 2 + sw_, sy + P.arm_len, False)
        else:
            self.arm(d, -P.sw + 4, sy, -P.sw - 10, sy + P.arm_len, False)

    def body_back(self, d, walk):
        if self.hair_back:
            self.hair_back(self, d, walk)

    def body(self, d, walk):
        P = self
        P.outfit(P, d, walk)

    def head(self, d, walk, look, eyes_open):
        P = self
        cx, cy, r = look * 0.35, P.head_y, P.head_r
        # ears
        if P.ears:
            if not walk:
                circle(d, cx - r * 0.98, cy + 6, r * 0.2, SKIN, SKIN_SH, sw=3)
            circle(d, cx + r * 0.98, cy + 6, r * 0.2, SKIN, SKIN_SH, sw=3)
        cel_shape(d, ell(cx, cy, r, r * 0.94), SKIN, SKIN_SH, r * 0.08, r * 0.1)
        fx = cx + look
        ey = cy + r * 0.14
        sp = r * (0.36 if not walk else 0.33)
        d.add(
            f'<ellipse cx="{f(fx - sp - 4)}" cy="{f(ey + r * 0.3)}" rx="{f(r * 0.14)}" ry="{f(r * 0.08)}" fill="{BLUSH}" opacity="0.75"/>'
        )
        d.add(
            f'<ellipse cx="{f(fx + sp + 4)}" cy="{f(ey + r * 0.3)}" rx="{f(r * 0.14)}" ry="{f(r * 0.08)}" fill="{BLUSH}" opacity="0.75"/>'
        )
        eyes(d, fx, ey, sp, eyes_open, r=r * 0.13, lash=P.lash, gentle=P.gentle)
        my = cy + r * 0.5
        if P.mouth == "open":
            cel_shape(
                d,
                f"M{f(fx - 8)},{f(my - 3)} Q{f(fx)},{f(my + 11)} {f(fx + 8)},{f(my - 3)}Z",
                "#e86f6f",
                None,
                sw=2.6,
            )
        else:
            stroke_line(
                d, f"M{f(fx - 7)},{f(my - 2)} Q{f(fx)},{f(my + 5)} {f(fx + 7)},{f(my - 2)}", 2.8
            )
        if P.extra_face:
            P.extra_face(P, d, cx, cy, r, look, walk)
        P.hair_front(P, d, cx, cy, r, look, walk)
        if P.glasses:
            for ex in (fx - sp, fx + sp):
                d.add(
                    f'<circle cx="{f(ex)}" cy="{f(ey)}" r="{f(r * 0.22)}" fill="#ffffff" fill-opacity="0.25" '
                    f'stroke="{INK}" stroke-width="3"/>'
                )
            stroke_line(d, f"M{f(fx - sp + r * 0.22)},{f(ey)} L{f(fx + sp - r * 0.22)},{f(ey)}", 3)


# ====================================================================== girl
def girl_hair_back(P, d, walk):
    cx = -5 if walk else 0
    r = P.head_r
    cy = P.head_y
    cel_shape(
        d,
        smooth(
            [
                (cx - r * 1.08, cy - 4),
                (cx - r * 0.9, cy - r * 0.8),
                (cx, cy - r * 1.12),
                (cx + r * 0.9, cy - r * 0.8),
                (cx + r * 1.1, cy),
                (cx + r * 1.12, cy + r * 0.9),
                (cx + r * 0.86, cy + r * 1.16),
                (cx, cy + r * 0.9),
                (cx - r * 0.86, cy + r * 1.16),
                (cx - r * 1.12, cy + r * 0.9),
            ]
        ),
        P.hair,
        P.hair_sh,
        6,
        6,
    )


def girl_hair_front(P, d, cx, cy, r, look, walk):
    fx = cx + look * 0.5
    pts = [
        (cx - r * 1.04, cy + r * 0.3),
        (cx - r * 0.94, cy - r * 0.56),
        (cx - r * 0.3, cy - r * 1.0),
        (cx + r * 0.5, cy - r * 0.94),
        (cx + r * 1.0, cy - r * 0.4),
        (cx + r * 1.06, cy + r * 0.36),
        (cx + r * 0.82, cy - r * 0.12),
        (fx + r * 0.46, cy - r * 0.42),
        (fx + r * 0.16, cy - r * 0.22),
        (fx - r * 0.08, cy - r * 0.5),
        (fx - r * 0.42, cy - r * 0.24),
        (cx - r * 0.78, cy - r * 0.2),
    ]
    cel_shape(d, smooth(pts), P.hair, P.hair_sh, 4, 5)
    stroke_line(
        d,
        f"M{f(cx - r * 0.2)},{f(cy - r * 0.96)} Q{f(fx - r * 0.1)},{f(cy - r * 0.7)} {f(fx - r * 0.08)},{f(cy - r * 0.5)}",
        2.4,
        extra='opacity="0.55"',
    )
    shine(d, cx - r * 0.52, cy - r * 0.62, r * 0.2, r * 0.07, op=0.5, rot=-40)
    # ribbon on the right side
    bx, by = cx + r * 0.78, cy - r * 0.7
    cel_shape(
        d,
        smooth([(bx, by), (bx + 26, by - 16), (bx + 28, by + 8)]),
        "#f27c7c",
        "#d65f5f",
        3,
        3,
        sw=3,
    )
    cel_shape(
        d,
        smooth([(bx, by), (bx - 8, by - 28), (bx + 14, by - 26)]),
        "#f27c7c",
        "#d65f5f",
        3,
        3,
        sw=3,
    )
    circle(d, bx, by, 6, "#f27c7c", "#d65f5f", sw=3)


def girl_outfit(P, d, walk):
    sh, hp, sw, ww = P.sh_y, P.hip_y, P.sw, P.ww
    # skirt
    sk_top = hp - 30
    sk_bot = hp + 38
    flare = P.skirt_flare
    pts = [
        (-ww, sk_top),
        (ww, sk_top),
        (flare, sk_bot - 4),
        (flare * 0.5, sk_bot + 2),
        (0, sk_bot),
        (-flare * 0.5, sk_bot + 2),
        (-flare, sk_bot - 4),
    ]
    cel_shape(d, poly(pts), P.bottom, P.bottom_sh, 8, 0)
    for k in (-0.62, -0.22, 0.22, 0.62):
        stroke_line(
            d,
            f"M{f(ww * k)},{f(sk_top + 6)} L{f(flare * k * 1.05)},{f(sk_bot - 2)}",
            2.4,
            extra='opacity="0.6"',
        )
    # blouse
    body = smooth(
        [
            (-sw + 2, sh + 4),
            (-sw * 0.4, sh - 4),
            (sw * 0.4, sh - 4),
            (sw - 2, sh + 4),
            (ww + 4, hp - 24),
            (ww + 2, sk_top + 6),
            (0, sk_top + 10),
            (-ww - 2, sk_top + 6),
            (-ww - 4, hp - 24),
        ],
        t=0.35,
    )
    cel_shape(d, body, P.top, P.top_sh, 7, 0)
    # sailor collar and scarf
    cel_shape(
        d,
        poly(
            [
                (-sw * 0.78, sh),
                (-sw * 0.18, sh - 4),
                (0, sh + 38),
                (sw * 0.18, sh - 4),
                (sw * 0.78, sh),
                (sw * 0.6, sh + 20),
                (0, sh + 56),
                (-sw * 0.6, sh + 20),
            ]
        ),
        P.collar,
        P.collar_sh,
        3,
        3,
        sw=3.2,
    )
    stroke_line(
        d,
        f"M{f(-sw * 0.52)},{f(sh + 14)} L0,{f(sh + 46)} L{f(sw * 0.52)},{f(sh + 14)}",
        2.2,
        "#ffffff",
    )
    cel_shape(
        d,
        poly(
            [
                (0, sh + 42),
                (-16, sh + 56),
                (-10, sh + 84),
                (0, sh + 62),
                (10, sh + 84),
                (16, sh + 56),
            ]
        ),
        "#f27c7c",
        "#d65f5f",
        2,
        2,
        sw=3,
    )
    circle(d, 0, sh + 50, 7, "#f27c7c", "#d65f5f", sw=3)


def girl():
    return Person(
        head_r=60,
        head_y=-266,
        sh_y=-196,
        hip_y=-100,
        sw=42,
        ww=36,
        leg_sep=15,
        lw=20,
        shoe_h=12,
        shoe_w=16,
        arm_len=80,
        aw=17,
        stride=20,
        swing=16,
        leg_col=SKIN,
        leg_far=SKIN_SH,
        leg_sh=SKIN_SH,
        sock="#ffffff",
        sock_far="#e6e8ef",
        sock_h=40,
        # white socks, no shoes: she is only ever seen indoors, on the tatami
        shoe="#ffffff",
        shoe_sh="#e6e8ef",
        shoe_sole=None,
        top="#fcfcf8",
        top_sh="#e2e5ee",
        sleeve=0.42,
        sleeve_col="#fcfcf8",
        cuff="#7084bd",
        collar="#7084bd",
        collar_sh="#5d70a6",
        bottom="#7084bd",
        bottom_sh="#5d70a6",
        skirt_flare=62,
        hair="#b07a55",
        hair_sh="#94613f",
        ears=False,
        lash=True,
        gentle=False,
        mouth="smile",
        glasses=False,
        hair_back=girl_hair_back,
        hair_front=girl_hair_front,
        outfit=girl_outfit,
        extra_face=None,
    )


# ====================================================================== boys
def tee_outfit(P, d, walk):
    sh, hp, sw, ww = P.sh_y, P.hip_y, P.sw, P.ww
    # shorts
    top = hp - 22
    bot = hp + 26
    cel_shape(
        d,
        smooth(
            [
                (-ww - 2, top),
                (ww + 2, top),
                (ww + 8, bot - 4),
                (ww + 4, bot),
                (4, bot),
                (0, hp + 6),
                (-4, bot),
                (-ww - 4, bot),
                (-ww - 8, bot - 4),
            ],
            t=0.25,
        ),
        P.bottom,
        P.bottom_sh,
        7,
        0,
    )
    stroke_line(d, f"M0,{f(top + 4)} L0,{f(hp + 4)}", 2.2, extra='opacity="0.6"')
    body = smooth(
        [
            (-sw + 2, sh + 4),
            (-sw * 0.4, sh - 4),
            (sw * 0.4, sh - 4),
            (sw - 2, sh + 4),
            (ww + 4, hp - 34),
            (ww + 4, top + 8),
            (0, top + 10),
            (-ww - 4, top + 8),
            (-ww - 4, hp - 34),
        ],
        t=0.35,
    )
    cel_shape(d, body, P.top, P.top_sh, 7, 0, hi=P.top_pattern(P) if P.top_pattern else None)
    stroke_line(d, f"M{f(-14)},{f(sh - 2)} Q0,{f(sh + 12)} 14,{f(sh - 2)}", 3)
    if P.badge:
        P.badge(P, d)


def stripes(P):
    sh, hp = P.sh_y, P.hip_y
    return "".join(
        f'<rect x="-80" y="{f(sh + 14 + 18 * i)}" width="160" height="8" fill="#ffffff" opacity="0.75"/>'
        for i in range(6)
    )


def star_badge(P, d):
    from props import star_d

    cel_shape(d, star_d(0, P.sh_y + 40, 15, 7), "#fff3b0", "#f6d66a", 2, 2, sw=3)


def spiky_front(P, d, cx, cy, r, look, walk):
    fx = cx + look * 0.5
    pts = []
    n = 11
    for i in range(n + 1):
        a = math.radians(180 + 180 * i / n)
        rr = r * (1.16 if i % 2 == 0 else 0.96)
        pts.append((cx + math.cos(a) * rr * 1.02, cy - 4 + math.sin(a) * rr))
    pts = (
        [(cx - r * 1.02, cy + r * 0.12)]
        + pts
        + [
            (cx + r * 1.02, cy + r * 0.12),
            (cx + r * 0.8, cy - r * 0.22),
            (fx + r * 0.5, cy - r * 0.36),
            (fx + r * 0.26, cy - r * 0.24),
            (fx, cy - r * 0.44),
            (fx - r * 0.3, cy - r * 0.26),
            (fx - r * 0.56, cy - r * 0.4),
            (cx - r * 0.82, cy - r * 0.2),
        ]
    )
    cel_shape(d, poly(pts), P.hair, P.hair_sh, 4, 5)
    shine(d, cx - r * 0.4, cy - r * 0.7, r * 0.2, r * 0.07, op=0.45, rot=-25)


def neat_front(P, d, cx, cy, r, look, walk):
    fx = cx + look * 0.5
    pts = [
        (cx - r * 1.03, cy + r * 0.14),
        (cx - r * 0.98, cy - r * 0.5),
        (cx - r * 0.4, cy - r * 1.04),
        (cx + r * 0.5, cy - r * 1.02),
        (cx + r * 1.0, cy - r * 0.44),
        (cx + r * 1.03, cy + r * 0.14),
        (cx + r * 0.84, cy - r * 0.16),
        (fx + r * 0.3, cy - r * 0.38),
        (fx - r * 0.3, cy - r * 0.62),
        (fx - r * 0.5, cy - r * 0.36),
        (cx - r * 0.84, cy - r * 0.22),
    ]
    cel_shape(d, smooth(pts), P.hair, P.hair_sh, 4, 5)
    stroke_line(
        d,
        f"M{f(fx - r * 0.3)},{f(cy - r * 0.62)} Q{f(cx + r * 0.1)},{f(cy - r * 0.9)} {f(cx + r * 0.6)},{f(cy - r * 0.8)}",
        2.4,
        extra='opacity="0.55"',
    )
    shine(d, cx - r * 0.55, cy - r * 0.58, r * 0.18, r * 0.07, op=0.5, rot=-45)


def short_front(P, d, cx, cy, r, look, walk):
    fx = cx + look * 0.5
    pts = [
        (cx - r * 1.02, cy + r * 0.05),
        (cx - r * 0.96, cy - r * 0.56),
        (cx - r * 0.3, cy - r * 1.02),
        (cx + r * 0.5, cy - r * 0.98),
        (cx + r * 1.0, cy - r * 0.5),
        (cx + r * 1.02, cy + r * 0.05),
        (cx + r * 0.86, cy - r * 0.3),
        (fx + r * 0.36, cy - r * 0.5),
        (fx + r * 0.12, cy - r * 0.4),
        (fx - r * 0.14, cy - r * 0.54),
        (fx - r * 0.4, cy - r * 0.42),
        (cx - r * 0.86, cy - r * 0.32),
    ]
    cel_shape(d, smooth(pts), P.hair, P.hair_sh, 4, 5)
    # cowlick
    oline(
        d,
        f"M{f(cx + 4)},{f(cy - r * 0.98)} C{f(cx + 2)},{f(cy - r * 1.3)} {f(cx + 26)},{f(cy - r * 1.34)} {f(cx + 22)},{f(cy - r * 1.16)}",
        5,
        P.hair,
        sw=3,
    )
    shine(d, cx - r * 0.45, cy - r * 0.66, r * 0.18, r * 0.07, op=0.45, rot=-35)


def plaster(P, d, cx, cy, r, look, walk):
    fx = cx + look
    x, y = fx + r * 0.5, cy + r * 0.36
    d.add(f'<g transform="rotate(-20 {f(x)} {f(y)})">')
    cel_shape(d, rrect(x - 11, y - 5, 22, 10, 4), "#ffe6b8", None, sw=2.4)
    stroke_line(d, f"M{f(x - 3)},{f(y - 2)} v4 M{f(x + 3)},{f(y - 2)} v4", 1.6)
    d.add("</g>")


def boy(kind):
    base = dict(
        head_r=56,
        head_y=-224,
        sh_y=-164,
        hip_y=-82,
        sw=38,
        ww=35,
        leg_sep=14,
        lw=19,
        shoe_h=13,
        shoe_w=17,
        arm_len=70,
        aw=16,
        stride=20,
        swing=16,
        leg_col=SKIN,
        leg_far=SKIN_SH,
        leg_sh=SKIN_SH,
        sock="#ffffff",
        sock_far="#e6e8ef",
        sock_h=16,
        sleeve=0.34,
        cuff=None,
        ears=True,
        lash=False,
        gentle=False,
        mouth="smile",
        glasses=False,
        hair_back=None,
        outfit=tee_outfit,
        top_pattern=None,
        badge=None,
        extra_face=None,
        shoe_sole="#ffffff",
    )
    if kind == "a":  # lively boy: spiky hair, red shirt with a star
        base.update(
            hair="#5e4638",
            hair_sh="#473226",
            top="#f6927c",
            top_sh="#e07560",
            sleeve_col="#f6927c",
            bottom="#7ea6de",
            bottom_sh="#6189c4",
            shoe="#f27c7c",
            shoe_sh="#d46060",
            hair_front=spiky_front,
            badge=star_badge,
            mouth="open",
        )
    elif kind == "b":  # calm boy: neat light hair, glasses, striped green shirt
        base.update(
            hair="#d3a066",
            hair_sh="#b8844c",
            top="#9fd69c",
            top_sh="#80bd7d",
            sleeve_col="#9fd69c",
            bottom="#dcc79e",
            bottom_sh="#c4ad82",
            shoe="#7fa7d8",
            shoe_sh="#648cc0",
            hair_front=neat_front,
            top_pattern=stripes,
            glasses=True,
        )
    else:  # youngest: short black hair with a cowlick, plaster on the cheek, yellow shirt
        base.update(
            head_r=54,
            head_y=-214,
            sh_y=-156,
            hip_y=-78,
            arm_len=66,
            hair="#45403f",
            hair_sh="#312d2c",
            top="#f8d873",
            top_sh="#e8bf4f",
            sleeve_col="#f8d873",
            bottom="#7483b4",
            bottom_sh="#5b6a9c",
            shoe="#9bd08f",
            shoe_sh="#7cb672",
            hair_front=short_front,
            extra_face=plaster,
        )
    return Person(**base)


# ====================================================================== mother
def bun_back(P, d, walk):
    cx = -4 if walk else 0
    r, cy = P.head_r, P.head_y
    cel_shape(d, ell(cx + r * 0.5, cy - r * 0.92, r * 0.42, r * 0.38), P.hair, P.hair_sh, 4, 4)
    cel_shape(
        d,
        smooth(
            [
                (cx - r * 1.06, cy + r * 0.2),
                (cx - r * 0.9, cy - r * 0.7),
                (cx, cy - r * 1.08),
                (cx + r * 0.9, cy - r * 0.7),
                (cx + r * 1.06, cy + r * 0.2),
                (cx + r * 0.9, cy + r * 0.62),
                (cx - r * 0.9, cy + r * 0.62),
            ]
        ),
        P.hair,
        P.hair_sh,
        5,
        5,
    )


def mom_front(P, d, cx, cy, r, look, walk):
    fx = cx + look * 0.5
    pts = [
        (cx - r * 1.06, cy + r * 0.3),
        (cx - r * 0.96, cy - r * 0.52),
        (cx - r * 0.4, cy - r * 1.02),
        (cx + r * 0.5, cy - r * 1.0),
        (cx + r * 1.0, cy - r * 0.46),
        (cx + r * 1.06, cy + r * 0.3),
        (cx + r * 0.86, cy - r * 0.1),
        (cx + r * 0.56, cy - r * 0.44),
        (fx + r * 0.1, cy - r * 0.56),
        (fx - r * 0.5, cy - r * 0.3),
        (cx - r * 0.86, cy - r * 0.1),
    ]
    cel_shape(d, smooth(pts), P.hair, P.hair_sh, 4, 5)
    stroke_line(
        d,
        f"M{f(fx - r * 0.4)},{f(cy - r * 0.4)} Q{f(cx)},{f(cy - r * 0.8)} {f(cx + r * 0.7)},{f(cy - r * 0.62)}",
        2.2,
        extra='opacity="0.5"',
    )
    shine(d, cx - r * 0.5, cy - r * 0.62, r * 0.2, r * 0.07, op=0.45, rot=-40)
    # hair pin
    stroke_line(d, f"M{f(cx - r * 0.72)},{f(cy - r * 0.5)} l12,-10", 4, "#ffd66b")


def mom_outfit(P, d, walk):
    sh, hp, sw, ww = P.sh_y, P.hip_y, P.sw, P.ww
    top = hp - 20
    bot = P.skirt_bot
    sway = 6 if walk else 0
    cel_shape(
        d,
        smooth(
            [
                (-ww, top),
                (ww, top),
                (ww + 22 + sway, bot - 6),
                (ww + 16 + sway, bot),
                (0, bot + 4),
                (-ww - 16 + sway, bot),
                (-ww - 22 + sway, bot - 6),
            ],
            t=0.3,
        ),
        P.bottom,
        P.bottom_sh,
        8,
        0,
    )
    for k in (-0.5, 0.5):
        stroke_line(
            d,
            f"M{f(ww * k)},{f(top + 20)} Q{f(ww * k * 1.2 + sway)},{f(bot - 30)} {f(ww * k * 1.5 + sway)},{f(bot - 4)}",
            2.2,
            extra='opacity="0.5"',
        )
    body = smooth(
        [
            (-sw + 2, sh + 4),
            (-sw * 0.4, sh - 4),
            (sw * 0.4, sh - 4),
            (sw - 2, sh + 4),
            (ww + 2, hp - 40),
            (ww + 4, top + 8),
            (0, top + 10),
            (-ww - 4, top + 8),
            (-ww - 2, hp - 40),
        ],
        t=0.35,
    )
    cel_shape(d, body, P.top, P.top_sh, 7, 0)
    stroke_line(d, f"M-16,{f(sh - 2)} Q0,{f(sh + 14)} 16,{f(sh - 2)}", 3)
    # apron
    ab = P.apron_bot
    cel_shape(
        d,
        smooth(
            [
                (-ww + 2, sh + 46),
                (ww - 2, sh + 46),
                (ww + 2, top),
                (ww + 14 + sway * 0.6, ab - 8),
                (ww + 8 + sway * 0.6, ab),
                (-ww - 8 + sway * 0.6, ab),
                (-ww - 14 + sway * 0.6, ab - 8),
                (-ww - 2, top),
            ],
            t=0.25,
        ),
        "#fffaf0",
        "#eee5d4",
        5,
        0,
    )
    stroke_line(
        d,
        f"M{f(-ww + 4)},{f(sh + 46)} L{f(-sw + 8)},{f(sh + 4)} M{f(ww - 4)},{f(sh + 46)} L{f(sw - 8)},{f(sh + 4)}",
        3,
    )
    stroke_line(d, f"M{f(-ww - 2)},{f(top)} L{f(ww + 2)},{f(top)}", 5, "#f3a6b5")
    cel_shape(d, rrect(-20 + sway * 0.5, top + 26, 40, 28, 6), "#fffaf0", None, sw=2.6)
    from props import heart_d

    cel_shape(d, heart_d(sway * 0.5, top + 40, 0.28), "#ffb0c0", None, sw=2)


def mother():
    return Person(
        head_r=50,
        head_y=-318,
        sh_y=-262,
        hip_y=-150,
        sw=40,
        ww=34,
        leg_sep=14,
        lw=18,
        shoe_h=11,
        shoe_w=17,
        arm_len=100,
        aw=16,
        stride=18,
        swing=14,
        leg_col=SKIN,
        leg_far=SKIN_SH,
        leg_sh=SKIN_SH,
        sock=None,
        sock_far=None,
        sock_h=0,
        shoe="#b08060",
        shoe_sh="#946446",
        shoe_sole=None,
        top="#f6bccb",
        top_sh="#e49caf",
        sleeve=0.92,
        sleeve_col="#f6bccb",
        cuff="#e49caf",
        bottom="#bbb0e2",
        bottom_sh="#9e92cc",
        hair="#7d523a",
        hair_sh="#643f2a",
        ears=False,
        lash=True,
        gentle=False,
        mouth="smile",
        glasses=False,
        hair_back=bun_back,
        hair_front=mom_front,
        outfit=mom_outfit,
        extra_face=None,
        skirt_bot=-30,
        apron_bot=-72,
    )


def kneel_holding(P, d, drop, hands):
    """P kneeling: the upper body `drop` points lower, the skirt spread on the floor, both
    hands together in front at `hands` (figure coordinates), where a held prop shows."""
    K = Person(
        **dict(
            P.__dict__,
            head_y=P.head_y + drop,
            sh_y=P.sh_y + drop,
            hip_y=P.hip_y + drop,
            ww=P.ww + 12,
            skirt_bot=-14,
            apron_bot=-36,
        )
    )
    hx, hy = hands
    sy = K.sh_y + 10
    d.add(f'<ellipse cx="0" cy="-2" rx="{f(K.ww + 40)}" ry="9" fill="{INK}" opacity="0.12"/>')
    K.body_back(d, False)
    K.body(d, False)
    # the knees on the floor, under the skirt
    for kx in (-22, 22):
        cel_shape(d, ell(kx, -10, 26, 13), K.bottom, K.bottom_sh, 3, 0)
    K.arm(d, K.sw - 4, sy, hx + 10, hy + 4, False)
    K.arm(d, -K.sw + 4, sy, hx - 8, hy, False)
    K.head(d, False, 0, True)


# ====================================================================== young man
def man_front(P, d, cx, cy, r, look, walk):
    fx = cx + look * 0.5
    pts = [
        (cx - r * 1.04, cy + r * 0.1),
        (cx - r * 1.06, cy - r * 0.56),
        (cx - r * 0.6, cy - r * 1.08),
        (cx - r * 0.1, cy - r * 1.18),
        (cx + r * 0.5, cy - r * 1.1),
        (cx + r * 1.04, cy - r * 0.6),
        (cx + r * 1.06, cy + r * 0.1),
        (cx + r * 0.9, cy - r * 0.24),
        (fx + r * 0.6, cy - r * 0.34),
        (fx + r * 0.4, cy - r * 0.3),
        (fx + r * 0.1, cy - r * 0.46),
        (fx - r * 0.2, cy - r * 0.3),
        (fx - r * 0.5, cy - r * 0.44),
        (cx - r * 0.88, cy - r * 0.2),
    ]
    cel_shape(d, smooth(pts, t=0.45), P.hair, P.hair_sh, 4, 5)
    stroke_line(
        d,
        f"M{f(cx - r * 0.2)},{f(cy - r * 1.1)} Q{f(cx)},{f(cy - r * 0.7)} {f(fx + r * 0.1)},{f(cy - r * 0.46)}",
        2.2,
        extra='opacity="0.5"',
    )
    shine(d, cx - r * 0.5, cy - r * 0.72, r * 0.22, r * 0.07, op=0.45, rot=-30)


def man_outfit(P, d, walk):
    sh, hp, sw, ww = P.sh_y, P.hip_y, P.sw, P.ww
    # hips of the trousers
    cel_shape(
        d,
        smooth(
            [
                (-ww - 2, hp - 26),
                (ww + 2, hp - 26),
                (ww + 4, hp + 16),
                (0, hp + 22),
                (-ww - 4, hp + 16),
            ],
            t=0.3,
        ),
        P.leg_col,
        P.leg_sh,
        6,
        0,
    )
    # tee
    body = smooth(
        [
            (-sw + 2, sh + 4),
            (-sw * 0.4, sh - 4),
            (sw * 0.4, sh - 4),
            (sw - 2, sh + 4),
            (ww + 4, hp - 40),
            (ww + 4, hp - 16),
            (0, hp - 12),
            (-ww - 4, hp - 16),
            (-ww - 4, hp - 40),
        ],
        t=0.35,
    )
    cel_shape(d, body, "#fbfbf6", "#e2e3e8", 6, 0)
    stroke_line(d, f"M-16,{f(sh - 2)} Q0,{f(sh + 14)} 16,{f(sh - 2)}", 3)
    # open shirt panels
    for s in (-1, 1):
        pts = [
            (s * (sw - 2), sh + 4),
            (s * 14, sh - 4),
            (s * 18, sh + 30),
            (s * 14, hp - 8),
            (s * (ww + 8), hp - 6),
            (s * (ww + 6), hp - 40),
        ]
        cel_shape(d, smooth(pts, t=0.25), P.top, P.top_sh, 4 * s, 0)
        stroke_line(d, f"M{s * 14},{f(sh - 4)} L{s * 26},{f(sh + 22)} L{s * 20},{f(sh + 30)}", 2.6)
    dot(d, 24, sh + 60, 2.4)
    dot(d, 24, sh + 90, 2.4)
    stroke_line(d, f"M{f(-ww)},{f(hp - 20)} L{f(ww)},{f(hp - 20)}", 0.1)


def young_man():
    return Person(
        head_r=50,
        head_y=-346,
        sh_y=-290,
        hip_y=-168,
        sw=46,
        ww=36,
        leg_sep=16,
        lw=26,
        shoe_h=13,
        shoe_w=19,
        arm_len=112,
        aw=17,
        stride=22,
        swing=16,
        leg_col="#d9c39c",
        leg_far="#c6ad84",
        leg_sh="#c3aa80",
        sock=None,
        sock_far=None,
        sock_h=0,
        shoe="#8f6649",
        shoe_sh="#714c33",
        shoe_sole="#f2ebe0",
        top="#a9cdee",
        top_sh="#86b2db",
        sleeve=0.6,
        sleeve_col="#a9cdee",
        cuff="#86b2db",
        hair="#9b6a48",
        hair_sh="#7f5233",
        ears=True,
        lash=False,
        gentle=False,
        mouth="smile",
        glasses=False,
        hair_back=None,
        hair_front=man_front,
        outfit=man_outfit,
        extra_face=None,
        bottom=None,
        bottom_sh=None,
    )
