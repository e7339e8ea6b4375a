"""The two full pictures: the chapter-10 memory scene and the reward wallpaper."""
from svgkit import *
import people, animals, props

BIG = {}


def pic(name, w, h):
    def deco(fn):
        BIG[name] = (w, h, fn)
        return fn

    return deco


def at(d, x, y, s, fn, mirror=False):
    sx = -s if mirror else s
    d.add(f'<g transform="translate({f(x)},{f(y)}) scale({f(sx)},{f(s)})">')
    fn(d)
    d.add("</g>")


def petal(d, x, y, r, rot, col="#ffc9d8"):
    d.add(
        f'<path d="M{f(x)},{f(y - r)} Q{f(x + r)},{f(y)} {f(x)},{f(y + r)} Q{f(x - r)},{f(y)} {f(x)},{f(y - r)}Z" '
        f'fill="{col}" stroke="{INK}" stroke-width="1.6" transform="rotate({rot} {f(x)} {f(y)})"/>'
    )


def blossom_tree(d, x, ground, s=1.0):
    d.add(f'<g transform="translate({f(x)},{f(ground)}) scale({f(s)})">')
    cel_shape(
        d,
        "M-26,0 C-18,-80 -22,-170 -8,-250 L14,-250 C20,-170 18,-80 30,0Z",
        "#c9a07a",
        "#ad8460",
        6,
        0,
    )
    cel_shape(
        d,
        "M-4,-200 C-40,-240 -80,-250 -110,-290 L-100,-300 C-70,-270 -30,-250 4,-226Z",
        "#c9a07a",
        "#ad8460",
        3,
        3,
    )
    cel_shape(
        d,
        "M6,-220 C40,-260 70,-270 100,-310 L110,-300 C80,-260 50,-244 10,-200Z",
        "#c9a07a",
        "#ad8460",
        3,
        3,
    )
    for cx, cy, rw, rh in (
        (-120, -330, 110, 80),
        (100, -350, 120, 86),
        (0, -420, 150, 100),
        (-60, -290, 90, 60),
        (70, -290, 90, 60),
        (-150, -410, 80, 60),
        (150, -420, 80, 60),
    ):
        cel_shape(d, cloud_d(cx, cy, rw * 2, rh * 2, bumps=7), "#ffd1dd", "#f7b2c6", 8, 10)
    for cx, cy in (
        (-140, -350),
        (-60, -440),
        (40, -460),
        (120, -380),
        (-10, -330),
        (80, -300),
        (-100, -300),
        (170, -430),
    ):
        props.flower(d, cx, cy, 0.45, petal="#fff0f4", pshade="#ffd6e2")
    d.add("</g>")


@pic("ending02", 640, 1136)
def _(d):
    d.defs.append(
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffc9a0"/><stop offset="0.45" stop-color="#ffe2bd"/>'
        '<stop offset="1" stop-color="#fff3dc"/></linearGradient>'
        '<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbe8"/>'
        '<stop offset="0.35" stop-color="#fff1c6" stop-opacity="0.9"/><stop offset="1" stop-color="#ffe8b8" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="vig" cx="0.5" cy="0.38" r="0.75"><stop offset="0.55" stop-color="#fffaf0" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#fffaf0" stop-opacity="0.95"/></radialGradient>'
        '<linearGradient id="mead" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#cfe6a8"/>'
        '<stop offset="1" stop-color="#b4d98f"/></linearGradient>'
    )
    d.add('<rect width="640" height="1136" fill="url(#sky)"/>')
    d.add('<circle cx="470" cy="330" r="230" fill="url(#sun)"/>')
    d.add('<circle cx="470" cy="330" r="46" fill="#fff6d6" opacity="0.9"/>')
    # light rays
    for a in range(0, 360, 24):
        d.add(
            f'<path d="M470,330 L{f(470 + 700 * math.cos(math.radians(a)))},{f(330 + 700 * math.sin(math.radians(a)))} '
            f'L{f(470 + 700 * math.cos(math.radians(a + 7)))},{f(330 + 700 * math.sin(math.radians(a + 7)))}Z" fill="#fffbea" opacity="0.22"/>'
        )
    for cx, cy, w, h in ((140, 150, 170, 60), (520, 120, 130, 46), (330, 230, 110, 36)):
        cel_shape(d, cloud_d(cx, cy, w, h, bumps=6), "#fff6ea", None, sw=0, extra='opacity="0.85"')
    # hills and meadow
    d.add(
        f'<path d="{smooth([(-40, 560), (120, 500), (300, 540), (470, 490), (680, 540), (680, 1136), (-40, 1136)], t=0.5)}" '
        f'fill="#d9eab8" stroke="{INK}" stroke-width="3"/>'
    )
    d.add(
        f'<path d="M-10,620 C160,585 420,600 650,610 L650,1146 L-10,1146Z" fill="url(#mead)" stroke="{INK}" stroke-width="3.5"/>'
    )
    blossom_tree(d, 92, 690, 1.0)
    # flowers in the grass
    import random

    rnd = random.Random(7)
    for i in range(26):
        x, y = rnd.uniform(10, 630), rnd.uniform(640, 1120)
        props.flower(
            d,
            x,
            y,
            rnd.uniform(0.28, 0.42),
            petal=rnd.choice(["#fff3c2", "#ffd1dd", "#ffffff", "#d9d2ff"]),
            pshade="#f0dfc8",
        )
    # back row
    mom = people.mother()
    man = people.young_man()
    at(d, 170, 720, 0.92, lambda g: mom.draw(g, "stand", 1, True))
    at(d, 548, 712, 0.9, lambda g: man.draw(g, "stand", 1, True))
    # middle row
    girl = people.girl()
    at(d, 318, 770, 1.0, lambda g: girl.draw(g, "stand", 1, True))
    at(d, 448, 768, 0.9, lambda g: people.boy("c").draw(g, "stand", 1, True))
    at(d, 592, 780, 0.9, lambda g: people.boy("b").draw(g, "stand", 1, True))
    at(d, 528, 790, 0.92, lambda g: people.boy("a").draw(g, "stand", 1, True))
    # animals in front
    L = animals.big_cat()
    at(d, 84, 800, 0.9, lambda g: L.sit(g, "gentle"))
    dog = animals.Dog()
    at(d, 196, 812, 0.95, lambda g: dog.sit(g, True))
    K = animals.kitten()
    animals.hero_cat(d, 318, 818, 1.12, "happy")
    # the girl's hands holding the cat from behind
    for x in (246, 390):
        circle(d, x, 712, 11, people.SKIN, people.SKIN_SH, sw=3)
    at(d, 452, 832, 1.0, lambda g: K.sit(g, "happy"))
    # floating petals and sparkles
    for i in range(22):
        petal(d, rnd.uniform(0, 640), rnd.uniform(40, 760), rnd.uniform(5, 9), rnd.uniform(0, 180))
    for x, y, r in ((400, 150, 16), (600, 260, 12), (250, 90, 10), (40, 520, 12), (610, 470, 10)):
        cel_shape(d, props.sparkle_d(x, y, r), "#fffbe0", None, sw=2.4)
    d.add('<rect width="640" height="1136" fill="url(#vig)"/>')


