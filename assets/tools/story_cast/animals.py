"""Animals of the story: the kitten, the large striped cat, the dog."""
from svgkit import *

BLUSH = "#ffa9a9"


def tri_ear(d, tip, base1, base2, fill, shade, inner):
    cel_shape(d, smooth([base1, tip, base2], closed=True, t=0.15), fill, shade, 3, 3)
    ix = [
        (
            base1[0] * 0.7 + tip[0] * 0.3 + (base2[0] - base1[0]) * 0.12,
            base1[1] * 0.7 + tip[1] * 0.3,
        ),
        (tip[0] * 0.8 + (base1[0] + base2[0]) * 0.1, tip[1] * 0.8 + (base1[1] + base2[1]) * 0.1),
        (
            base2[0] * 0.7 + tip[0] * 0.3 - (base2[0] - base1[0]) * 0.12,
            base2[1] * 0.7 + tip[1] * 0.3,
        ),
    ]
    cel_shape(d, smooth(ix, t=0.15), inner, None, sw=0)


def cat_face(d, cx, cy, s, mood, eyes_open=True, look=0):
    """mood: 'happy', 'stern', 'gentle', 'surprised'."""
    ex = 18 * s
    ey = cy
    fx = cx + look
    for k in (-1, 1):
        x = fx + k * ex
        if not eyes_open:
            stroke_line(
                d,
                f"M{f(x - 7 * s)},{f(ey - 1)} Q{f(x)},{f(ey + 6 * s)} {f(x + 7 * s)},{f(ey - 1)}",
                3,
            )
        elif mood == "happy":
            d.add(
                f'<ellipse cx="{f(x)}" cy="{f(ey)}" rx="{f(5.6 * s)}" ry="{f(7 * s)}" fill="{INK}"/>'
            )
            d.add(
                f'<circle cx="{f(x + 1.6 * s)}" cy="{f(ey - 2.6 * s)}" r="{f(2.2 * s)}" fill="#fff"/>'
            )
        elif mood == "gentle":
            stroke_line(
                d,
                f"M{f(x - 7 * s)},{f(ey + 2)} Q{f(x)},{f(ey - 7 * s)} {f(x + 7 * s)},{f(ey + 2)}",
                3.2,
            )
        elif mood == "stern":
            d.add(
                f'<ellipse cx="{f(x)}" cy="{f(ey + 1.5 * s)}" rx="{f(6.4 * s)}" ry="{f(4.6 * s)}" fill="#cfe88a" stroke="{INK}" stroke-width="2.6"/>'
            )
            d.add(
                f'<ellipse cx="{f(x)}" cy="{f(ey + 1.5 * s)}" rx="{f(1.8 * s)}" ry="{f(4 * s)}" fill="{INK}"/>'
            )
            stroke_line(
                d, f"M{f(x - 8 * s)},{f(ey - 1.5 * s)} L{f(x + 8 * s)},{f(ey - 1.5 * s)}", 3.4
            )
            stroke_line(
                d, f"M{f(x - k * 8 * s)},{f(ey - 10 * s)} L{f(x + k * 6 * s)},{f(ey - 6 * s)}", 3
            )
        elif mood == "surprised":
            d.add(
                f'<circle cx="{f(x)}" cy="{f(ey)}" r="{f(7.5 * s)}" fill="#fff" stroke="{INK}" stroke-width="2.8"/>'
            )
            d.add(f'<circle cx="{f(x)}" cy="{f(ey)}" r="{f(3.6 * s)}" fill="{INK}"/>')
    # nose and mouth
    ny = cy + 11 * s
    cel_shape(
        d,
        f"M{f(fx - 4 * s)},{f(ny - 2 * s)} L{f(fx + 4 * s)},{f(ny - 2 * s)} L{f(fx)},{f(ny + 2.5 * s)}Z",
        "#f59aa8",
        None,
        sw=2.2,
    )
    if mood == "surprised":
        cel_shape(d, ell(fx, ny + 9 * s, 3.4 * s, 4.2 * s), "#e77b7b", None, sw=2.4)
    elif mood == "stern":
        stroke_line(
            d,
            f"M{f(fx)},{f(ny + 2.5 * s)} V{f(ny + 6 * s)} M{f(fx - 6 * s)},{f(ny + 9 * s)} Q{f(fx)},{f(ny + 4 * s)} {f(fx + 6 * s)},{f(ny + 9 * s)}",
            2.4,
        )
    else:
        stroke_line(
            d,
            f"M{f(fx)},{f(ny + 2.5 * s)} V{f(ny + 5 * s)} M{f(fx - 7 * s)},{f(ny + 5 * s)} Q{f(fx - 3.5 * s)},{f(ny + 9 * s)} {f(fx)},{f(ny + 5 * s)} "
            f"Q{f(fx + 3.5 * s)},{f(ny + 9 * s)} {f(fx + 7 * s)},{f(ny + 5 * s)}",
            2.4,
        )
    if mood != "stern":
        for k in (-1, 1):
            d.add(
                f'<ellipse cx="{f(fx + k * 27 * s)}" cy="{f(cy + 10 * s)}" rx="{f(6 * s)}" ry="{f(3.4 * s)}" fill="{BLUSH}" opacity="0.7"/>'
            )
    for k in (-1, 1):
        for j, dy in enumerate((-2, 4)):
            stroke_line(
                d,
                f"M{f(fx + k * 30 * s)},{f(ny + dy * s)} l{f(k * 14 * s)},{f((dy - 1) * s)}",
                2,
                extra='opacity="0.75"',
            )


