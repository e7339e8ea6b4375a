"""The game's sound effects, synthesised with numpy.

EFFECTS maps a file name (without .mp3) to a function that returns the effect as
mono samples (frames x 1, 44.1 kHz) and the loudness it is levelled to: the
loudest 400 ms in LUFS, as heard in the game at effects volume 1.0, a little
above the play music (heard at about -23 LUFS). rain() returns the
rain loop. Every effect draws its noise from a generator with a fixed seed, so
a build always makes the same files.

How each one is made:
- bites (fish, shrimp, chicken): a jaw thump, then a shower of tiny cracks
  (short noise clicks of random strength through the resonances of the food),
  and a softer wet chew; the crispier the food, the denser and brighter the cracks
- laps (milk): the tongue's quick liquid plips, small rising bubbles
- chews (rice ball, dango): soft, mushy noise shaped by the jaw's motion
- the cat's voice: a meow is a harmonic series on a gliding pitch, shaped by
  moving formants; a purr is a 25 Hz train of rough low pulses
- the rain: drops (a patter of small ones, nearer ones striking out of it, a few
  into puddles, two drips from the eaves) over a soft wash and a low rumble, all
  built on a circle of exactly one loop, so the loop has no seam at all
"""
import numpy as np
from scipy.signal import butter, sosfilt

RATE = 44100
EAT = -20.5  # loudest 400 ms, LUFS
VOICE = -19.5
REWARD = -18.5
RAIN_SECONDS = 12.0


def _n(seconds):
    return int(round(seconds * RATE))


def band(x, lo, hi, order=2):
    return sosfilt(butter(order, [lo, hi], btype="bandpass", fs=RATE, output="sos"), x)


def low(x, f, order=2):
    return sosfilt(butter(order, f, btype="lowpass", fs=RATE, output="sos"), x)


def high(x, f, order=2):
    return sosfilt(butter(order, f, btype="highpass", fs=RATE, output="sos"), x)


def place(out, start, sound, gain=1.0):
    i = _n(start)
    m = min(len(sound), len(out) - i)
    out[i : i + m] += gain * sound[:m]


def decay(n, tau):
    return np.exp(-np.arange(n) / (tau * RATE))


# --- eating ---------------------------------------------------------------


def crack(rng, bright):
    """One tiny fracture: a click of 0.3 to 2 ms of noise through a random food resonance."""
    n = _n(rng.uniform(0.0003, 0.002)) + _n(0.004)
    click = rng.standard_normal(n) * decay(n, rng.uniform(0.0004, 0.0015))
    f = rng.uniform(0.6, 1.4) * bright
    return band(click, f * 0.55, min(f * 1.8, 18000))


def bite(rng, length=0.12, cracks=30, bright=3000, thump=1.0, wet=0.3):
    """A bite: the jaw closing (a low thump), cracks crowding its first part, and the wet chew."""
    out = np.zeros(_n(length + 0.05))
    t = np.arange(_n(0.05)) / RATE
    place(out, 0, np.sin(2 * np.pi * (140 - 500 * t) * t) * decay(len(t), 0.012), 0.5 * thump)
    times = np.sort(rng.exponential(length / 3, cracks))
    for s in times[times < length]:
        strength = min(1.0, rng.pareto(2.5) * 0.25 + 0.05) * np.exp(-s / length)
        place(out, s + 0.004, crack(rng, bright), strength)
    mush = (
        low(rng.standard_normal(len(out)), 900) * np.sin(np.pi * np.linspace(0, 1, len(out))) ** 2
    )
    return out + wet * 0.15 * mush


def chew(rng, length=0.16, mouth=700, wet=0.5):
    """A soft chew: a damp thud as the jaw closes on the food, and small wet clicks
    as it gives."""
    n = _n(length)
    jaw = np.sin(np.pi * np.linspace(0, 1, n)) ** 2
    out = 0.5 * low(rng.standard_normal(n), mouth) * jaw
    for s in np.sort(rng.uniform(0, length * 0.8, int(14 * wet))):
        place(out, s, crack(rng, 1600), rng.uniform(0.1, 0.35))
    return out