@pic("pic1", 520, 800)
def _(d):
    d.defs.append(
        '<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe3ec"/>'
        '<stop offset="0.6" stop-color="#fff3e6"/><stop offset="1" stop-color="#fff8ea"/></linearGradient>'
        '<clipPath id="card"><rect x="14" y="14" width="492" height="772" rx="36"/></clipPath>'
    )
    d.add(
        f'<rect x="6" y="6" width="508" height="788" rx="42" fill="#fffdf7" stroke="{INK}" stroke-width="4"/>'
    )
    d.add('<g clip-path="url(#card)">')
    d.add('<rect width="520" height="800" fill="url(#bg)"/>')
    # polka dots
    for i in range(9):
        for j in range(13):
            x, y = 30 + i * 58 + (29 if j % 2 else 0), 30 + j * 58
            d.add(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffffff" opacity="0.7"/>')
    # soft halo behind the cat
    d.add('<circle cx="260" cy="420" r="210" fill="#fffaf2" opacity="0.9"/>')
    # cushion
    cel_shape(
        d,
        smooth(
            [
                (60, 640),
                (110, 590),
                (260, 575),
                (410, 590),
                (460, 640),
                (410, 690),
                (260, 705),
                (110, 690),
            ],
            t=0.45,
        ),
        "#bfe0f2",
        "#9ccbe6",
        8,
        8,
    )
    for x, y in ((70, 652), (450, 652)):
        circle(d, x, y, 9, "#ffd66b", "#f0b53c", sw=3)
    animals.hero_cat(d, 260, 650, 2.05, "happy")
    # toys and flowers
    # ball of yarn
    pid = d.uid("y")
    d.defs.append(f'<clipPath id="{pid}"><circle cx="98" cy="596" r="40"/></clipPath>')
    stroke_line(d, "M120,626 C150,660 190,640 220,676", 3.4, "#d8728f")
    circle(d, 98, 596, 40, "#f9a8c4", None, sw=0)
    d.add(
        f'<g clip-path="url(#{pid})" fill="none" stroke="#d8728f" stroke-width="3">'
        + "".join(
            f'<path d="M{48 + i * 14},550 Q{88 + i * 9},596 {48 + i * 14},642"/>' for i in range(7)
        )
        + "".join(
            f'<path d="M52,{566 + i * 14} Q98,{548 + i * 14} 144,{568 + i * 14}"/>'
            for i in range(4)
        )
        + "</g>"
    )
    d.add(f'<circle cx="98" cy="596" r="40" fill="none" stroke="{INK}" stroke-width="3.5"/>')
    shine(d, 84, 578, 9, 4)
    d.add('<g transform="translate(382,612) scale(1.15)">')
    props.PROPS["item2"][2](d)
    d.add("</g>")
    for x, y, s, c in (
        (70, 720, 0.8, "#ffd1dd"),
        (130, 750, 0.6, "#fff3c2"),
        (450, 730, 0.8, "#d9d2ff"),
        (400, 760, 0.6, "#ffd1dd"),
        (260, 760, 0.55, "#ffffff"),
    ):
        props.flower(d, x, y, s, petal=c, pshade="#f0dfc8")
    for x, y, s in ((80, 130, 0.9), (440, 110, 0.7), (460, 300, 0.6), (60, 330, 0.55)):
        cel_shape(d, props.heart_d(x, y, s), "#ffb3c6", "#f395ae", 3, 3)
    for x, y, r in ((150, 80, 16), (380, 190, 14), (420, 470, 12), (96, 450, 12), (300, 60, 10)):
        cel_shape(d, props.sparkle_d(x, y, r), "#fff3a8", "#ffe170", 2, 2, sw=2.6)
    d.add("</g>")
    d.add(
        f'<rect x="14" y="14" width="492" height="772" rx="36" fill="none" stroke="{INK}" stroke-width="3"/>'
    )
    d.add(
        f'<rect x="24" y="24" width="472" height="752" rx="28" fill="none" stroke="#f7b6c8" stroke-width="3" stroke-dasharray="10 8"/>'
    )