# ------------------------------------------------------------------- cats
class Cat:
    def __init__(
        self,
        s,
        fur,
        fur_sh,
        inner="#ffc4c4",
        belly="#fff8ee",
        stripes=None,
        stripe_col=None,
        mood="happy",
        fluffy=False,
    ):
        self.s, self.fur, self.fur_sh, self.inner, self.belly = s, fur, fur_sh, inner, belly
        self.stripes, self.stripe_col, self.mood, self.fluffy = stripes, stripe_col, mood, fluffy

    def stripe_svg(self, kind, box):
        if not self.stripes:
            return None
        x0, y0, x1, y1 = box
        c = self.stripe_col
        out = []
        if kind == "body_side":
            for i in range(5):
                x = x0 + (x1 - x0) * (0.28 + 0.14 * i)
                out.append(
                    f'<path d="M{f(x)},{f(y0 - 4)} q{f(-8 * self.s)},{f((y1 - y0) * 0.3)} {f(-2 * self.s)},{f((y1 - y0) * 0.5)}" '
                    f'stroke="{c}" stroke-width="{f(9 * self.s)}" fill="none" stroke-linecap="round"/>'
                )
        elif kind == "head":
            cx = (x0 + x1) / 2
            for dx in (-10, 0, 10):
                out.append(
                    f'<path d="M{f(cx + dx * self.s)},{f(y0 - 2)} l{f(dx * 0.2 * self.s)},{f(16 * self.s)}" stroke="{c}" '
                    f'stroke-width="{f(6 * self.s)}" fill="none" stroke-linecap="round"/>'
                )
        elif kind == "body_front":
            for i, y in enumerate((0.25, 0.45, 0.65)):
                yy = y0 + (y1 - y0) * y
                out.append(
                    f'<path d="M{f(x0 - 4)},{f(yy)} q{f(18 * self.s)},{f(4 * self.s)} {f(26 * self.s)},{f(12 * self.s)}" '
                    f'stroke="{c}" stroke-width="{f(8 * self.s)}" fill="none" stroke-linecap="round"/>'
                )
                out.append(
                    f'<path d="M{f(x1 + 4)},{f(yy)} q{f(-18 * self.s)},{f(4 * self.s)} {f(-26 * self.s)},{f(12 * self.s)}" '
                    f'stroke="{c}" stroke-width="{f(8 * self.s)}" fill="none" stroke-linecap="round"/>'
                )
        elif kind == "tail":
            pass
        return "".join(out)

    # walking, side view, facing left; feet at y=0
    def walk(self, d, frame, eyes_open=True):
        s = self.s
        fur, sh = self.fur, self.fur_sh
        by = -62 * s
        # tail
        tail = f"M{f(62 * s)},{f(by - 8 * s)} C{f(94 * s)},{f(by - 12 * s)} {f(78 * s)},{f(by - 62 * s)} {f(92 * s)},{f(by - 84 * s)}"
        stroke_line(d, tail, 18 * s + 2 * CAST_SW, INK)
        stroke_line(d, tail, 18 * s, fur)
        if self.stripes:
            stroke_line(
                d, tail, 18 * s, self.stripe_col, extra=f'stroke-dasharray="{f(8 * s)} {f(12 * s)}"'
            )
        # legs: far pair first
        a, b = (1, -1) if frame == 1 else (-1, 1)
        legs = [(-26 * s, a, True), (40 * s, -a, True), (-42 * s, b, False), (54 * s, -b, False)]
        for x, k, far in legs:
            if not far:
                continue
            fx = x - k * 13 * s
            cel_shape(d, limb(x, by + 10 * s, fx, -8 * s, 20 * s, 17 * s), sh, None)
            cel_shape(d, ell(fx - 3 * s, -7 * s, 11 * s, 7 * s), sh, None)
        # body
        body = ell(8 * s, by, 64 * s, 36 * s)
        cel_shape(
            d,
            body,
            fur,
            sh,
            5 * s,
            7 * s,
            hi=self.stripe_svg("body_side", (-56 * s, by - 36 * s, 72 * s, by + 36 * s)),
        )
        for x, k, far in legs:
            if far:
                continue
            fx = x - k * 13 * s
            cel_shape(d, limb(x, by + 8 * s, fx, -8 * s, 21 * s, 18 * s), fur, sh, 4 * s, 0)
            cel_shape(
                d,
                ell(fx - 3 * s, -7 * s, 12 * s, 7.5 * s),
                self.belly if not self.stripes else fur,
                sh,
                2,
                2,
            )
        # head
        hx, hy, hr = -56 * s, by - 36 * s, 42 * s
        tri_ear(
            d,
            (hx + 16 * s, hy - hr - 20 * s),
            (hx - 6 * s, hy - hr * 0.7),
            (hx + 34 * s, hy - hr * 0.5),
            fur,
            sh,
            self.inner,
        )
        tri_ear(
            d,
            (hx - 34 * s, hy - hr - 16 * s),
            (hx - 42 * s, hy - hr * 0.4),
            (hx - 6 * s, hy - hr * 0.8),
            fur,
            sh,
            self.inner,
        )
        head = ell(hx, hy, hr * 1.08, hr * 0.92)
        cel_shape(
            d,
            head,
            fur,
            sh,
            4 * s,
            5 * s,
            hi=self.stripe_svg("head", (hx - hr, hy - hr, hx + hr, hy + hr)),
        )
        # muzzle area lighter
        d.add(
            f'<ellipse cx="{f(hx - 8 * s)}" cy="{f(hy + 16 * s)}" rx="{f(22 * s)}" ry="{f(12 * s)}" fill="{self.belly}" opacity="0.9"/>'
        )
        cat_face(
            d, hx, hy + 2 * s, s * 0.9, self.mood if eyes_open else "happy", eyes_open, look=-8 * s
        )

    # sitting, front view; feet at y=0
    def sit(self, d, mood=None, eyes_open=True):
        s = self.s
        mood = mood or self.mood
        fur, sh = self.fur, self.fur_sh
        # tail curling around on the right
        tail = f"M{f(30 * s)},{f(-14 * s)} C{f(76 * s)},{f(-8 * s)} {f(86 * s)},{f(-40 * s)} {f(70 * s)},{f(-70 * s)}"
        stroke_line(d, tail, 18 * s + 2 * CAST_SW, INK)
        stroke_line(d, tail, 18 * s, fur)
        if self.stripes:
            stroke_line(
                d,
                tail,
                18 * s,
                self.stripe_col,
                extra=f'stroke-dasharray="{f(8 * s)} {f(12 * s)}" stroke-dashoffset="{f(4 * s)}"',
            )
        body = smooth(
            [
                (-46 * s, -6 * s),
                (-50 * s, -50 * s),
                (-30 * s, -96 * s),
                (30 * s, -96 * s),
                (50 * s, -50 * s),
                (46 * s, -6 * s),
                (0, 0),
            ],
            t=0.45,
        )
        cel_shape(
            d,
            body,
            fur,
            sh,
            6 * s,
            6 * s,
            hi=self.stripe_svg("body_front", (-50 * s, -96 * s, 50 * s, 0)),
        )
        d.add(
            f'<path d="{smooth([(-20 * s, -90 * s), (20 * s, -90 * s), (24 * s, -40 * s), (0, -20 * s), (-24 * s, -40 * s)], t=0.45)}" '
            f'fill="{self.belly}"/>'
        )
        for k in (-1, 1):
            cel_shape(
                d,
                ell(k * 18 * s, -8 * s, 15 * s, 10 * s),
                fur if self.stripes else self.belly,
                sh,
                2,
                2,
            )
            stroke_line(
                d,
                f"M{f(k * 18 * s - 4 * s)},{f(-4 * s)} v{f(-5 * s)} M{f(k * 18 * s + 4 * s)},{f(-4 * s)} v{f(-5 * s)}",
                2,
                extra='opacity="0.6"',
            )
        hx, hy = 0, -132 * s
        rw, rh = 58 * s, 48 * s
        for k in (-1, 1):
            tri_ear(
                d,
                (k * 40 * s, hy - rh - 26 * s),
                (k * 8 * s, hy - rh + 4 * s),
                (k * 56 * s, hy - rh * 0.3),
                fur,
                sh,
                self.inner,
            )
        if self.fluffy:
            head = smooth(
                [
                    (-rw, hy - 6 * s),
                    (-rw * 0.8, hy - rh * 0.8),
                    (0, hy - rh),
                    (rw * 0.8, hy - rh * 0.8),
                    (rw, hy - 6 * s),
                    (rw + 10 * s, hy + 16 * s),
                    (rw * 0.8, hy + 22 * s),
                    (rw * 0.9, hy + 34 * s),
                    (0, hy + rh),
                    (-rw * 0.9, hy + 34 * s),
                    (-rw * 0.8, hy + 22 * s),
                    (-rw - 10 * s, hy + 16 * s),
                ],
                t=0.4,
            )
        else:
            head = ell(hx, hy, rw, rh)
        cel_shape(
            d, head, fur, sh, 5 * s, 6 * s, hi=self.stripe_svg("head", (-rw, hy - rh, rw, hy + rh))
        )
        d.add(
            f'<ellipse cx="0" cy="{f(hy + 18 * s)}" rx="{f(24 * s)}" ry="{f(14 * s)}" fill="{self.belly}" opacity="0.9"/>'
        )
        cat_face(d, hx, hy + 2 * s, s, mood, eyes_open)


