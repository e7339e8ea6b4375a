from svgkit import *
import people

CAST = {}
G = 355  # ground line (feet) in stage points, y up


def add(name, w, h, cy, fn, mirror=False, dx=0):
    """cy: the stage y the picture is centred on; the feet land on the ground line.
    dx moves the figure sideways inside its picture (in stage points)."""
    feet = h / 2 + (cy - G)

    def draw(d):
        if mirror:
            d.add(f'<g transform="translate({w / 2 + dx},{feet}) scale(-1,1)">')
        else:
            d.add(f'<g transform="translate({w / 2 + dx},{feet})">')
        fn(d)
        d.add("</g>")

    CAST[name] = (w, h, draw)


def person_series(prefix_walk, prefix_blink, prefix_away, P, w, h, cy):
    for fr in (1, 2):
        if prefix_walk:
            add(f"{prefix_walk}{fr}", w, h, cy, lambda d, fr=fr: P.draw(d, "walk", fr))
        if prefix_away:
            add(f"{prefix_away}{fr}", w, h, cy, lambda d, fr=fr: P.draw(d, "walk", fr), mirror=True)
        if prefix_blink:
            add(f"{prefix_blink}{fr}", w, h, cy, lambda d, fr=fr: P.draw(d, "stand", 1, fr == 1))


person_series("girl1_", "girl2_", "girl4_", people.girl(), 200, 512, 440)
for k in "abc":
    person_series(f"boy{k}1_", f"boy{k}2_", None, people.boy(k), 160, 430, 440)

# The mother stands 30 points left of her picture's centre, so that at her
# starting place (x 700) her front hand and skirt just peek in at the right edge.
P = people.mother()
for fr in (1, 2):
    add(f"g_mom1_{fr}", 200, 600, 450, lambda d, fr=fr: P.draw(d, "walk", fr), dx=-30)
    add(f"g_mom3_{fr}", 200, 600, 450, lambda d, fr=fr: P.draw(d, "walk", fr), mirror=True, dx=-30)
# Still, she kneels to the cat with her hands together in front, 30 right of her middle
# and 70 above the ground: where chapter 8 shows the flower she is given (stage (400, 440)).
add("g_mom4", 200, 600, 450, lambda d: people.kneel_holding(P, d, 90, (30, -72)), dx=-30)
person_series("m_boy1_", "m_boy2_", None, people.young_man(), 210, 532, 510)
import animals

K = animals.kitten()
for fr in (1, 2):
    add(f"c_cat1_{fr}", 150, 150, 420, lambda d, fr=fr: K.walk(d, fr))
    add(f"c_cat3_{fr}", 150, 150, 420, lambda d, fr=fr: K.walk(d, fr), mirror=True)
    add(f"c_cat2_{fr}", 150, 150, 420, lambda d, fr=fr: K.sit(d, eyes_open=fr == 1))

L = animals.big_cat()
add("l_cat1", 330, 520, 450, lambda d: L.sit(d, "stern"))
add("l_cat2", 330, 520, 450, lambda d: L.sit(d, "gentle"))
add("l_cat3", 330, 520, 450, lambda d: L.sit(d, "surprised"))
for fr in (1, 2):
    add(f"l_cat4_{fr}", 350, 520, 450, lambda d, fr=fr: L.walk(d, fr, eyes_open=True))
    add(f"l_cat5_{fr}", 350, 520, 450, lambda d, fr=fr: L.walk(d, fr, eyes_open=True), mirror=True)

D = animals.Dog()
for fr in (1, 2):
    add(f"dog1_{fr}", 210, 200, 450, lambda d, fr=fr: D.walk(d, fr))
    add(f"dog2_{fr}", 210, 200, 450, lambda d, fr=fr: D.sit(d, fr == 1))
    add(f"dog3_{fr}", 210, 200, 450, lambda d, fr=fr: D.walk(d, fr, run=True), mirror=True)
