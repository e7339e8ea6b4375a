"""The six field backgrounds and the rain frames (640 x 1136, SVG y down).

Layout shared by all scenes (design y up = 1136 - SVG y):
- SVG y 0..150: behind the status bar: kept light and simple;
- SVG y 150..400: the far view (sky, wall, houses), the horizon at about y 390;
- SVG y 400..840: the field where the cat walks and food appears: open ground;
- SVG y 840..1136: the lower 300 points, under the buttons and the story's text box: calm.
"""
import math
import random

from svgkit import INK, Doc, ellipse_d, lin_grad, line, rad_grad, rrect_d, shape

W, H = 640, 1136
HORIZON = 400


def cloud(x, y, s=1.0, fill="#ffffff", opacity=1.0):
    d = (
        "M%g,%g c-30,0 -34,-34 -6,-38 c4,-26 44,-30 54,-8 c16,-18 52,-8 48,16 c22,4 20,30 -4,30 Z"
        % (x, y)
    )
    return (
        '<path d="%s" fill="%s" opacity="%g" stroke="#e6eef5" stroke-width="3" transform="translate(%g,%g) '
        'scale(%g) translate(%g,%g)"/>' % (d, fill, opacity, x, y, s, -x, -y)
    )


def tuft(x, y, s=1.0, col="#6fb35a"):
    return line(
        "M%g,%g q-3,-10 -8,-14 M%g,%g q0,-12 0,-18 M%g,%g q3,-10 8,-14"
        % (x - 4 * s, y, x, y, x + 4 * s, y),
        3 * s,
        col,
    )


def flower(x, y, col, s=1.0):
    parts = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        parts.append(
            '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="1.6"/>'
            % (x + 6 * s * math.cos(a), y + 6 * s * math.sin(a), 4.6 * s, col, INK)
        )
    parts.append(
        '<circle cx="%g" cy="%g" r="%g" fill="#ffd95a" stroke="%s" stroke-width="1.4"/>'
        % (x, y, 3.4 * s, INK)
    )
    return "".join(parts)


def tree(doc, x, y, s=1.0, leaf="#8fcf7a", leaf_hi="#b4e6a2", trunk="#b98a5a"):
    out = [
        shape(
            doc,
            "M%g,%g L%g,%g L%g,%g L%g,%g Z"
            % (x - 10 * s, y, x - 7 * s, y - 70 * s, x + 7 * s, y - 70 * s, x + 10 * s, y),
            trunk,
            "#d4a77a",
            3,
        )
    ]
    blob = (
        "M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z"
        % (
            x - 60 * s,
            y - 80 * s,
            x - 80 * s,
            y - 130 * s,
            x - 30 * s,
            y - 170 * s,
            x,
            y - 160 * s,
            x + 40 * s,
            y - 180 * s,
            x + 84 * s,
            y - 130 * s,
            x + 62 * s,
            y - 86 * s,
            x + 70 * s,
            y - 50 * s,
            x + 20 * s,
            y - 40 * s,
            x,
            y - 54 * s,
            x - 30 * s,
            y - 40 * s,
            x - 76 * s,
            y - 50 * s,
            x - 60 * s,
            y - 80 * s,
        )
    )
    out.append(shape(doc, blob, leaf, leaf_hi, 3.5, (-8 * s, -10 * s)))
    return "".join(out)


def bush(doc, x, y, w, col="#7fc46a", hi="#a6dc8e"):
    n = max(2, int(w / 50))
    d = "M%g,%g " % (x, y)
    step = w / n
    for i in range(n):
        d += "q%g,%g %g,0 " % (step / 2, -step * 0.9, step)
    d += "Z"
    return shape(doc, d, col, hi, 3.5, (-4, -6))


def sky(doc, top, bottom, y1=HORIZON):
    return '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (
        W,
        y1 + 20,
        lin_grad(doc, [(0, top), (1, bottom)]),
    )


def ground(doc, top, bottom, y0=HORIZON):
    return '<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (
        y0,
        W,
        H - y0,
        lin_grad(doc, [(0, top), (1, bottom)]),
    )


