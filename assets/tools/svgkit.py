"""Small helpers for writing the game's SVG picture sources in one house style:
soft brown outlines, pastel fills with a lighter highlight, rounded panels and
Japanese captions in Noto Sans CJK JP with a soft outline."""
import html
import os
import re

INK = "#5a4632"          # outline colour shared by all pictures
TEXT_BROWN = "#7a5a3a"
FONT = "Noto Sans CJK JP"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURES = os.path.join(ROOT, "pictures")
TWEMOJI = os.path.join(ROOT, "node_modules", "@twemoji", "svg")

_written = []
_uid = 0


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
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.w, self.h, self.w, self.h)]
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
        out.add('<g transform="translate(%g,%g)">%s</g>' % ((w - self.w) / 2, (h - self.h) / 2,
                                                          "".join(self.body)))
        return out

    def save(self, folder, name):
        d = os.path.join(PICTURES, folder)
        os.makedirs(d, exist_ok=True)
        path = os.path.join(d, name + ".svg")
        data = self.svg()
        old = open(path).read() if os.path.exists(path) else None
        if old != data:  # keep the mtime of unchanged sources (incremental build)
            with open(path, "w") as f:
                f.write(data)
        _written.append((folder, name))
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
    doc.define('<path id="%s" d="%s"/><clipPath id="%s"><use href="#%s"/></clipPath>' % (pid, d, cid, pid))
    s = ['<g %s>' % extra if extra else "<g>", '<use href="#%s" fill="%s"/>' % (pid, fill)]
    if hi:
        s.append('<g clip-path="url(#%s)"><use href="#%s" fill="%s" transform="translate(%g,%g)"/></g>'
                 % (cid, pid, hi, off[0], off[1]))
    if sw:
        s.append('<use href="#%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round" '
                 'stroke-linecap="round"/>' % (pid, stroke, sw))
    s.append("</g>")
    return "".join(s)


def line(d, sw=3, stroke=INK, opacity=None, fill="none"):
    return '<path d="%s" %s/>' % (d, attrs(fill=fill, stroke=stroke, stroke_width=sw, stroke_linecap="round",
                                            stroke_linejoin="round", opacity=opacity))


def ellipse_d(cx, cy, rx, ry):
    return "M%g,%g A%g,%g 0 1,0 %g,%g A%g,%g 0 1,0 %g,%g Z" % (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%g,%g H%g A%g,%g 0 0,1 %g,%g V%g A%g,%g 0 0,1 %g,%g H%g A%g,%g 0 0,1 %g,%g V%g A%g,%g 0 0,1 %g,%g Z"
            % (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h, x + r, r, r, x, y + h - r,
               y + r, r, r, x + r, y))


def ellipse(doc, cx, cy, rx, ry, fill, hi=None, sw=3.5, off=None):
    if off is None:
        off = (-rx * 0.18, -ry * 0.2)
    return shape(doc, ellipse_d(cx, cy, rx, ry), fill, hi, sw, off)


def text(x, y, s, size, fill="#ffffff", stroke=INK, sw=None, anchor="middle", weight="bold", extra="",
         spacing=None):
    """A caption. With a stroke the outline is painted under the fill (soft outline)."""
    if sw is None:
        sw = max(2, size * 0.16) if stroke else 0
    st = ""
    if stroke and sw:
        st = ' stroke="%s" stroke-width="%g" stroke-linejoin="round" paint-order="stroke"' % (stroke, sw)
    sp = ' letter-spacing="%g"' % spacing if spacing is not None else ""
    return ('<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" text-anchor="%s" fill="%s"%s%s %s>'
            '%s</text>' % (x, y, FONT, size, weight, anchor, fill, st, sp, extra, html.escape(s)))


def twemoji(code, x, y, size, extra=""):
    """Inline one Twemoji graphic (CC-BY 4.0) at (x, y) (top-left), size x size."""
    path = os.path.join(TWEMOJI, code + ".svg")
    with open(path) as f:
        src = f.read()
    inner = re.sub(r"^.*?<svg[^>]*>", "", src, flags=re.S)
    inner = re.sub(r"</svg>\s*$", "", inner, flags=re.S)
    return ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 36 36" %s>%s</svg>'
            % (x, y, size, size, extra, inner))


