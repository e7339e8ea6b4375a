"""Small helpers for writing the story cast as hand-tuned SVG."""
import math

OUT = '#5a4632'   # outline colour
SW = 3.5          # outline width


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, p='s'):
        self.n += 1
        return f'{p}{self.n}'

    def add(self, s):
        self.body.append(s)

    def svg(self):
        d = ''.join(self.defs)
        b = '\n'.join(self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n<defs>{d}</defs>\n{b}\n</svg>\n')


def f(v):
    s = f'{v:.1f}'
    return s[:-2] if s.endswith('.0') else s


def smooth(pts, closed=True, t=0.5):
    """Catmull-Rom through points -> cubic bezier path."""
    n = len(pts)
    if n < 2:
        return ''
    out = [f'M{f(pts[0][0])},{f(pts[0][1])}']
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[n - 1]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        out.append(f'C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}')
    if closed:
        out.append('Z')
    return ''.join(out)


def poly(pts, closed=True):
    s = 'M' + ' L'.join(f'{f(x)},{f(y)}' for x, y in pts)
    return s + ('Z' if closed else '')


def ell(cx, cy, rx, ry):
    return (f'M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1,0 {f(cx + rx)},{f(cy)} '
            f'A{f(rx)},{f(ry)} 0 1,0 {f(cx - rx)},{f(cy)}Z')


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f'M{f(x + r)},{f(y)} H{f(x + w - r)} A{f(r)},{f(r)} 0 0,1 {f(x + w)},{f(y + r)} '
            f'V{f(y + h - r)} A{f(r)},{f(r)} 0 0,1 {f(x + w - r)},{f(y + h)} H{f(x + r)} '
            f'A{f(r)},{f(r)} 0 0,1 {f(x)},{f(y + h - r)} V{f(y + r)} A{f(r)},{f(r)} 0 0,1 {f(x + r)},{f(y)}Z')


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
    return (f'M{f(p1[0])},{f(p1[1])} L{f(p2[0])},{f(p2[1])} '
            f'A{f(b)},{f(b)} 0 0,0 {f(p3[0])},{f(p3[1])} L{f(p4[0])},{f(p4[1])} '
            f'A{f(a)},{f(a)} 0 0,0 {f(p1[0])},{f(p1[1])}Z')


def shape(doc, d, fill, shade=None, sdx=6, sdy=6, sw=SW, stroke=OUT, extra='', hi=None):
    """Filled shape with simple cel shading (shade crescent to lower right) and outline."""
    if shade is None:
        s = f'<path d="{d}" fill="{fill}"'
        if sw:
            s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
        doc.add(s + f' {extra}/>')
        return
    pid = doc.uid('p')
    cid = doc.uid('c')
    doc.defs.append(f'<path id="{pid}" d="{d}"/><clipPath id="{cid}"><path d="{d}"/></clipPath>')
    g = [f'<g {extra}>', f'<use href="#{pid}" fill="{shade}"/>',
         f'<g clip-path="url(#{cid})"><use href="#{pid}" fill="{fill}" transform="translate({-sdx},{-sdy})"/></g>']
    if hi:
        g.append(f'<g clip-path="url(#{cid})">{hi}</g>')
    if sw:
        g.append(f'<use href="#{pid}" fill="none" stroke="{stroke}" stroke-width="{sw}" '
                 f'stroke-linejoin="round" stroke-linecap="round"/>')
    g.append('</g>')
    doc.add(''.join(g))


def line(doc, d, w=SW, color=OUT, extra=''):
    doc.add(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def dot(doc, x, y, r, color=OUT, extra=''):
    doc.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{color}" {extra}/>')


def group(doc, transform):
    doc.add(f'<g transform="{transform}">')


def end(doc):
    doc.add('</g>')


def oline(doc, d, w, fill, sw=SW):
    """A thick stroke drawn with an outline (for marks such as ? ! Z)."""
    line(doc, d, w + 2 * sw, OUT)
    line(doc, d, w, fill)


def circle(doc, x, y, r, fill, shade=None, sw=SW, sdx=None):
    if sdx is None:
        sdx = r * 0.18
    shape(doc, ell(x, y, r, r), fill, shade, sdx, sdx, sw=sw)


def shine(doc, x, y, rx, ry, op=0.8, rot=-30):
    doc.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="#ffffff" '
            f'opacity="{op}" transform="rotate({rot} {f(x)} {f(y)})"/>')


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
    s = f'M{f(outer[0][0])},{f(outer[0][1])}'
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
        s += f' Q{f(c[0])},{f(c[1])} {f(q[0])},{f(q[1])}'
    return s + 'Z'
