"""Small helpers for writing the game's SVG picture sources in one house style:
soft brown outlines, pastel fills with a lighter highlight, rounded panels and
captions with a soft outline: Japanese in Noto Sans CJK JP, English in Quicksand (rounded, the
CJK face behind it for the few signs it lacks). The language is chosen with set_language(); an
English picture is written only when its Japanese twin carries words, under pictures/en/."""
import html
import math
import os
import re

INK = "#5a4632"  # outline colour shared by all pictures
TEXT_BROWN = "#7a5a3a"
FONTS = {"ja": "Noto Sans CJK JP", "en": "Quicksand, Noto Sans CJK JP"}
# kana, kanji and Japanese punctuation: a picture holding any of them carries words
JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff]")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURES = os.path.join(ROOT, "pictures")
TWEMOJI = os.path.join(ROOT, "node_modules", "@twemoji", "svg")

_written = []
_with_words = set()
_uid = 0
_lang = "ja"


def set_language(lang):
    global _lang
    _lang = lang


def language():
    return _lang


def with_words():
    """(folder, name) of every Japanese picture that carries words: each has an English twin."""
    return sorted(_with_words)


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, p="i"):
        # unique across documents, so one picture's body can be drawn into another
        global _uid
        _uid += 1
        return "%s%d" % (p, _uid)

    def add(self, s):
        self.body.append(s)
        return self

    def define(self, s):
        self.defs.append(s)

    def svg(self):
        out = [
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            % (self.w, self.h, self.w, self.h)
        ]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out += self.body
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def on_veil(self, w=640, h=1136, opacity=0.55):
        """This picture centred on a full-screen dimming veil: the dialogs draw their tap-catching
        backdrop above their picture, so the dimming has to be part of the picture itself."""
        out = Doc(w, h)
        out.defs = list(self.defs)
        out.add('<rect width="%d" height="%d" fill="#2a1c10" opacity="%g"/>' % (w, h, opacity))
        out.add(
            '<g transform="translate(%g,%g)">%s</g>'
            % ((w - self.w) / 2, (h - self.h) / 2, "".join(self.body))
        )
        return out

    def save(self, folder, name):
        data = self.svg()
        if _lang == "ja":
            d = os.path.join(PICTURES, folder)
            _written.append((folder, name))
            if JAPANESE.search(data):
                _with_words.add((folder, name))
        elif (folder, name) in _with_words:
            d = os.path.join(PICTURES, _lang, folder)
        else:
            return None  # a picture without words serves both languages
        os.makedirs(d, exist_ok=True)
        path = os.path.join(d, name + ".svg")
        old = open(path).read() if os.path.exists(path) else None
        if old != data:  # keep the mtime of unchanged sources (incremental build)
            with open(path, "w") as f:
                f.write(data)
        return path


def written():
    return list(_written)


# --- primitives -------------------------------------------------------------


def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        parts.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), v))
    return " ".join(parts)


def shape(doc, d, fill, hi=None, sw=3.5, off=(-3, -3), stroke=INK, extra=""):
    """A filled path with a soft highlight (the fill shifted up-left inside the
    shape's own outline) and a round-joined outline."""
    pid, cid = doc.uid("p"), doc.uid("c")
    doc.define(
        '<path id="%s" d="%s"/><clipPath id="%s"><use href="#%s"/></clipPath>' % (pid, d, cid, pid)
    )
    s = ["<g %s>" % extra if extra else "<g>", '<use href="#%s" fill="%s"/>' % (pid, fill)]
    if hi:
        s.append(
            '<g clip-path="url(#%s)"><use href="#%s" fill="%s" transform="translate(%g,%g)"/></g>'
            % (cid, pid, hi, off[0], off[1])
        )
    if sw:
        s.append(
            '<use href="#%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
            'stroke-linecap="round"/>' % (pid, stroke, sw)
        )
    s.append("</g>")
    return "".join(s)