def lap(rng, f0=900):
    """One lap: a small bubble (a sine rising as it closes) and a splash of spray."""
    n = _n(0.05)
    t = np.arange(n) / RATE
    f = f0 * (1 + 1.2 * t / 0.05)
    bubble = np.sin(2 * np.pi * np.cumsum(f) / RATE) * decay(n, 0.012) * (1 - decay(n, 0.0008))
    spray = band(rng.standard_normal(n), 2500, 7000) * decay(n, 0.004)
    return bubble + 0.35 * spray


def skewer_tap():
    """A bamboo skewer knocked on the plate: a few quickly damped wooden modes."""
    n = _n(0.06)
    t = np.arange(n) / RATE
    modes = [(1180, 1.0, 0.010), (2710, 0.6, 0.006), (4420, 0.35, 0.004)]
    return sum(a * np.sin(2 * np.pi * f * t) * decay(n, tau) for f, a, tau in modes)


def munches(rng, steps):
    out = np.zeros(_n(max(s + len(x) / RATE for s, x in steps)))
    for s, x in steps:
        place(out, s, x)
    return out


def st1():
    """Fish: two soft crunchy munches and a chew."""
    rng = np.random.default_rng(11)
    return (
        munches(
            rng,
            [
                (0.0, bite(rng, 0.11, 26, 2600, wet=0.8)),
                (0.15, bite(rng, 0.10, 18, 2300, 0.7, 0.9)),
                (0.28, chew(rng, 0.14, 800, 0.6)),
            ],
        ),
        EAT,
    )


def st2():
    """Milk: four quick laps."""
    rng = np.random.default_rng(12)
    return munches(rng, [(i * 0.09, lap(rng, 850 + 90 * (i % 2))) for i in range(4)]), EAT


def fracture(rng, bright):
    """A big break in fried batter: a sharp crack, the crust's short ring, and the low crunch
    of it giving way under the teeth."""
    n = _n(0.03)
    t = np.arange(n) / RATE
    crack = band(
        rng.standard_normal(n) * np.exp(-t / 0.0006), bright * 0.4, min(bright * 2.2, 18000)
    )
    ring = np.sin(2 * np.pi * rng.uniform(1500, 3200) * t) * np.exp(-t / 0.002)
    crunch = low(rng.standard_normal(n), 700) * np.exp(-t / 0.008)
    return crack + 0.25 * ring + 0.6 * crunch


def crackle(rng, out, start, length, count, bright, muffle=18000):
    """Cracks crowding a squeeze of the jaw: few as it starts to press, most at its middle,
    few again as it lets go; each may set off one to three smaller ones just after it (a
    crust breaks on from where it cracked). `muffle` is how much of the top the closed
    mouth lets out."""
    seg = np.zeros(_n(length + 0.02))
    for s in np.sort(rng.beta(2.0, 2.4, count) * length):
        strength = min(1.0, rng.pareto(2.2) * 0.25 + 0.08)
        place(seg, s, crack(rng, bright), strength)
        for _ in range(rng.integers(0, 4)):
            place(
                seg,
                s + rng.uniform(0.0008, 0.004),
                crack(rng, bright * 1.2),
                strength * rng.uniform(0.2, 0.5),
            )
    place(out, start, low(seg, muffle, order=1))