def kitten():
    return Cat(
        0.62,
        "#fbc68e",
        "#efa76a",
        belly="#fff6ea",
        stripes=True,
        stripe_col="#f1a665",
        mood="happy",
    )


def big_cat():
    # the old boss: clearly bigger than the hero (about one and a half times its height)
    return Cat(
        1.6,
        "#c2c6cf",
        "#a2a7b3",
        inner="#f2b9c0",
        belly="#eef0f4",
        stripes=True,
        stripe_col="#8f94a1",
        mood="stern",
        fluffy=True,
    )


# ------------------------------------------------------------------- dog
class Dog:
    fur, sh, cream, inner = "#e8b57c", "#d19a5e", "#fff3df", "#f6c9a8"

    def face(self, d, cx, cy, s, eyes_open, tongue=False, look=0):
        fx = cx + look
        for k in (-1, 1):
            x = fx + k * 17 * s
            if eyes_open:
                d.add(
                    f'<ellipse cx="{f(x)}" cy="{f(cy)}" rx="{f(5.2 * s)}" ry="{f(6.4 * s)}" fill="{INK}"/>'
                )
                d.add(
                    f'<circle cx="{f(x + 1.5 * s)}" cy="{f(cy - 2.4 * s)}" r="{f(2 * s)}" fill="#fff"/>'
                )
            else:
                stroke_line(
                    d,
                    f"M{f(x - 7 * s)},{f(cy - 1)} Q{f(x)},{f(cy + 6 * s)} {f(x + 7 * s)},{f(cy - 1)}",
                    3,
                )
            d.add(
                f'<ellipse cx="{f(x + k * 8 * s)}" cy="{f(cy + 11 * s)}" rx="{f(6 * s)}" ry="{f(3.4 * s)}" fill="{BLUSH}" opacity="0.7"/>'
            )
        d.add(
            f'<ellipse cx="{f(fx)}" cy="{f(cy + 16 * s)}" rx="{f(18 * s)}" ry="{f(12 * s)}" fill="{self.cream}" '
            f'stroke="{INK}" stroke-width="2.6"/>'
        )
        cel_shape(d, ell(fx, cy + 10 * s, 6 * s, 4.4 * s), INK, None, sw=0)
        if tongue:
            cel_shape(
                d,
                f"M{f(fx - 5 * s)},{f(cy + 20 * s)} Q{f(fx)},{f(cy + 36 * s)} {f(fx + 5 * s)},{f(cy + 20 * s)}Z",
                "#f58a96",
                None,
                sw=2.2,
            )
        stroke_line(
            d,
            f"M{f(fx)},{f(cy + 14 * s)} V{f(cy + 18 * s)} M{f(fx - 8 * s)},{f(cy + 18 * s)} Q{f(fx - 4 * s)},{f(cy + 23 * s)} {f(fx)},{f(cy + 18 * s)} "
            f"Q{f(fx + 4 * s)},{f(cy + 23 * s)} {f(fx + 8 * s)},{f(cy + 18 * s)}",
            2.4,
        )

    def head(self, d, hx, hy, s, eyes_open, tongue=False, look=0, ears_back=False):
        for k in (-1, 1):
            if ears_back:
                tri_ear(
                    d,
                    (hx + k * 46 * s + 14 * s, hy - 40 * s),
                    (hx + k * 14 * s, hy - 34 * s),
                    (hx + k * 40 * s, hy - 12 * s),
                    self.fur,
                    self.sh,
                    self.inner,
                )
            else:
                tri_ear(
                    d,
                    (hx + k * 34 * s, hy - 62 * s),
                    (hx + k * 10 * s, hy - 34 * s),
                    (hx + k * 44 * s, hy - 18 * s),
                    self.fur,
                    self.sh,
                    self.inner,
                )
        head = smooth(
            [
                (hx - 46 * s, hy - 4 * s),
                (hx - 34 * s, hy - 34 * s),
                (hx, hy - 42 * s),
                (hx + 34 * s, hy - 34 * s),
                (hx + 46 * s, hy - 4 * s),
                (hx + 40 * s, hy + 24 * s),
                (hx, hy + 36 * s),
                (hx - 40 * s, hy + 24 * s),
            ],
            t=0.45,
        )
        cheeks = (
            f'<path d="{smooth([(hx - 46 * s, hy + 2 * s), (hx - 24 * s, hy + 4 * s), (hx, hy + 10 * s), (hx + 24 * s, hy + 4 * s), (hx + 46 * s, hy + 2 * s), (hx + 30 * s, hy + 40 * s), (hx - 30 * s, hy + 40 * s)], t=0.4)}" fill="{self.cream}"/>'
            f'<ellipse cx="{f(hx - 17 * s + look)}" cy="{f(hy - 14 * s)}" rx="{f(5 * s)}" ry="{f(3 * s)}" fill="{self.cream}"/>'
            f'<ellipse cx="{f(hx + 17 * s + look)}" cy="{f(hy - 14 * s)}" rx="{f(5 * s)}" ry="{f(3 * s)}" fill="{self.cream}"/>'
        )
        cel_shape(d, head, self.fur, self.sh, 4 * s, 5 * s, hi=cheeks)
        self.face(d, hx, hy, s, eyes_open, tongue, look)

    def collar(self, d, x1, y1, x2, y2, s):
        stroke_line(
            d,
            f"M{f(x1)},{f(y1)} Q{f((x1 + x2) / 2)},{f(max(y1, y2) + 8 * s)} {f(x2)},{f(y2)}",
            9 * s + 2 * CAST_SW,
            INK,
        )
        stroke_line(
            d,
            f"M{f(x1)},{f(y1)} Q{f((x1 + x2) / 2)},{f(max(y1, y2) + 8 * s)} {f(x2)},{f(y2)}",
            9 * s,
            "#f27c7c",
        )

    def tail(self, d, x, y, s):
        t = f"M{f(x)},{f(y)} C{f(x + 30 * s)},{f(y - 6 * s)} {f(x + 34 * s)},{f(y - 40 * s)} {f(x + 10 * s)},{f(y - 40 * s)} C{f(x - 4 * s)},{f(y - 40 * s)} {f(x - 2 * s)},{f(y - 26 * s)} {f(x + 10 * s)},{f(y - 24 * s)}"
        stroke_line(d, t, 16 * s + 2 * CAST_SW, INK)
        stroke_line(d, t, 16 * s, self.fur)

    def walk(self, d, frame, run=False):
        s = 0.92
        by = -60 * s
        self.tail(d, 58 * s, by - 14 * s, s)
        if run:
            # frame 1 stretched, frame 2 gathered
            if frame == 1:
                far = [(-34, -66, -16), (46, 84, -18)]
                near = [(-44, -80, -22), (56, 96, -12)]
            else:
                far = [(-30, -12, -6), (44, 20, -6)]
                near = [(-40, -22, -6), (54, 30, -6)]
        else:
            a = 1 if frame == 1 else -1
            far = [(-30, -30 + a * 10, -6), (44, 44 - a * 10, -6)]
            near = [(-40, -40 - a * 10, -6), (54, 54 + a * 10, -6)]
        for x, fx, fy in far:
            cel_shape(d, limb(x * s, by + 10 * s, fx * s, fy * s, 20 * s, 17 * s), self.sh, None)
            cel_shape(d, ell(fx * s - 4 * s, fy * s, 11 * s, 7 * s), self.sh, None)
        lift = -10 * s if (run and frame == 2) else 0
        body = ell(8 * s, by + lift, 66 * s, 32 * s)
        belly = f'<ellipse cx="{f(4 * s)}" cy="{f(by + lift + 30 * s)}" rx="{f(50 * s)}" ry="{f(16 * s)}" fill="{self.cream}"/>'
        cel_shape(d, body, self.fur, self.sh, 4 * s, 6 * s, hi=belly)
        for x, fx, fy in near:
            cel_shape(
                d,
                limb(x * s, by + lift + 8 * s, fx * s, fy * s, 21 * s, 18 * s),
                self.fur,
                self.sh,
                4 * s,
                0,
            )
            cel_shape(d, ell(fx * s - 4 * s, fy * s, 12 * s, 7.5 * s), self.cream, "#efdcbf", 2, 2)
        self.collar(d, -70 * s, by - 14 * s + lift, -34 * s, by - 30 * s + lift, s)
        self.head(
            d, -62 * s, by - 40 * s + lift, 0.92 * s, True, tongue=run, look=-8 * s, ears_back=run
        )

    def sit(self, d, eyes_open):
        s = 0.95
        self.tail(d, 34 * s, -18 * s, s)
        body = smooth(
            [
                (-44 * s, -6 * s),
                (-46 * s, -50 * s),
                (-28 * s, -90 * s),
                (28 * s, -90 * s),
                (46 * s, -50 * s),
                (44 * s, -6 * s),
                (0, 0),
            ],
            t=0.45,
        )
        chest = f'<path d="{smooth([(-22 * s, -90 * s), (22 * s, -90 * s), (26 * s, -40 * s), (0, -14 * s), (-26 * s, -40 * s)], t=0.45)}" fill="{self.cream}"/>'
        cel_shape(d, body, self.fur, self.sh, 6 * s, 6 * s, hi=chest)
        for k in (-1, 1):
            cel_shape(
                d,
                limb(k * 20 * s, -70 * s, k * 18 * s, -10 * s, 20 * s, 18 * s),
                self.fur,
                self.sh,
                3,
                0,
            )
            cel_shape(d, ell(k * 18 * s, -8 * s, 14 * s, 9 * s), self.cream, "#efdcbf", 2, 2)
        self.collar(d, -30 * s, -90 * s, 30 * s, -90 * s, s)
        circle(d, 0, -80 * s, 7 * s, "#ffd66b", "#f0b53c", sw=2.6)
        self.head(d, 0, -128 * s, 1.0 * s, eyes_open, tongue=False)