def scatter(rng, n, x0, x1, y0, y1, fn):
    return "".join(fn(rng.uniform(x0, x1), rng.uniform(y0, y1)) for _ in range(n))


# --- 1: the garden -----------------------------------------------------------


def garden(doc):
    rng = random.Random(1)
    s = [sky(doc, "#a9dcf7", "#e8f7ff")]
    s.append(cloud(110, 200, 1.1) + cloud(420, 120, 0.8) + cloud(560, 250, 0.9, opacity=0.9))
    s.append(
        '<path d="M0,360 Q160,300 320,350 T640,330 V420 H0 Z" fill="#b9e0a0" stroke="%s" stroke-width="3"/>'
        % INK
    )
    s.append(tree(doc, 520, 400, 1.15))
    # the fence
    fence = []
    for i in range(11):
        x = 8 + i * 62
        fence.append(
            shape(
                doc,
                "M%g,%g L%g,%g L%g,%g L%g,%g L%g,%g Z"
                % (x, 440, x, 350, x + 14, 336, x + 28, 350, x + 28, 440),
                "#f4e3c3",
                "#fff5e2",
                3,
                (-2, -3),
            )
        )
    s.append(
        '<rect x="0" y="368" width="640" height="14" fill="#e9d2a8" stroke="%s" stroke-width="3"/>'
        % INK
    )
    s.append(
        '<rect x="0" y="408" width="640" height="14" fill="#e9d2a8" stroke="%s" stroke-width="3"/>'
        % INK
    )
    s += fence
    s.append(ground(doc, "#a8dc8a", "#86c46c", 420))
    s.append(bush(doc, -10, 452, 200) + bush(doc, 430, 456, 230, "#86c972", "#ace29a"))
    for x, y, c in (
        (40, 420, "#f59cb0"),
        (90, 430, "#fff"),
        (150, 426, "#f7cf5a"),
        (470, 428, "#f59cb0"),
        (540, 420, "#fff"),
        (600, 432, "#b49be0"),
    ):
        s.append(flower(x, y, c))
    # stepping stones and tufts on the lawn
    for x, y, rx, ry in ((320, 700, 46, 16), (250, 790, 52, 18), (350, 880, 58, 20)):
        s.append(shape(doc, ellipse_d(x, y, rx, ry), "#ddd6c8", "#f0ebe0", 3, (-3, -3)))
    s.append(scatter(rng, 22, 20, 620, 480, 840, lambda x, y: tuft(x, y, 1.0, "#6fb35a")))
    s.append(
        scatter(
            rng,
            7,
            20,
            620,
            500,
            820,
            lambda x, y: flower(x, y, rng.choice(["#fff", "#f59cb0", "#f7cf5a"]), 0.6),
        )
    )
    s.append(scatter(rng, 8, 20, 620, 900, 1120, lambda x, y: tuft(x, y, 0.9, "#74b85f")))
    return "".join(s)


# --- 2: the room -------------------------------------------------------------