def st3():
    """Fried shrimp: the teeth snap through the crisp batter (a few sharp breaks tumbling
    into a shower of crackle), then three chews at an uneven pace, each crushing what is
    left: fewer and duller cracks, the mouth more closed, and more of the soft shrimp."""
    rng = np.random.default_rng(13)
    out = np.zeros(_n(0.5))
    t = np.arange(_n(0.05)) / RATE
    place(out, 0, np.sin(2 * np.pi * (150 - 600 * t) * t) * decay(len(t), 0.01), 0.4)
    at = 0.003
    for strength in (1.0, 0.7, 0.85, 0.45):
        place(out, at, fracture(rng, 4200), 0.8 * strength)
        at += rng.uniform(0.007, 0.018)
    crackle(rng, out, 0.012, 0.1, 30, 5200)
    for start, length, count, bright, muffle, wet in (
        (0.165, 0.085, 18, 4000, 9000, 0.25),
        (0.285, 0.075, 12, 3300, 6000, 0.4),
        (0.375, 0.07, 7, 2600, 4000, 0.55),
    ):
        crackle(rng, out, start, length, count, bright, muffle)
        m = _n(length + 0.03)
        mush = low(rng.standard_normal(m), 800) * np.sin(np.pi * np.linspace(0, 1, m)) ** 2
        place(out, start, mush, wet * 0.12)
    return out, EAT


def st6():
    """Rice ball: soft low munches."""
    rng = np.random.default_rng(16)
    return (
        munches(
            rng,
            [
                (0.0, chew(rng, 0.15, 600, 0.6)),
                (0.16, chew(rng, 0.14, 650, 0.5)),
                (0.31, chew(rng, 0.13, 560, 0.4)),
            ],
        ),
        EAT,
    )


def st7():
    """Dango: the skewer's tap, then sticky chews."""
    rng = np.random.default_rng(17)
    return (
        munches(
            rng,
            [
                (0.0, 0.35 * skewer_tap()),
                (0.08, chew(rng, 0.16, 520, 0.9)),
                (0.26, chew(rng, 0.15, 480, 0.8)),
            ],
        ),
        EAT,
    )


def st8():
    """Chicken leg: a bite through crisp skin, then meaty chews."""
    rng = np.random.default_rng(18)
    return (
        munches(
            rng,
            [
                (0.0, bite(rng, 0.12, 35, 3000, 1.0, 0.9)),
                (0.16, chew(rng, 0.15, 700, 0.7)),
                (0.32, chew(rng, 0.13, 750, 0.6)),
            ],
        ),
        EAT,
    )


# --- the cat's voice --------------------------------------------------------


