"""Note lists of the game's four pieces of music.

Each song is a dict:
  tempo   beats per minute (a beat is a quarter note)
  bars    number of 4/4 bars of music
  loop    True: the piece loops seamlessly (its length is exactly `bars`);
          False: it is played once and rings out for `tail` seconds
  lufs    its integrated loudness in the file (the game plays music at 0.5, 6 dB
          lower): the lively play music loudest, the reading music calmest
  width   optional: the gain of the mix's side (left minus right) above 300 Hz, to
          open the stereo image beyond what the pans give (the mono sum stays)
  parts   list of parts made by part(): an instrument (GM program, 0-based, or
          'drums'), its soundfont, channel volume, pan, reverb and chorus sends,
          an optional expression curve and the notes, a list of
          (beat, length, midi key, velocity)

Melodies are written as text: "A4:1 C5:.5 r:.5" (note name and octave, or r for a
rest, and a length in beats; a missing length repeats the last one).
Notes are humanised a little (timing and velocity), the same way on every build.
"""

import random

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORDS = {  # chord tones as semitones above C (root first)
    "C": (0, 4, 7),
    "Cm": (0, 3, 7),
    "C7": (0, 4, 7, 10),
    "D": (2, 6, 9),
    "Dm": (2, 5, 9),
    "D7": (2, 6, 9, 12),
    "E": (4, 8, 11),
    "Em": (4, 7, 11),
    "F": (5, 9, 12),
    "Fm": (5, 8, 12),
    "F7": (5, 9, 12, 15),
    "G": (7, 11, 14),
    "Gm": (7, 10, 14),
    "G7": (7, 11, 14, 17),
    "A": (9, 13, 16),
    "Am": (9, 12, 16),
    "Bb": (10, 14, 17),
    "Bm": (11, 14, 18),
}


def key_of(name):
    """'C#5' -> MIDI key (C4 = 60)."""
    n = NOTE_BASE[name[0]]
    i = 1
    while i < len(name) and name[i] in "#b":
        n += 1 if name[i] == "#" else -1
        i += 1
    octave = int(name[i:])
    return 12 * (octave + 1) + n


def melody(text, start=0.0, vel=96):
    notes, t, dur = [], start, 1.0
    for tok in text.split():
        if ":" in tok:
            name, d = tok.split(":")
            dur = float(d)
        else:
            name = tok
        if name != "r":
            notes.append((t, dur * 0.95, key_of(name), vel))
        t += dur
    return notes, t


def transpose(notes, semis):
    return [(b, l, k + semis, v) for (b, l, k, v) in notes]


# --- accompaniment patterns ------------------------------------------------


def bass_two_beat(chords, octave_c=36, vel=88):
    """Root on beat 1, fifth on beat 3 (bouncy)."""
    out = []
    for bar, ch in enumerate(chords):
        tones = CHORDS[ch]
        root = octave_c + tones[0] % 12
        fifth = root + 7 if root + 7 <= octave_c + 19 else root - 5
        out.append((bar * 4 + 0, 0.9, root, vel))
        out.append((bar * 4 + 2, 0.9, fifth, vel - 8))
    return out


def offbeat_chords(chords, octave_c=60, vel=70):
    """Short chord stabs on beats 2 and 4."""
    out = []
    for bar, ch in enumerate(chords):
        tones = CHORDS[ch][:3]
        for beat in (1, 3):
            for t in tones:
                out.append(
                    (
                        bar * 4 + beat,
                        0.4,
                        octave_c + t % 12 if t % 12 >= 3 else octave_c + 12 + t % 12,
                        vel,
                    )
                )
    return out


def arpeggio(chords, octave_c=48, vel=64, pattern=(0, 1, 2, 3, 2, 1, 0, 1), step=0.5, hold=1.0):
    """Broken chords in eighths over root / fifth / octave / tenth."""
    out = []
    for bar, ch in enumerate(chords):
        tones = CHORDS[ch]
        root = octave_c + tones[0] % 12
        third = tones[1] - tones[0]
        fifth = tones[2] - tones[0]
        ladder = [root, root + fifth, root + 12, root + 12 + third, root + 12 + fifth]
        n = int(round(4 / step))
        for i in range(n):
            k = ladder[pattern[i % len(pattern)]]
            out.append((bar * 4 + i * step, step * hold * 1.8, k, vel - (0 if i % 4 == 0 else 10)))
    return out