def line(d, sw=3, stroke=INK, opacity=None, fill="none"):
    return '<path d="%s" %s/>' % (
        d,
        attrs(
            fill=fill,
            stroke=stroke,
            stroke_width=sw,
            stroke_linecap="round",
            stroke_linejoin="round",
            opacity=opacity,
        ),
    )


def ellipse_d(cx, cy, rx, ry):
    return "M%g,%g A%g,%g 0 1,0 %g,%g A%g,%g 0 1,0 %g,%g Z" % (
        cx - rx,
        cy,
        rx,
        ry,
        cx + rx,
        cy,
        rx,
        ry,
        cx - rx,
        cy,
    )


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (
        "M%g,%g H%g A%g,%g 0 0,1 %g,%g V%g A%g,%g 0 0,1 %g,%g H%g A%g,%g 0 0,1 %g,%g V%g A%g,%g 0 0,1 %g,%g Z"
        % (
            x + r,
            y,
            x + w - r,
            r,
            r,
            x + w,
            y + r,
            y + h - r,
            r,
            r,
            x + w - r,
            y + h,
            x + r,
            r,
            r,
            x,
            y + h - r,
            y + r,
            r,
            r,
            x + r,
            y,
        )
    )


def ellipse(doc, cx, cy, rx, ry, fill, hi=None, sw=3.5, off=None):
    if off is None:
        off = (-rx * 0.18, -ry * 0.2)
    return shape(doc, ellipse_d(cx, cy, rx, ry), fill, hi, sw, off)


def text(
    x,
    y,
    s,
    size,
    fill="#ffffff",
    stroke=INK,
    sw=None,
    anchor="middle",
    weight="bold",
    extra="",
    spacing=None,
    box=None,
):
    """A caption. With a stroke the outline is painted under the fill (soft outline). box is
    the (left, right) span its ink has to stay in (the picture's width when not given); the
    asset build checks every caption against it (tools/check_picture_text.py)."""
    if sw is None:
        sw = max(2, size * 0.16) if stroke else 0
    st = ""
    if stroke and sw:
        st = ' stroke="%s" stroke-width="%g" stroke-linejoin="round" paint-order="stroke"' % (
            stroke,
            sw,
        )
    sp = ' letter-spacing="%g"' % spacing if spacing is not None else ""
    if box is not None:
        sp += ' data-box="%g %g"' % box
    return (
        '<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" text-anchor="%s" fill="%s"%s%s %s>'
        "%s</text>"
        % (x, y, FONTS[_lang], size, weight, anchor, fill, st, sp, extra, html.escape(s))
    )


def twemoji(code, x, y, size, extra=""):
    """Inline one Twemoji graphic (CC-BY 4.0) at (x, y) (top-left), size x size."""
    path = os.path.join(TWEMOJI, code + ".svg")
    with open(path) as f:
        src = f.read()
    inner = re.sub(r"^.*?<svg[^>]*>", "", src, flags=re.S)
    inner = re.sub(r"</svg>\s*$", "", inner, flags=re.S)
    return '<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 36 36" %s>%s</svg>' % (
        x,
        y,
        size,
        size,
        extra,
        inner,
    )


def emoji_outlined(doc, code, cx, cy, size, sw=5):
    """A Twemoji graphic with a soft brown and white outline, so it sits in the house style."""
    fid = doc.uid("f")
    doc.define(
        '<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">'
        '<feMorphology in="SourceAlpha" operator="dilate" radius="%g" result="a"/>'
        '<feFlood flood-color="%s"/><feComposite in2="a" operator="in" result="o"/>'
        '<feMorphology in="SourceAlpha" operator="dilate" radius="%g" result="b"/>'
        '<feFlood flood-color="#ffffff"/><feComposite in2="b" operator="in" result="w"/>'
        '<feMerge><feMergeNode in="o"/><feMergeNode in="w"/><feMergeNode in="SourceGraphic"/></feMerge>'
        "</filter>" % (fid, sw * 0.9, INK, sw * 0.45)
    )
    return '<g filter="url(#%s)">%s</g>' % (fid, twemoji(code, cx - size / 2, cy - size / 2, size))