def room(doc):
    s = ['<rect width="640" height="440" fill="#fbead2"/>']
    for i in range(0, 640, 40):
        s.append('<rect x="%d" y="0" width="16" height="440" fill="#f6dfc0" opacity="0.7"/>' % i)
    # window with sky
    s.append(
        '<rect x="60" y="130" width="250" height="220" rx="10" fill="#bfe6ff" stroke="%s" stroke-width="5"/>'
        % INK
    )
    s.append(cloud(150, 230, 0.7) + cloud(260, 190, 0.5))
    s.append(line("M185,130 V350 M60,240 H310", 6, "#fff8ec"))
    s.append(
        '<rect x="60" y="130" width="250" height="220" rx="10" fill="none" stroke="%s" stroke-width="5"/>'
        % INK
    )
    s.append(
        shape(
            doc,
            "M30,110 Q70,240 40,370 L90,370 Q110,240 100,110 Z",
            "#f59cb0",
            "#ffc2cf",
            3.5,
            (-4, 0),
        )
    )
    s.append(
        shape(
            doc,
            "M340,110 Q300,240 330,370 L280,370 Q260,240 270,110 Z",
            "#f59cb0",
            "#ffc2cf",
            3.5,
            (4, 0),
        )
    )
    s.append(
        '<rect x="20" y="100" width="340" height="14" rx="7" fill="#c99a6a" stroke="%s" stroke-width="3"/>'
        % INK
    )
    # shelf with a plant and books
    s.append(
        '<rect x="420" y="250" width="180" height="16" rx="5" fill="#d4a77a" stroke="%s" stroke-width="3"/>'
        % INK
    )
    for i, c in enumerate(("#7fc1e8", "#f6a45b", "#b49be0", "#8fcf7a")):
        s.append(
            '<rect x="%d" y="%d" width="20" height="%d" rx="3" fill="%s" stroke="%s" stroke-width="2.5"/>'
            % (430 + i * 22, 250 - 50 + i * 4, 50 - i * 4, c, INK)
        )
    s.append(shape(doc, "M540,250 L532,214 L572,214 L564,250 Z", "#f07f72", "#ffa99e", 3))
    s.append(
        shape(
            doc,
            "M552,214 C530,200 526,176 546,170 C548,186 552,196 552,214 Z",
            "#8fcf7a",
            "#b4e6a2",
            2.5,
        )
    )
    s.append(
        shape(
            doc,
            "M552,214 C574,196 582,172 562,168 C560,186 556,196 552,214 Z",
            "#8fcf7a",
            "#b4e6a2",
            2.5,
        )
    )
    # picture frame with a fish drawing
    s.append(
        '<rect x="450" y="110" width="110" height="80" rx="6" fill="#fffaf0" stroke="%s" stroke-width="4"/>'
        % INK
    )
    s.append(
        '<path d="M475,150 q25,-22 50,0 q-25,22 -50,0 Z M525,150 l14,-12 v24 Z" fill="#7fc1e8" stroke="%s" stroke-width="2.5"/>'
        % INK
    )
    # skirting and floor
    s.append(
        '<rect x="0" y="420" width="640" height="26" fill="#c99a6a" stroke="%s" stroke-width="3"/>'
        % INK
    )
    s.append(ground(doc, "#e7bf8c", "#dcae76", 446))
    for i in range(-6, 12):
        x0 = 320 + i * 60
        s.append(line("M%g,446 L%g,1136" % (x0, 320 + i * 120), 2.5, "#c99a6a", 0.7))
    for y in (520, 640, 800, 1000):
        s.append(line("M0,%d H640" % y, 2, "#c99a6a", 0.35))
    # round rug under the field
    s.append(shape(doc, ellipse_d(320, 650, 270, 120), "#f7c6cf", "#fde0e5", 4, (0, -10)))
    s.append(
        '<path d="%s" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="14 10"/>'
        % ellipse_d(320, 650, 240, 100)
    )
    return "".join(s)


# --- 3: the park -------------------------------------------------------------