def pad(chords, octave_c=60, vel=52, bars_per_chord=1):
    out = []
    for bar, ch in enumerate(chords):
        for t in CHORDS[ch][:3]:
            out.append((bar * 4, 4.0 * bars_per_chord - 0.05, octave_c + t, vel))
    return out


def bass_whole(chords, octave_c=36, vel=70):
    out = []
    for bar, ch in enumerate(chords):
        out.append((bar * 4, 3.9, octave_c + CHORDS[ch][0] % 12, vel))
    return out


# Shaker figures of two bars, as beats: off-beats with a pickup now and then, never a steady
# stream of eighths, and the fourth pair of bars left out so that the phrase breathes.
SHAKER_FIGURES = (
    (1.5, 3.5, 4.5, 5.5, 7.5, 7.75),
    (0.5, 1.5, 3.5, 5.5, 6.5, 7.5),
    (1.5, 2.75, 3.5, 5.5, 7.5),
)


def shaker_phrases(bars, vel=48):
    out = []
    for pair in range(bars // 2):
        if pair % 4 == 3:
            continue
        for i, beat in enumerate(SHAKER_FIGURES[pair % len(SHAKER_FIGURES)]):
            out.append(
                (pair * 8 + beat, 0.1, 70, vel - (0 if beat % 1 == 0.5 else 10) - 4 * (i % 2))
            )
    return out


def drums_groove(bars, vel=60, phrase=8):
    """Kick on 1 and 3 (a pickup kick before 3 every other bar), clap on 2 and 4, the shaker's
    phrases, and a tambourine shake ending each phrase."""
    KICK, CLAP, TAMB = 36, 39, 54
    out = shaker_phrases(bars, vel - 12)
    for bar in range(bars):
        b0 = bar * 4
        out += [(b0, 0.2, KICK, vel + 20), (b0 + 2, 0.2, KICK, vel + 10)]
        if bar % 2:
            out.append((b0 + 1.5, 0.2, KICK, vel))
        out += [(b0 + 1, 0.2, CLAP, vel - 5), (b0 + 3, 0.2, CLAP, vel - 5)]
        if (bar + 1) % phrase == 0:
            out += [(b0 + 3.5, 0.2, TAMB, vel), (b0 + 3.75, 0.2, TAMB, vel - 10)]
    return out


def drums_soft(bars, vel=50):
    """Under the flute: a soft kick on 1, and from the second half a tambourine on 2 and 4."""
    KICK, TAMB = 36, 54
    out = []
    for bar in range(bars):
        b0 = bar * 4
        out.append((b0, 0.2, KICK, vel + 12))
        if bar % 4 == 3:
            out.append((b0 + 2.5, 0.2, KICK, vel))
        if bar >= bars // 2:
            out += [(b0 + 1, 0.2, TAMB, vel - 8), (b0 + 3, 0.2, TAMB, vel - 4)]
    return out


def drums_brushed(bars, vel=56):
    """Kick on 1 and the and of 3, side stick on 2 and 4, a pedal hi-hat with them and an open
    hi-hat on the and of 4 every other bar."""
    KICK, STICK, PEDAL, OPEN = 36, 37, 44, 46
    out = []
    for bar in range(bars):
        b0 = bar * 4
        out += [(b0, 0.2, KICK, vel + 12), (b0 + 2.5, 0.2, KICK, vel)]
        out += [(b0 + 1, 0.2, STICK, vel), (b0 + 3, 0.2, STICK, vel)]
        out += [(b0 + 1, 0.1, PEDAL, vel - 20), (b0 + 3, 0.1, PEDAL, vel - 16)]
        if bar % 2:
            out.append((b0 + 3.5, 0.4, OPEN, vel - 18))
    return out


def triangle(bars, vel=50, every=2):
    return [(bar * 4, 2.0, 81, vel) for bar in range(0, bars, every)]


def tom_fill(bar, vel=70):
    """Sixteenths down the toms over the last two beats of the bar, then a crash on the next one."""
    toms = (50, 50, 48, 48, 47, 47, 45, 45)
    out = [(bar * 4 + 2 + i * 0.25, 0.2, k, vel + i * 3) for i, k in enumerate(toms)]
    return out + [(bar * 4 + 4, 1.0, 49, vel + 10)]


def counter(chords, octave_c=72, vel=56):
    """A slow counter line: the third of each chord, then its fifth, a half note each."""
    out = []
    for bar, ch in enumerate(chords):
        tones = CHORDS[ch]
        out.append((bar * 4, 1.9, octave_c + tones[1] % 12, vel))
        out.append((bar * 4 + 2, 1.9, octave_c + tones[2] % 12, vel - 6))
    return out


def at(notes, bar):
    """The notes moved to start at the given bar."""
    return [(b + bar * 4, l, k, v) for (b, l, k, v) in notes]


def between(notes, bar0, bar1):
    return [n for n in notes if bar0 * 4 <= n[0] < bar1 * 4]


def softer(notes, by):
    return [(b, l, k, v - by) for (b, l, k, v) in notes]


def part(name, program, volume, pan, notes, font="ms", reverb=40, chorus=0, expr=None, swing=0.012):
    """One instrument of a song. Its notes are humanised with a generator seeded by
    its name: onsets move by up to `swing` beats, velocities by up to 5."""
    rng = random.Random(name)
    human = []
    for b, l, k, v in sorted(notes):
        human.append((b + rng.uniform(-swing, swing) if b > 0 else b, l, k, v + rng.randint(-5, 5)))
    return dict(
        name=name,
        program=program,
        volume=volume,
        pan=pan,
        notes=human,
        font=font,
        reverb=reverb,
        chorus=chorus,
        expr=expr,
    )


# --- the songs ---------------------------------------------------------------

IKUSEI_A = (
    "A4:1 C5:.5 A4:.5 F4:1 C5:1 "
    "G4:1 E4:.5 G4:.5 C5:2 "
    "A4:1 D5:.5 C5:.5 A4:1 F4:1 "
    "G4:1.5 A4:.5 Bb4:1 D5:1 "
    "C5:1 A4:.5 C5:.5 F5:1 E5:.5 D5:.5 "
    "E5:1 C5:1 G4:2 "
    "D5:1 Bb4:.5 D5:.5 C5:1 Bb4:1 "
    "A4:1 G4:1 E4:1 G4:1 "
    "F5:1 E5:.5 D5:.5 A4:1 D5:1 "
    "D5:1 C5:.5 Bb4:.5 F4:2 "
    "A4:.5 Bb4:.5 C5:1 F5:1 C5:1 "
    "E5:1.5 D5:.5 C5:2 "
    "D5:1 F5:1 D5:1 Bb4:1 "
    "C5:1 A4:1 F4:1 A4:1 "
    "G4:1 Bb4:1 E5:1 D5:.5 C5:.5 "
    "F5:2 r:2"
)

IKUSEI_B = (
    "D5:1.5 C5:.5 Bb4:1 F5:1 "
    "E5:2 G5:1 E5:1 "
    "C5:1.5 A4:.5 E5:1 C5:1 "
    "D5:3 r:1 "
    "Bb4:1 D5:1 G5:1 F5:.5 E5:.5 "
    "E5:1.5 D5:.5 C5:2 "
    "A4:1 C5:1 F5:1 A5:1 "
    "G5:1 F5:1 Eb5:2 "
    "D5:1.5 F5:.5 Bb5:1 A5:.5 G5:.5 "
    "G5:1 E5:1 C5:1 E5:1 "
    "A5:1.5 G5:.5 E5:1 C5:1 "
    "F5:1 E5:.5 D5:.5 A4:2 "
    "Bb4:1 D5:1 G5:1 Bb5:1 "
    "A5:1 F5:1 D5:1 Bb4:1 "
    "C5:1 E5:1 G5:1 Bb5:1 "
    "A5:.5 G5:.5 F5:.5 E5:.5 D5:.5 C5:.5 Bb4:.5 G4:.5"
)

IKUSEI_TURN = (
    "F5:1 D5:.5 C5:.5 Bb4:1 D5:1 "
    "E5:1 C5:.5 D5:.5 E5:1 G5:1 "
    "F5:1 A5:1 F5:1 D5:1 "
    "E5:1 G5:1 Bb5:.5 A5:.5 G5:.5 E5:.5"
)


def ikusei():
    """Play field: cheerful and bouncy, F major, 64 bars at 120 (128 s), looped.

    intro (bars 0-3): marimba broken chords, pizzicato, a few shakes
    A  (4-19):  the tune on marimba, bass, pizzicato, kick and clap with shaker phrases
    A' (20-35): the tune on flute, glockenspiel doubling its second half,
                marimba broken chords and a string pad under it, a soft kick and tambourine
    B  (36-51): a new tune on clarinet over the subdominant, piano off-beats,
                brushed drums
    break (52-59): the tune's first half on glockenspiel, pizzicato arpeggios, a triangle
    turn (60-63): marimba run, drums and a tom fill into a crash on the intro's first beat

    The parts sit apart from left to right (marimba and piano left, pizzicato, flute, clarinet
    and glockenspiel right, bass and drums in the middle), so the field has width.
    """
    intro = ["F", "Bb", "Gm", "C7"]
    a = ["F", "C", "Dm", "Bb", "F", "C", "Bb", "C", "Dm", "Bb", "F", "C", "Bb", "F", "C7", "F"]
    b = ["Bb", "C", "Am", "Dm", "Gm", "C", "F", "F7", "Bb", "C", "Am", "Dm", "Gm", "Bb", "C", "C7"]
    brk = a[:8]
    turn = ["Bb", "C", "Dm", "C7"]
    tune, _ = melody(IKUSEI_A, 0, vel=100)
    marimba = (
        at(arpeggio(intro, 60, 70, pattern=(0, 1, 2, 3, 4, 3, 2, 1)), 0)
        + at(tune, 4)
        + at(arpeggio(a, 48, 60), 20)
        + at(melody(IKUSEI_TURN, 0, vel=88)[0], 60)
    )
    flute = at(tune, 20)
    glock = [(bb, l, k, 64) for (bb, l, k, v) in transpose(between(at(tune, 20), 28, 36), 12)] + at(
        softer(between(tune, 0, 8), 18), 52
    )
    clarinet = at(melody(IKUSEI_B, 0, vel=96)[0], 36)
    pizz = (
        at(offbeat_chords(intro + a + a, 60, 70), 0)
        + at(arpeggio(brk, 60, 66, step=0.5), 52)
        + at(offbeat_chords(turn, 60, 74), 60)
    )
    piano = at(offbeat_chords(b, 60, 62), 36)
    strings = at(pad(a + b, 60, 50), 20)
    bass = (
        at(bass_two_beat(intro + a + a + b, 36, 92), 0)
        + at(bass_whole(brk, 36, 80), 52)
        + at(bass_two_beat(turn, 36, 96), 60)
    )
    drums = (
        at(shaker_phrases(4, 44), 0)
        + at(drums_groove(16, 58), 4)
        + at(drums_soft(16), 20)
        + at(drums_brushed(16), 36)
        + at(triangle(8, 46), 52)
        + at(drums_groove(4, 58, phrase=99), 60)
        + tom_fill(63, 58)
    )
    # The strings breathe with the phrases: up over four bars, back over four.
    swell = [(20 * 4 + i * 16, 70 if i % 2 == 0 else 100) for i in range(9)]
    return dict(
        tempo=120,
        bars=64,
        loop=True,
        lufs=-17.0,
        width=1.25,
        parts=[
            part("marimba", 12, 110, 30, marimba, reverb=48),
            part(
                "flute", 73, 96, 94, flute, reverb=56, expr=[(0, 110), (35 * 4, 110), (36 * 4, 110)]
            ),
            part("glock", 9, 72, 110, glock, font="fluid", reverb=56),
            part("clarinet", 71, 100, 96, clarinet, reverb=54),
            part("pizz", 45, 86, 104, pizz, font="fluid", reverb=48),
            part("piano", 0, 70, 26, piano, reverb=48),
            part("strings", 48, 64, 64, strings, reverb=64, chorus=64, expr=swell),
            part("bass", 32, 100, 58, bass, swing=0.006),
            part("drums", "drums", 82, 64, drums, swing=0.006),
        ],
    )


def story():
    """Story reading: calm, C major, 32 bars at 76 (101 s), looped.

    The tune on flute over piano broken chords and strings; then again on piano,
    with harp instead of the broken chords, a flute counter line and a cello."""
    chords = ["C", "Am", "F", "G", "Em", "Am", "Dm", "G", "C", "Am", "F", "G", "F", "G", "C", "G"]
    tune, _ = melody(
        "E5:2 D5:1 C5:1 "
        "C5:2 B4:1 A4:1 "
        "A4:1.5 C5:.5 F5:1 E5:1 "
        "D5:3 r:1 "
        "G5:2 E5:1 B4:1 "
        "C5:2 A4:2 "
        "F5:1 E5:1 D5:1 A4:1 "
        "B4:3 r:1 "
        "E5:2 G5:1 E5:1 "
        "A5:2 E5:2 "
        "F5:1.5 E5:.5 D5:1 C5:1 "
        "D5:2 G4:2 "
        "A4:1 C5:1 F5:1 E5:1 "
        "D5:1 C5:1 B4:1 D5:1 "
        "C5:4 "
        "r:2 G4:1 B4:1",
        vel=80,
    )
    both = chords + chords
    swell = [(i * 16, 80 if i % 2 == 0 else 108) for i in range(9)]
    return dict(
        tempo=76,
        bars=32,
        loop=True,
        lufs=-18.5,
        parts=[
            part("flute", 73, 92, 70, tune + at(softer(counter(chords, 72, 60), 6), 16), reverb=60),
            part("piano", 0, 92, 56, arpeggio(chords, 48, 60) + at(tune, 16), reverb=55),
            part(
                "harp",
                46,
                84,
                44,
                at(arpeggio(chords, 48, 56, pattern=(0, 1, 2, 3, 4, 3, 2, 1)), 16),
                font="fluid",
                reverb=60,
            ),
            part("strings", 49, 70, 64, pad(both, 60, 46), reverb=70, expr=swell),
            part("cello", 42, 74, 52, at(counter(chords, 48, 58), 16), reverb=60),
            part("bass", 32, 70, 60, bass_whole(both, 36, 64), swing=0.006),
        ],
    )


def opening():
    """Prologue: music box and harp, G major, played once (~67 s).
    Strings and a cello come in after four bars, a flute doubles the last
    phrases and a horn warms the close."""
    chords = [
        "G",
        "D",
        "Em",
        "C",
        "G",
        "Bm",
        "C",
        "D",
        "Em",
        "C",
        "G",
        "D",
        "C",
        "Am",
        "D",
        "D",
        "G",
        "C",
        "D",
        "G",
    ]
    mel, _ = melody(
        "B4:1.5 D5:.5 G5:2 "
        "F#5:1 E5:1 D5:2 "
        "E5:1.5 G5:.5 B5:1 A5:1 "
        "G5:2 E5:2 "
        "D5:1.5 B4:.5 D5:1 G5:1 "
        "F#5:2 D5:1 B4:1 "
        "C5:1 E5:1 G5:1 E5:1 "
        "D5:3 r:1 "
        "B5:2 A5:1 G5:1 "
        "E5:2 G5:1 E5:1 "
        "D5:1.5 E5:.5 D5:1 B4:1 "
        "A4:3 r:1 "
        "C5:1 E5:1 A5:1 G5:1 "
        "E5:1 C5:1 A4:2 "
        "F#5:1 A5:1 D6:1 C6:1 "
        "A5:3 r:1 "
        "B5:1.5 A5:.5 G5:2 "
        "E5:1 G5:1 C6:2 "
        "A5:1 F#5:1 D5:1 F#5:1 "
        "G5:4",
        vel=84,
    )
    final = [(80, 6.0, k, 58) for k in (43, 55, 59, 62, 67)]
    harp = arpeggio(chords, 48, 58, pattern=(0, 1, 2, 3, 4, 3, 2, 1)) + [(80, 6.0, 55, 60)]
    strings = [n for n in pad(chords, 55, 40) if n[0] >= 16] + final
    cello = between(bass_whole(chords, 36, 60), 4, 20) + [(80, 6.0, 31, 60)]
    horn = between(counter(chords, 60, 54), 16, 20) + [(80, 6.0, 59, 56)]
    swell = [(16, 70), (48, 100), (64, 90), (80, 112), (86, 90)]
    return dict(
        tempo=80,
        bars=21,
        loop=False,
        tail=4.0,
        lufs=-17.5,
        parts=[
            part("celesta", 8, 100, 72, mel, reverb=60),
            part(
                "musicbox",
                10,
                60,
                50,
                [(b, l, k + 12, 48) for (b, l, k, v) in mel if b >= 32],
                font="fluid",
            ),
            part("flute", 73, 70, 80, softer(between(mel, 12, 20), 14), reverb=60),
            part("harp", 46, 92, 56, harp, font="fluid", reverb=60),
            part("strings", 48, 70, 64, strings, reverb=70, expr=swell),
            part("cello", 42, 70, 50, cello, reverb=60, expr=swell),
            part("horn", 60, 62, 40, horn, reverb=70),
        ],
    )


def ending():
    """Ending: warm and grateful, F major, played once (~80 s).
    Oboe, then flute, over piano and strings; cello throughout, a horn and a
    soft choir carry the last section."""
    chords = [
        "F",
        "C",
        "Dm",
        "Am",
        "Bb",
        "F",
        "Gm",
        "C",
        "F",
        "C",
        "Dm",
        "Am",
        "Bb",
        "C",
        "F",
        "F",
        "Bb",
        "C",
        "Am",
        "Dm",
        "Gm",
        "C7",
        "F",
        "F",
    ]
    mel, _ = melody(
        "A4:2 C5:1 F5:1 "
        "E5:2 D5:1 C5:1 "
        "D5:2 F5:1 A5:1 "
        "G5:2 E5:2 "
        "F5:1.5 D5:.5 Bb4:2 "
        "C5:1.5 A4:.5 F4:2 "
        "G4:1 Bb4:1 D5:1 G5:1 "
        "E5:3 r:1 "
        "A5:2 G5:1 F5:1 "
        "G5:2 E5:1 C5:1 "
        "F5:2 E5:1 D5:1 "
        "E5:3 C5:1 "
        "D5:1 F5:1 Bb5:1 A5:1 "
        "G5:2 E5:1 G5:1 "
        "F5:4 "
        "r:4 "
        "D5:2 F5:1 D5:1 "
        "E5:2 G5:1 E5:1 "
        "C5:2 E5:1 A5:1 "
        "A5:2 F5:1 D5:1 "
        "Bb5:2 A5:1 G5:1 "
        "E5:2 G5:1 Bb5:1 "
        "A5:4 "
        "F5:4",
        vel=86,
    )
    piano = arpeggio(chords, 48, 62)
    piano = [n for n in piano if n[0] < 92] + [(92, 6.0, k, 64) for k in (41, 53, 57, 60, 65)]
    strings = pad(chords, 60, 44)
    strings = [n for n in strings if n[0] < 92] + [(92, 6.0, k, 50) for k in (53, 60, 65, 69)]
    cello = between(counter(chords, 48, 56), 0, 23) + [(92, 6.0, 41, 58)]
    horn = between(counter(chords, 60, 52), 16, 23) + [(92, 6.0, 57, 54)]
    choir = between(pad(chords, 60, 40), 16, 23) + [(92, 6.0, k, 44) for k in (60, 65, 69)]
    swell = [(0, 80), (32, 100), (60, 96), (64, 84), (88, 112), (98, 90)]
    return dict(
        tempo=76,
        bars=24,
        loop=False,
        tail=4.5,
        lufs=-17.5,
        parts=[
            part("oboe", 68, 80, 70, [n for n in mel if n[0] < 32], reverb=60),
            part("flute", 73, 92, 70, [n for n in mel if n[0] >= 32], reverb=60),
            part("piano", 0, 96, 56, piano, reverb=55),
            part("strings", 48, 72, 64, strings, reverb=70, expr=swell),
            part("cello", 42, 68, 48, cello, reverb=60, expr=swell),
            part("horn", 60, 60, 40, horn, reverb=70),
            part("choir", 52, 54, 80, choir, reverb=80, expr=swell),
            part(
                "bass",
                32,
                68,
                60,
                [n for n in bass_whole(chords, 36, 62) if n[0] < 92] + [(92, 6.0, 41, 62)],
                swing=0.006,
            ),
        ],
    )


def house_film():
    """The house reward video's music (assets/film/house_film.txt), eight bars at 96 (20 s),
    two bars for each part of the cat's day: waking on celesta and harp, playing on marimba
    over pizzicato, the milk on clarinet, and falling asleep on the music box, on a held
    chord that rings out as the picture goes dark."""
    chords = ["F", "C", "Dm", "Bb", "F", "C", "Bb", "F"]
    wake, _ = melody("C5:1.5 F5:.5 A5:2 G5:1 E5:1 C5:2", vel=80)
    play, _ = melody(
        "D5:.5 F5:.5 A5:.5 F5:.5 D5:.5 F5:.5 A5:1 " "Bb4:.5 D5:.5 F5:.5 D5:.5 Bb5:1 A5:1",
        start=8,
        vel=92,
    )
    milk, _ = melody("A4:1 C5:.5 F5:.5 E5:1 C5:1 G4:1 C5:.5 E5:.5 G5:1 E5:1", start=16, vel=84)
    sleep, _ = melody("D5:2 Bb4:1 F4:1 A4:4", start=24, vel=66)
    harp = between(arpeggio(chords, 48, 54, pattern=(0, 1, 2, 3, 4, 3, 2, 1)), 0, 2)
    pizz = [n for n in bass_two_beat(chords, 48, 70) if 8 <= n[0] < 24]
    pizz += [(b + 1, 0.4, k + 12, v - 14) for (b, l, k, v) in pizz]
    strings = between(pad(chords, 53, 38), 2, 8) + [
        (28, 4.0, 65, 36),
        (28, 4.0, 69, 34),
        (28, 4.0, 72, 34),
    ]
    bass = bass_whole(chords, 36, 58)
    return dict(
        tempo=96,
        bars=8,
        loop=False,
        tail=1.5,
        lufs=-17.5,
        parts=[
            part("celesta", 8, 96, 72, wake, reverb=60),
            part(
                "harp",
                46,
                88,
                52,
                harp + between(arpeggio(chords, 48, 46, step=1.0), 6, 8),
                font="fluid",
                reverb=60,
            ),
            part("marimba", 12, 92, 76, play, reverb=40),
            part("pizzicato", 45, 76, 48, pizz, reverb=40),
            part("clarinet", 71, 84, 70, milk, reverb=50),
            part(
                "musicbox",
                10,
                70,
                60,
                sleep + [(b, l, k + 12, 40) for (b, l, k, v) in sleep],
                font="fluid",
                reverb=70,
            ),
            part("strings", 48, 64, 64, strings, reverb=70, expr=[(8, 80), (24, 96), (32, 70)]),
            part("cello", 42, 66, 52, bass, reverb=60),
        ],
    )


SONGS = {
    "ikusei": ikusei,
    "story": story,
    "opening": opening,
    "ending": ending,
    "house_film": house_film,
}