def emoji_outlined(doc, code, cx, cy, size, sw=5):
    """A Twemoji graphic with a soft brown and white outline, so it sits in the house style."""
    fid = doc.uid("f")
    doc.define('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">'
               '<feMorphology in="SourceAlpha" operator="dilate" radius="%g" result="a"/>'
               '<feFlood flood-color="%s"/><feComposite in2="a" operator="in" result="o"/>'
               '<feMorphology in="SourceAlpha" operator="dilate" radius="%g" result="b"/>'
               '<feFlood flood-color="#ffffff"/><feComposite in2="b" operator="in" result="w"/>'
               '<feMerge><feMergeNode in="o"/><feMergeNode in="w"/><feMergeNode in="SourceGraphic"/></feMerge>'
               '</filter>' % (fid, sw * 0.9, INK, sw * 0.45))
    return '<g filter="url(#%s)">%s</g>' % (fid, twemoji(code, cx - size / 2, cy - size / 2, size))


def shadow(cx, cy, rx, ry, opacity=0.14):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#3a2a1a" opacity="%g"/>' % (cx, cy, rx, ry, opacity)


def lin_grad(doc, stops, x1=0, y1=0, x2=0, y2=1):
    gid = doc.uid("g")
    st = "".join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, ' stop-opacity="%g"' % a if a is not None else "")
                 for (o, c, *rest) in stops for a in [rest[0] if rest else None])
    doc.define('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>' % (gid, x1, y1, x2, y2, st))
    return "url(#%s)" % gid


def rad_grad(doc, stops, cx=0.5, cy=0.5, r=0.5):
    gid = doc.uid("g")
    st = "".join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, ' stop-opacity="%g"' % a if a is not None else "")
                 for (o, c, *rest) in stops for a in [rest[0] if rest else None])
    doc.define('<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (gid, cx, cy, r, st))
    return "url(#%s)" % gid


# --- panels and buttons -----------------------------------------------------

def panel(doc, x, y, w, h, r=28, fill="#fff8ec", border=INK, stitch="#e8c9a0", sw=5, shade=True):
    """A rounded card: outline, a soft drop shade and a stitched inner line."""
    s = []
    if shade:
        s.append('<path d="%s" fill="#3a2a1a" opacity="0.18" transform="translate(0,6)"/>' % rrect_d(x, y, w, h, r))
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
             % (rrect_d(x, y, w, h, r), fill, border, sw))
    if stitch:
        s.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="10 8" '
                 'stroke-linecap="round"/>' % (rrect_d(x + 12, y + 12, w - 24, h - 24, max(4, r - 10)), stitch))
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
    s = ['<path d="%s" fill="%s" transform="translate(0,5)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
         % (rrect_d(x, y, w, h - 3, r), dark, INK, sw)]
    s.append(shape(doc, rrect_d(x, y, w, h - 5, r), base, hi, sw, off=(0, -h * 0.28)))
    s.append('<path d="%s" fill="#ffffff" opacity="0.35"/>' % rrect_d(x + r * 0.6, y + 5, w - r * 1.2, h * 0.16, h * 0.08))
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
    doc.add(text(cx, cy, label, size, "#ffffff", INK, sw=size * 0.2))
    return doc


def paw(cx, cy, s=1.0, fill="#f59cb0", stroke=INK, sw=3, rot=0):
    """A paw print."""
    pads = [(-13, -12, 6, 7.5), (-4.5, -19, 6, 7.5), (4.5, -19, 6, 7.5), (13, -12, 6, 7.5)]
    parts = ['<g transform="translate(%g,%g) rotate(%g) scale(%g)">' % (cx, cy, rot, s)]
    parts.append('<path d="M-14,6 C-14,-6 14,-6 14,6 C14,14 6,15 0,13 C-6,15 -14,14 -14,6 Z" fill="%s" stroke="%s" '
                 'stroke-width="%g" stroke-linejoin="round"/>' % (fill, stroke, sw / s if s else sw))
    for (x, y, rx, ry) in pads:
        parts.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="%g"/>'
                     % (x, y, rx, ry, fill, stroke, sw / s if s else sw))
    parts.append("</g>")
    return "".join(parts)


def star_d(cx, cy, r1, r2, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append("%g,%g" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def sparkle(cx, cy, r, fill="#fff6b0", stroke=INK, sw=2.5):
    d = ("M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z"
         % (cx, cy - r, cx + r * 0.15, cy - r * 0.15, cx + r, cy, cx + r * 0.15, cy + r * 0.15, cx, cy + r,
            cx - r * 0.15, cy + r * 0.15, cx - r, cy, cx - r * 0.15, cy - r * 0.15, cx, cy - r))
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (d, fill, stroke, sw)