def park(doc):
    rng = random.Random(3)
    s = [sky(doc, "#9fd6f5", "#e4f5ff")]
    s.append(cloud(90, 150, 0.9) + cloud(330, 230, 1.0) + cloud(540, 140, 0.7))
    s.append(
        '<path d="M0,380 Q100,330 200,360 Q320,310 440,350 Q540,320 640,350 V420 H0 Z" fill="#a6d68e" stroke="%s" stroke-width="3"/>'
        % INK
    )
    for x, sc, c, h in (
        (60, 0.8, "#7fc46a", "#a6dc8e"),
        (170, 0.65, "#8fcf7a", "#b4e6a2"),
        (590, 0.85, "#7fc46a", "#a6dc8e"),
    ):
        s.append(tree(doc, x, 400, sc, c, h))
    # the slide and a bench in the distance
    s.append(line("M330,396 L350,300 M380,396 L400,300 M350,300 H400", 5, INK))
    s.append(
        line("M400,300 Q450,330 470,396", 12, INK) + line("M400,300 Q450,330 470,396", 7, "#f07f72")
    )
    for y in (330, 350, 370):
        s.append(line("M338,%d H392" % y, 3, INK))
    s.append(
        '<rect x="480" y="368" width="70" height="10" rx="3" fill="#d4a77a" stroke="%s" stroke-width="2.5"/>'
        % INK
    )
    s.append(line("M486,378 V396 M544,378 V396", 4, INK))
    s.append(ground(doc, "#b2e095", "#93c979", 400))
    # a sandy path across the field
    s.append(
        '<path d="M250,400 C240,520 120,600 140,760 C160,900 320,980 300,1136 H520 C520,980 360,900 340,760 '
        'C320,620 380,520 330,400 Z" fill="#f0dcb0" stroke="%s" stroke-width="3" opacity="0.95"/>'
        % INK
    )
    s.append(scatter(rng, 18, 20, 620, 460, 840, lambda x, y: tuft(x, y, 1.0, "#6aa95a")))
    s.append(
        scatter(
            rng,
            8,
            30,
            610,
            460,
            820,
            lambda x, y: flower(x, y, rng.choice(["#fff", "#f7cf5a"]), 0.55),
        )
    )
    s.append(scatter(rng, 7, 20, 620, 900, 1120, lambda x, y: tuft(x, y, 0.9, "#74b85f")))
    return "".join(s)


# --- 4: the street -----------------------------------------------------------


def street(doc, rain=False):
    s = [sky(doc, "#cfe6f3" if not rain else "#a9bccb", "#eef6fa" if not rain else "#c9d4dc")]
    if not rain:
        s.append(cloud(130, 160, 0.8) + cloud(470, 110, 0.6))
    # houses
    houses = (
        (-20, 190, 190, "#f3d9c0", "#c96f5a"),
        (170, 220, 170, "#e6eef2", "#5a8fb0"),
        (340, 180, 160, "#f6e7c4", "#8a6a9a"),
        (500, 210, 170, "#f1dccf", "#6aa95a"),
    )
    for x, top, w, wall, roof in houses:
        s.append(
            shape(
                doc,
                "M%g,%g H%g V400 H%g Z" % (x + 10, top + 40, x + w - 10, x + 10),
                wall,
                "#ffffff",
                3.5,
                (-4, -4),
            )
        )
        s.append(
            shape(
                doc,
                "M%g,%g L%g,%g L%g,%g L%g,%g Z"
                % (x - 6, top + 46, x + w / 2, top - 10, x + w + 6, top + 46, x - 6, top + 46),
                roof,
                None,
                3.5,
            )
        )
        s.append(
            '<rect x="%g" y="%g" width="40" height="36" rx="4" fill="%s" stroke="%s" stroke-width="3"/>'
            % (x + w / 2 - 20, top + 70, "#fff6c8" if not rain else "#ffe9a0", INK)
        )
        s.append(
            line(
                "M%g,%g V%g M%g,%g H%g"
                % (x + w / 2, top + 70, top + 106, x + w / 2 - 20, top + 88, x + w / 2 + 20),
                2.5,
            )
        )
    # block wall
    s.append(
        '<rect x="0" y="330" width="640" height="80" fill="#d8d4cc" stroke="%s" stroke-width="3"/>'
        % INK
    )
    for row in range(4):
        y = 330 + row * 20
        for i in range(-1, 17):
            x = i * 44 + (22 if row % 2 else 0)
            s.append(
                '<rect x="%d" y="%d" width="44" height="20" fill="none" stroke="#b9b3a8" stroke-width="2"/>'
                % (x, y)
            )
    s.append(
        '<rect x="0" y="322" width="640" height="12" fill="#c6c0b5" stroke="%s" stroke-width="3"/>'
        % INK
    )
    # utility pole
    s.append(
        '<rect x="586" y="120" width="20" height="300" fill="#bdb7ac" stroke="%s" stroke-width="3"/>'
        % INK
    )
    s.append(line("M560,150 H632 M566,176 H626", 5, INK))
    s.append(line("M0,170 Q300,210 586,152 M0,196 Q300,236 586,178", 2, INK, 0.7))
    # road
    s.append(
        ground(doc, "#d9d2c6" if not rain else "#aeb3b6", "#cbc3b6" if not rain else "#9aa0a4", 410)
    )
    s.append(
        '<rect x="0" y="410" width="640" height="16" fill="#ebe6dc" stroke="%s" stroke-width="3"/>'
        % INK
    )
    for y in (520, 660, 840, 1040):
        s.append(line("M0,%d H640" % y, 2, "#b9b1a3" if not rain else "#8a9094", 0.6))
    for i in range(-2, 9):
        s.append(
            line(
                "M%d,426 L%d,1136" % (i * 90, i * 130 - 100),
                2,
                "#b9b1a3" if not rain else "#8a9094",
                0.45,
            )
        )
    # a little flower pot by the wall
    s.append(shape(doc, "M40,430 L48,470 H84 L92,430 Z", "#e38b5e", "#f3a57c", 3))
    s.append(flower(66, 416, "#f59cb0", 0.9))
    return "".join(s)