def shadow(cx, cy, rx, ry, opacity=0.14):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#3a2a1a" opacity="%g"/>' % (
        cx,
        cy,
        rx,
        ry,
        opacity,
    )


def lin_grad(doc, stops, x1=0, y1=0, x2=0, y2=1):
    gid = doc.uid("g")
    st = "".join(
        '<stop offset="%g" stop-color="%s"%s/>'
        % (o, c, ' stop-opacity="%g"' % a if a is not None else "")
        for (o, c, *rest) in stops
        for a in [rest[0] if rest else None]
    )
    doc.define(
        '<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>'
        % (gid, x1, y1, x2, y2, st)
    )
    return "url(#%s)" % gid


def rad_grad(doc, stops, cx=0.5, cy=0.5, r=0.5):
    gid = doc.uid("g")
    st = "".join(
        '<stop offset="%g" stop-color="%s"%s/>'
        % (o, c, ' stop-opacity="%g"' % a if a is not None else "")
        for (o, c, *rest) in stops
        for a in [rest[0] if rest else None]
    )
    doc.define(
        '<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (gid, cx, cy, r, st)
    )
    return "url(#%s)" % gid


# --- panels and buttons -----------------------------------------------------


def panel(doc, x, y, w, h, r=28, fill="#fff8ec", border=INK, stitch="#e8c9a0", sw=5, shade=True):
    """A rounded card: outline, a soft drop shade and a stitched inner line."""
    s = []
    if shade:
        s.append(
            '<path d="%s" fill="#3a2a1a" opacity="0.18" transform="translate(0,6)"/>'
            % rrect_d(x, y, w, h, r)
        )
    s.append(
        '<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
        % (rrect_d(x, y, w, h, r), fill, border, sw)
    )
    if stitch:
        s.append(
            '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="10 8" '
            'stroke-linecap="round"/>'
            % (rrect_d(x + 12, y + 12, w - 24, h - 24, max(4, r - 10)), stitch)
        )
    return "".join(s)


PALETTE = {
    "orange": ("#f6a45b", "#ffc487", "#d9823c"),
    "pink": ("#f59cb0", "#ffc2cf", "#d9758c"),
    "green": ("#8fcf7a", "#b4e6a2", "#6aa95a"),
    "blue": ("#7fc1e8", "#a9dcf6", "#5a9cc6"),
    "yellow": ("#f7cf5a", "#ffe48e", "#d8ac33"),
    "purple": ("#b49be0", "#d3c2f2", "#8f76c0"),
    "grey": ("#c9bfb3", "#e2dbd2", "#a69b8e"),
    "cream": ("#fff1d6", "#fffaf0", "#e8cfa6"),
    "red": ("#f07f72", "#ffa99e", "#cf5d52"),
}


def pill(doc, x, y, w, h, colour="orange", r=None, sw=4):
    base, hi, dark = PALETTE[colour]
    if r is None:
        r = h / 2
    s = [
        '<path d="%s" fill="%s" transform="translate(0,5)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
        % (rrect_d(x, y, w, h - 3, r), dark, INK, sw)
    ]
    s.append(shape(doc, rrect_d(x, y, w, h - 5, r), base, hi, sw, off=(0, -h * 0.28)))
    s.append(
        '<path d="%s" fill="#ffffff" opacity="0.35"/>'
        % rrect_d(x + r * 0.6, y + 5, w - r * 1.2, h * 0.16, h * 0.08)
    )
    return "".join(s)