def _curve(points, n, smooth=40):
    """A line through (fraction of the length, value) points, its corners rounded
    over 1/smooth of the length."""
    xs, ys = zip(*points)
    x = np.linspace(0, 1, n)
    y = np.interp(x, xs, ys)
    k = max(1, n // smooth)
    return np.convolve(
        np.pad(y, (k, k), mode="edge"), np.ones(2 * k + 1) / (2 * k + 1), mode="valid"
    )


def _wander(rng, n, rate):
    """A slow random wander of unit deviation, changing at about `rate` Hz."""
    w = low(rng.standard_normal(n + _n(0.2)), rate)[_n(0.2) :]
    return w / np.std(w)


def voice(rng, seconds, pitch, formants, loud, mouth=None, breath=0.05, wobble=None):
    """A voiced call: harmonics of a gliding pitch (never quite steady: a jitter of
    about 0.6 %, and the given wobble, a factor on the pitch sample by sample), each
    weighted by its distance from the moving formants (centre, bandwidth curves) over
    a floor falling with frequency (a throat passes every harmonic a little, the low ones
    most) and cut above the mouth's
    opening (a frequency curve: low while the mouth is closed, as in the m of a
    meow), plus a breath of noise."""
    n = _n(seconds)
    f0 = _curve(pitch, n, 16) * (1 + 0.006 * _wander(rng, n, 30))
    if wobble is not None:
        f0 = f0 * wobble
    cut = _curve(mouth, n, 10) if mouth else np.full(n, 20000.0)
    phase = 2 * np.pi * np.cumsum(f0) / RATE
    centres = [(_curve(c, n), b) for c, b in formants]
    out = np.zeros(n)
    for k in range(1, 60):
        fk = k * f0
        if fk.min() > 16000:
            break
        weight = (
            0.08 / k**0.8 + sum(1.0 / (1.0 + ((fk - c) / (b / 2)) ** 2) for c, b in centres)
        ) / k**0.6
        weight /= 1.0 + (fk / cut) ** 4
        out += np.where(fk < 16000, weight, 0.0) * np.sin(k * phase + rng.uniform(0, 2 * np.pi))
    hiss = band(rng.standard_normal(n), 2000, 7000) * np.minimum(1.0, cut / 4000)
    return (out + breath * hiss * np.abs(out).max()) * _curve(loud, n)


def meow(rng, seconds=0.62, top=860):
    """'mi-a-ou': the voice starts low behind a nasal closure, rises almost an octave as
    the mouth opens (the formants move from i to a), holds and trembles a little (a
    vibrato that grows, uneven pitch and loudness), then sinks as the mouth rounds and
    closes to ou, fading on a breath."""
    n = _n(seconds)
    x = np.linspace(0, 1, n)
    vibrato = 0.018 * np.sin(2 * np.pi * 6.5 * x * seconds) * np.clip((x - 0.25) / 0.3, 0, 1)
    wobble = 1 + vibrato + 0.008 * _wander(rng, n, 30)
    call = voice(
        rng,
        seconds,
        pitch=[
            (0, top * 0.6),
            (0.12, top * 0.78),
            (0.38, top),
            (0.6, top * 0.9),
            (0.85, top * 0.66),
            (1, top * 0.55),
        ],
        formants=[
            ([(0, 450), (0.15, 600), (0.4, 1150), (0.7, 950), (1, 650)], 420),
            ([(0, 2500), (0.15, 2400), (0.4, 1900), (0.7, 1500), (1, 1150)], 400),
            ([(0, 3800), (0.5, 3600), (1, 3100)], 500),
        ],
        loud=[(0, 0), (0.06, 0.5), (0.3, 1), (0.55, 0.9), (0.8, 0.6), (1, 0)],
        mouth=[(0, 450), (0.1, 800), (0.35, 6000), (0.75, 4000), (1, 1000)],
        breath=0.08,
        wobble=wobble,
    )
    return call * (1 + 0.1 * _wander(rng, n, 25))


def purr(rng, seconds=0.5, rate=25.0):
    """A purr: rough low pulses 25 times a second, rising and falling with the breath."""
    n = _n(seconds)
    out = np.zeros(n)
    pulse_n = _n(0.03)
    starts = np.arange(0, seconds, 1 / rate)
    for s in starts + rng.uniform(-0.002, 0.002, len(starts)):
        p = rng.standard_normal(pulse_n) * decay(pulse_n, 0.006)
        place(out, max(0.0, s), p, rng.uniform(0.7, 1.0))
    body = band(out, 90, 700) + 0.35 * band(out, 700, 2500)
    return body * _curve([(0, 0), (0.15, 1), (0.8, 0.8), (1, 0)], n)


def st4():
    """Butterfly: the cat's excited little chirp as it pounces, and the wings' flutter."""
    rng = np.random.default_rng(14)
    out = np.zeros(_n(0.45))
    flutter = (
        band(rng.standard_normal(_n(0.3)), 400, 2200)
        * (0.5 + 0.5 * np.sin(2 * np.pi * 22 * np.arange(_n(0.3)) / RATE)) ** 3
    )
    place(out, 0.0, flutter * _curve([(0, 0), (0.2, 1), (1, 0)], len(flutter)), 0.25)
    chirp = voice(
        rng,
        0.22,
        pitch=[(0, 620), (0.6, 1000), (1, 900)],
        formants=[([(0, 900), (1, 1300)], 300), ([(0, 2300), (1, 2100)], 420)],
        loud=[(0, 0), (0.15, 1), (0.7, 0.8), (1, 0)],
    )
    place(out, 0.1, chirp)
    return out, VOICE


def trill(rng, seconds=0.2, top=700):
    """The cat's chirrup, 'mrrp': a short rising call broken up 30 times a second."""
    n = _n(seconds)
    call = voice(
        rng,
        seconds,
        pitch=[(0, top * 0.75), (0.7, top), (1, top * 0.95)],
        formants=[([(0, 800), (1, 1200)], 300), ([(0, 2000), (1, 2200)], 420)],
        loud=[(0, 0), (0.2, 1), (0.8, 0.8), (1, 0)],
        mouth=[(0, 700), (0.5, 5000), (1, 5000)],
    )
    roll = 0.55 + 0.45 * np.cos(2 * np.pi * 30 * np.arange(n) / RATE) * _curve(
        [(0, 1), (0.6, 1), (1, 0)], n
    )
    return call * roll


def st5():
    """Yarn ball: two soft paw pats, the ball rolling off over the floor, and a
    pleased chirrup."""
    rng = np.random.default_rng(15)
    out = np.zeros(_n(0.6))
    for s in (0.0, 0.13):
        pat = low(rng.standard_normal(_n(0.05)), 400) * decay(_n(0.05), 0.008)
        place(out, s, pat, 1.0)
    m = _n(0.35)
    bumps = 0.6 + 0.4 * np.abs(np.sin(2 * np.pi * 6 * np.arange(m) / RATE))
    roll = band(rng.standard_normal(m), 120, 900) * bumps * _curve([(0, 0), (0.15, 1), (1, 0)], m)
    place(out, 0.15, roll, 0.25)
    place(out, 0.36, trill(rng, 0.2), 0.5)
    return out, VOICE


def st9():
    """The other cat, tapped: a short purr rising into a happy meow."""
    rng = np.random.default_rng(19)
    out = np.zeros(_n(0.9))
    place(out, 0.0, purr(rng, 0.4), 0.6)
    place(out, 0.25, meow(rng))
    return out, VOICE


# --- found item -------------------------------------------------------------


def bell(freq, seconds):
    """A small bell: partials at the ratios of a struck bar, the high ones dying first."""
    n = _n(seconds)
    t = np.arange(n) / RATE
    partials = [(1.0, 1.0, 1.0), (2.76, 0.45, 0.45), (5.40, 0.22, 0.25), (8.93, 0.1, 0.15)]
    ring = sum(
        a * np.sin(2 * np.pi * freq * r * t) * decay(n, seconds * 0.35 * d)
        for r, a, d in partials
        if freq * r < 16000
    )
    return ring * (1 - decay(n, 0.001)) * np.cos(np.linspace(0, np.pi / 2, n)) ** 0.5


def itemget():
    """A rising sparkle: four bell notes up a C major chord and a shimmer."""
    rng = np.random.default_rng(20)
    out = np.zeros(_n(1.3))
    for i, f in enumerate((1046.5, 1318.5, 1568.0, 2093.0)):
        place(out, i * 0.08, bell(f, 1.0 if i == 3 else 0.6), 0.8 if i < 3 else 1.0)
    shimmer = high(rng.standard_normal(_n(0.8)), 6000) * _curve(
        [(0, 0), (0.15, 1), (1, 0)], _n(0.8)
    )
    place(out, 0.24, shimmer, 0.03)
    return out, REWARD


def _mono(make):
    def effect():
        x, target = make()
        return x[:, None], target

    return effect


EFFECTS = {f.__name__: _mono(f) for f in (st1, st2, st3, st4, st5, st6, st7, st8, st9, itemget)}


# --- the rain loop ----------------------------------------------------------


def _circular_noise(rng, n, shape):
    """Noise of exactly n samples whose spectrum has the given shape (a function of
    frequency): built from random phases, so it repeats after n without a seam."""
    f = np.fft.rfftfreq(n, 1 / RATE)
    spectrum = shape(np.maximum(f, 1.0)) * np.exp(2j * np.pi * rng.random(len(f)))
    spectrum[0] = 0
    x = np.fft.irfft(spectrum, n)
    return x / np.sqrt(np.mean(x**2))


def _pan_gains(rng, spread=1.0):
    """Equal-power gains (left, right) for a place drawn across the stereo field."""
    angle = (0.5 + spread * (rng.random() - 0.5)) * np.pi / 2
    return np.cos(angle), np.sin(angle)


def _place_circular(out, start, sound, gains):
    idx = (start + np.arange(len(sound))) % len(out)
    out[idx, 0] += gains[0] * sound
    out[idx, 1] += gains[1] * sound


def _drop(rng, f, tau, click=0.3):
    """One drop striking a leaf or a stone: a click of a fraction of a millisecond, then the
    struck surface ringing at f for a few milliseconds, its pitch sagging as it settles."""
    n = _n(tau * 6) + _n(0.001)
    t = np.arange(n) / RATE
    ring = np.sin(2 * np.pi * f * t * (1 - 0.15 * t / t[-1]) + rng.uniform(0, 2 * np.pi)) * np.exp(
        -t / tau
    )
    tick = rng.standard_normal(n) * np.exp(-t / 0.00025)
    return (ring + click * tick) * (1 - np.exp(-t / 0.00008))


def _plink(rng):
    """A drop into a puddle: the small bubble it traps rings and rises as it closes."""
    m = _n(0.04)
    tt = np.arange(m) / RATE
    f0 = rng.uniform(1400, 3200)
    return np.sin(2 * np.pi * np.cumsum(f0 * (1 + 0.8 * tt / 0.04)) / RATE) * decay(m, 0.01)


def rain(n):
    """Steady rain close by, n samples of stereo, looping exactly on itself. Heard as drops:
    a patter of many small ones on the leaves, nearer drops that strike out of it one by one,
    now and then one into a puddle, and two drips from the eaves that keep their own slow
    time, one on each side; under them a soft wash of the rain further off (with slow gusts)
    and a low rumble. Every drop has its own place between the speakers."""
    rng = np.random.default_rng(21)
    seconds = n / RATE
    hiss = lambda f: (f / 1000) ** -0.4 / (1 + (300 / f) ** 2) / (1 + (f / 7000) ** 4)
    rumble = lambda f: 1 / (1 + (f / 180) ** 4) / (1 + (40 / f) ** 2)
    t = np.arange(n) / RATE
    # Gusts: slow swells with a whole number of cycles per loop.
    gust = (
        1
        + 0.2 * np.sin(2 * np.pi * 3 * t / seconds)
        + 0.1 * np.sin(2 * np.pi * 7 * t / seconds + 1.3)
    )
    out = np.zeros((n, 2))
    common = _circular_noise(rng, n, hiss)
    for ch in range(2):
        own = _circular_noise(rng, n, hiss)
        out[:, ch] = (0.5 * common + 0.85 * own) * gust * 0.1 + 0.05 * _circular_noise(
            rng, n, rumble
        )
    # The patter: many small drops, most of them faint.
    for start in rng.integers(0, n, int(160 * seconds)):
        strength = min(1.0, rng.pareto(2.5) * 0.12 + 0.02)
        drop = _drop(rng, rng.uniform(2500, 7000), rng.uniform(0.0006, 0.0015), click=0.5)
        _place_circular(out, start, strength * drop, _pan_gains(rng))
    # Nearer drops: fewer, louder, lower and ringing longer.
    for start in rng.integers(0, n, int(14 * seconds)):
        strength = min(1.0, rng.pareto(2.0) * 0.25 + 0.2)
        drop = _drop(rng, rng.uniform(1200, 4000), rng.uniform(0.0015, 0.004))
        _place_circular(out, start, 1.6 * strength * drop, _pan_gains(rng, 0.9))
    for start in rng.integers(0, n, int(4 * seconds)):
        _place_circular(out, start, rng.uniform(0.1, 0.3) * _plink(rng), _pan_gains(rng, 0.6))
    # The eaves: a drip about every 0.9 s on the left and every 1.3 s on the right, never
    # quite regular, each landing on the same stone with the same note.
    for every, side, f in ((0.9, 0.25, 1700.0), (1.3, 0.8, 2300.0)):
        angle = side * np.pi / 2
        at = rng.uniform(0, every)
        while at < seconds:
            drop = _drop(rng, f * rng.uniform(0.97, 1.03), 0.005)
            _place_circular(
                out, _n(at), rng.uniform(0.3, 0.5) * drop, (np.cos(angle), np.sin(angle))
            )
            at += every * rng.uniform(0.85, 1.15)
    return out