def rain_overlay(doc, frame):
    rng = random.Random(40 + frame)
    s = ['<rect width="640" height="1136" fill="#46607a" opacity="0.22"/>']
    streaks = []
    for _ in range(150):
        x, y = rng.uniform(-40, 680), rng.uniform(-40, 1136)
        ln = rng.uniform(26, 46)
        streaks.append("M%.0f,%.0f l%.1f,%.1f" % (x, y, -ln * 0.18, ln))
    s.append(
        '<path d="%s" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" opacity="0.65"/>'
        % " ".join(streaks)
    )
    for _ in range(10):
        x, y = rng.uniform(30, 610), rng.uniform(460, 1100)
        r = rng.uniform(14, 26)
        s.append(
            '<ellipse cx="%.0f" cy="%.0f" rx="%.1f" ry="%.1f" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.6"/>'
            % (x, y, r, r * 0.32)
        )
    return "".join(s)


# --- 5: the evening -------------------------------------------------------------


def evening(doc):
    rng = random.Random(5)
    s = [
        '<rect width="640" height="420" fill="%s"/>'
        % lin_grad(doc, [(0, "#8f86cf"), (0.45, "#f49aa6"), (0.8, "#ffc48f"), (1, "#ffe0a8")])
    ]
    s.append('<circle cx="400" cy="345" r="56" fill="#ffef9c" opacity="0.55"/>')
    s.append('<circle cx="400" cy="345" r="38" fill="#ffd56a" stroke="#f0a050" stroke-width="3"/>')
    s.append(cloud(120, 190, 0.9, "#ffd6d0", 0.85) + cloud(520, 150, 0.7, "#ffd6d0", 0.8))
    # far town
    town = "M0,360 "
    for i, (w, h) in enumerate(
        (
            (50, 30),
            (40, 55),
            (60, 40),
            (30, 70),
            (70, 35),
            (50, 50),
            (40, 30),
            (60, 60),
            (50, 38),
            (40, 52),
            (70, 30),
            (30, 50),
            (60, 42),
        )
    ):
        town += "V%d h%d " % (360 - h, w)
    town += "V400 H0 Z"
    s.append('<path d="%s" fill="#a688b0"/>' % town)
    for wx, wy in ((70, 330), (160, 322), (300, 334), (470, 318), (560, 330)):
        s.append(
            '<rect x="%d" y="%d" width="8" height="8" fill="#ffe6a0" opacity="0.9"/>' % (wx, wy)
        )
    # river
    s.append(
        '<rect x="0" y="380" width="640" height="40" fill="#f7b8a0" stroke="%s" stroke-width="3"/>'
        % INK
    )
    s.append(line("M340,392 H460 M370,404 H430", 3, "#fff0c0", 0.9))
    # embankment
    s.append(ground(doc, "#d3c77e", "#a9b06a", 420))
    s.append(
        '<path d="M0,420 Q320,440 640,420 V436 Q320,456 0,436 Z" fill="#c2b872" stroke="%s" stroke-width="3"/>'
        % INK
    )
    s.append(scatter(rng, 20, 20, 620, 470, 840, lambda x, y: tuft(x, y, 1.0, "#8a9a4e")))
    s.append(scatter(rng, 6, 20, 620, 480, 820, lambda x, y: flower(x, y, "#fff3d6", 0.55)))
    s.append(tree(doc, 70, 470, 0.9, "#9aa86a", "#b8c486", "#8a6a4a"))
    s.append(tree(doc, 590, 450, 0.7, "#a2ae70", "#bfca8c", "#8a6a4a"))
    # warm evening glow over the ground
    s.append(
        '<rect x="0" y="420" width="640" height="716" fill="%s"/>'
        % lin_grad(doc, [(0, "#ffb07a", 0.25), (1, "#ffb07a", 0.0)])
    )
    s.append(scatter(rng, 6, 20, 620, 900, 1120, lambda x, y: tuft(x, y, 0.9, "#9c8a4e")))
    return "".join(s)