def button(doc, w, h, label, colour="orange", size=None, icon=None, pad=6, label_dx=0):
    """A whole picture: a pill button with a caption (and an optional Twemoji icon)."""
    if size is None:
        size = h * 0.42
    doc.add(pill(doc, pad, pad, w - 2 * pad, h - 2 * pad - 4, colour))
    cx = w / 2 + label_dx
    cy = (h - 4) / 2 + size * 0.36
    if icon:
        isz = h * 0.52
        doc.add(emoji_outlined(doc, icon, pad + h * 0.42, (h - 4) / 2, isz, sw=2.5))
        cx += h * 0.22
        left = pad + h * 0.42 + isz / 2
    else:
        left = pad + h * 0.18
    box = (left, w - pad - h * 0.18)
    doc.add(text(cx, cy, label, size, "#ffffff", INK, sw=size * 0.2, box=box))
    return doc


def paw(cx, cy, s=1.0, fill="#f59cb0", stroke=INK, sw=3, rot=0):
    """A paw print."""
    pads = [(-13, -12, 6, 7.5), (-4.5, -19, 6, 7.5), (4.5, -19, 6, 7.5), (13, -12, 6, 7.5)]
    parts = ['<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (cx, cy, rot, s)]
    parts.append(
        '<path d="M-14,6 C-14,-6 14,-6 14,6 C14,14 6,15 0,13 C-6,15 -14,14 -14,6 Z" fill="%s" stroke="%s" '
        'stroke-width="%g" stroke-linejoin="round"/>' % (fill, stroke, sw / s if s else sw)
    )
    for x, y, rx, ry in pads:
        parts.append(
            '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="%g"/>'
            % (x, y, rx, ry, fill, stroke, sw / s if s else sw)
        )
    parts.append("</g>")
    return "".join(parts)


def star_d(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append("%g,%g" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def sparkle(cx, cy, r, fill="#fff6b0", stroke=INK, sw=2.5):
    d = "M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        cx,
        cy - r,
        cx + r * 0.15,
        cy - r * 0.15,
        cx + r,
        cy,
        cx + r * 0.15,
        cy + r * 0.15,
        cx,
        cy + r,
        cx - r * 0.15,
        cy + r * 0.15,
        cx - r,
        cy,
        cx - r * 0.15,
        cy - r * 0.15,
        cx,
        cy - r,
    )
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
        d,
        fill,
        stroke,
        sw,
    )


# --- the story cast: shapes drawn straight into a Doc -------------------------
# The cast's characters and props are built from smooth outlines with cel shading (a darker
# crescent to the lower right) and slightly thinner strokes than the interface pictures.

CAST_SW = 3.5  # outline width of the story cast


def f(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def smooth(pts, closed=True, t=0.5):
    """Catmull-Rom through points -> cubic bezier path."""
    n = len(pts)
    if n < 2:
        return ""
    out = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[n - 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        out.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    if closed:
        out.append("Z")
    return "".join(out)


def poly(pts, closed=True):
    s = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    return s + ("Z" if closed else "")


def ell(cx, cy, rx, ry):
    return (
        f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1,0 {f(cx + rx)},{f(cy)} "
        f"A{f(rx)},{f(ry)} 0 1,0 {f(cx - rx)},{f(cy)}Z"
    )


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (
        f"M{f(x + r)},{f(y)} H{f(x + w - r)} A{f(r)},{f(r)} 0 0,1 {f(x + w)},{f(y + r)} "
        f"V{f(y + h - r)} A{f(r)},{f(r)} 0 0,1 {f(x + w - r)},{f(y + h)} H{f(x + r)} "
        f"A{f(r)},{f(r)} 0 0,1 {f(x)},{f(y + h - r)} V{f(y + r)} A{f(r)},{f(r)} 0 0,1 {f(x + r)},{f(y)}Z"
    )


def limb(x1, y1, x2, y2, w1, w2=None):
    """A rounded tapered limb (capsule) from (x1,y1) to (x2,y2)."""
    if w2 is None:
        w2 = w1
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    a, b = w1 / 2, w2 / 2
    p1 = (x1 + nx * a, y1 + ny * a)
    p2 = (x2 + nx * b, y2 + ny * b)
    p3 = (x2 - nx * b, y2 - ny * b)
    p4 = (x1 - nx * a, y1 - ny * a)
    return (
        f"M{f(p1[0])},{f(p1[1])} L{f(p2[0])},{f(p2[1])} "
        f"A{f(b)},{f(b)} 0 0,0 {f(p3[0])},{f(p3[1])} L{f(p4[0])},{f(p4[1])} "
        f"A{f(a)},{f(a)} 0 0,0 {f(p1[0])},{f(p1[1])}Z"
    )


def cel_shape(doc, d, fill, shade=None, sdx=6, sdy=6, sw=CAST_SW, stroke=INK, extra="", hi=None):
    """Filled shape with simple cel shading (shade crescent to lower right) and outline."""
    if shade is None:
        s = f'<path d="{d}" fill="{fill}"'
        if sw:
            s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
        doc.add(s + f" {extra}/>")
        return
    pid = doc.uid("p")
    cid = doc.uid("c")
    doc.defs.append(f'<path id="{pid}" d="{d}"/><clipPath id="{cid}"><path d="{d}"/></clipPath>')
    g = [
        f"<g {extra}>",
        f'<use href="#{pid}" fill="{shade}"/>',
        f'<g clip-path="url(#{cid})"><use href="#{pid}" fill="{fill}" transform="translate({-sdx},{-sdy})"/></g>',
    ]
    if hi:
        g.append(f'<g clip-path="url(#{cid})">{hi}</g>')
    if sw:
        g.append(
            f'<use href="#{pid}" fill="none" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>'
        )
    g.append("</g>")
    doc.add("".join(g))


def stroke_line(doc, d, w=CAST_SW, color=INK, extra=""):
    doc.add(
        f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" '
        f'stroke-linecap="round" stroke-linejoin="round" {extra}/>'
    )


def dot(doc, x, y, r, color=INK, extra=""):
    doc.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{color}" {extra}/>')


def group(doc, transform):
    doc.add(f'<g transform="{transform}">')


def end(doc):
    doc.add("</g>")


def oline(doc, d, w, fill, sw=CAST_SW):
    """A thick stroke drawn with an outline (for marks such as ? ! Z)."""
    stroke_line(doc, d, w + 2 * sw, INK)
    stroke_line(doc, d, w, fill)


def circle(doc, x, y, r, fill, shade=None, sw=CAST_SW, sdx=None):
    if sdx is None:
        sdx = r * 0.18
    cel_shape(doc, ell(x, y, r, r), fill, shade, sdx, sdx, sw=sw)


def shine(doc, x, y, rx, ry, op=0.8, rot=-30):
    doc.add(
        f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="#ffffff" '
        f'opacity="{op}" transform="rotate({rot} {f(x)} {f(y)})"/>'
    )


def cloud_d(cx, cy, w, h, bumps=7):
    """Scalloped cloud outline centred at cx,cy."""
    pts = []
    n = bumps * 2
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1.0 if i % 2 == 0 else 0.86
        pts.append((cx + math.cos(a) * w / 2 * r, cy + math.sin(a) * h / 2 * r))
    # build arcs between the outer points for a puffy edge
    outer = pts[::2]
    s = f"M{f(outer[0][0])},{f(outer[0][1])}"
    m = len(outer)
    for i in range(m):
        p = outer[i]
        q = outer[(i + 1) % m]
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        # push control outward
        ox, oy = mx - cx, my - cy
        L = math.hypot(ox, oy) or 1
        k = 0.28 * math.hypot(q[0] - p[0], q[1] - p[1])
        c = (mx + ox / L * k, my + oy / L * k)
        s += f" Q{f(c[0])},{f(c[1])} {f(q[0])},{f(q[1])}"
    return s + "Z"