# ------------------------------------------------------------------- the story's own cat (for the big pictures)
def hero_cat(d, cx, cy, s=1.0, mood="happy", eyes_open=True, bell=True):
    """The round cream cat sitting, front view; (cx, cy) = where its bottom touches the ground."""
    fur, sh, belly, inner = "#fff0d2", "#f2d9ad", "#fffaf0", "#ffc6c6"
    d.add(f'<g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">')
    tail = "M40,-20 C92,-14 104,-56 86,-92"
    stroke_line(d, tail, 22 + 2 * CAST_SW, INK)
    stroke_line(d, tail, 22, fur)
    body = smooth(
        [(-60, -8), (-70, -60), (-50, -112), (50, -112), (70, -60), (60, -8), (0, 2)], t=0.45
    )
    cel_shape(d, body, fur, sh, 7, 7)
    d.add(
        f'<path d="{smooth([(-26, -104), (26, -104), (32, -50), (0, -26), (-32, -50)], t=0.45)}" fill="{belly}"/>'
    )
    for k in (-1, 1):
        cel_shape(d, ell(k * 22, -9, 18, 11), belly, sh, 2, 2)
        stroke_line(d, f"M{k * 22 - 5},-4 v-6 M{k * 22 + 5},-4 v-6", 2, extra='opacity="0.6"')
    hy = -158
    for k in (-1, 1):
        tri_ear(d, (k * 50, hy - 86), (k * 10, hy - 52), (k * 70, hy - 24), fur, sh, inner)
    head = smooth(
        [
            (-74, hy),
            (-62, hy - 46),
            (0, hy - 62),
            (62, hy - 46),
            (74, hy),
            (62, hy + 40),
            (0, hy + 56),
            (-62, hy + 40),
        ],
        t=0.45,
    )
    cel_shape(d, head, fur, sh, 6, 7)
    # the three ginger forehead stripes the hero has in every other picture
    stroke_line(
        d,
        f"M-19,{hy - 58} L-14,{hy - 40} M0,{hy - 62} L0,{hy - 44} M19,{hy - 58} L14,{hy - 40}",
        6.5,
        "#d9a86c",
    )
    d.add(f'<ellipse cx="0" cy="{hy + 24}" rx="30" ry="17" fill="{belly}" opacity="0.9"/>')
    cat_face(d, 0, hy + 4, 1.3, mood, eyes_open)
    if bell:
        stroke_line(d, f"M-40,{hy + 52} Q0,{hy + 68} 40,{hy + 52}", 10 + 2 * CAST_SW, INK)
        stroke_line(d, f"M-40,{hy + 52} Q0,{hy + 68} 40,{hy + 52}", 10, "#f27c7c")
        circle(d, 0, hy + 70, 10, "#ffd66b", "#f0b53c", sw=3)
        stroke_line(d, f"M-9,{hy + 69} H9", 2)
    d.add("</g>")