# --- 6: the Japanese house -------------------------------------------------------


def house(doc):
    s = ['<rect width="640" height="420" fill="#f4e6cc"/>']
    # shoji doors
    s.append(
        '<rect x="40" y="110" width="380" height="300" fill="#fffaf0" stroke="%s" stroke-width="5"/>'
        % INK
    )
    for x in range(40, 421, 47):
        s.append(line("M%d,110 V410" % x, 3, "#c9a070"))
    for y in range(110, 411, 50):
        s.append(line("M40,%d H420" % y, 3, "#c9a070"))
    s.append(line("M230,110 V410", 6, INK))
    s.append(
        '<rect x="40" y="110" width="380" height="300" fill="none" stroke="%s" stroke-width="5"/>'
        % INK
    )
    # tokonoma with a scroll
    s.append(
        '<rect x="440" y="110" width="180" height="300" fill="#efdcbc" stroke="%s" stroke-width="4"/>'
        % INK
    )
    s.append(
        '<rect x="500" y="130" width="60" height="170" rx="4" fill="#fffaf0" stroke="%s" stroke-width="3"/>'
        % INK
    )
    s.append('<circle cx="530" cy="190" r="18" fill="none" stroke="#e38b5e" stroke-width="5"/>')
    s.append(line("M496,130 H564 M496,300 H564", 5, "#8a6a4a"))
    s.append(shape(doc, "M505,405 L515,360 H545 L555,405 Z", "#7fc1e8", "#a9dcf6", 3))
    s.append(
        shape(
            doc,
            "M530,360 C514,330 520,316 530,310 C540,316 546,330 530,360 Z",
            "#f59cb0",
            "#ffc2cf",
            2.5,
        )
    )
    # pillars and beam
    for x in (20, 426, 622):
        s.append(
            '<rect x="%d" y="80" width="18" height="340" fill="#c48e5c" stroke="%s" stroke-width="3"/>'
            % (x - 4, INK)
        )
    s.append(
        '<rect x="0" y="80" width="640" height="30" fill="#c48e5c" stroke="%s" stroke-width="3"/>'
        % INK
    )
    s.append('<rect x="0" y="0" width="640" height="80" fill="#f8ecd6"/>')
    # tatami floor
    s.append(ground(doc, "#dcd79c", "#cfc98a", 420))
    s.append(
        '<rect x="0" y="410" width="640" height="14" fill="#b98a5a" stroke="%s" stroke-width="3"/>'
        % INK
    )
    hem = "#6a8a5a"
    s.append(line("M320,424 L320,1136", 6, hem))
    s.append(line("M0,700 H640", 6, hem))
    s.append(line("M160,424 L120,700 M480,424 L520,700", 6, hem))
    for y in range(440, 1136, 16):
        s.append(line("M0,%d H640" % y, 1.4, "#bdb677", 0.5))
    return "".join(s)


SCENES = {1: garden, 2: room, 3: park, 4: street, 5: evening, 6: house}


def background(n):
    d = Doc(W, H)
    d.add(SCENES[n](d))
    return d


def rain_frame(frame):
    d = Doc(W, H)
    d.add(street(d, rain=True))
    d.add(rain_overlay(d, frame))
    return d
