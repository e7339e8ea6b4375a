"""Note lists of the game's four pieces of music.

Each song is a dict:
  tempo   beats per minute (a beat is a quarter note)
  bars    number of 4/4 bars of music
  loop    True: the piece loops seamlessly (its length is exactly `bars`);
          False: it is played once and rings out for `tail` seconds
  chords  one chord name per bar (used by the accompaniment patterns)
  parts   list of parts: (name, GM program (0-based) or 'drums', volume 0..127,
          pan 0..127, notes) where notes is a list of (beat, length, midi key, velocity)

Melodies are written as text: "A4:1 C5:.5 r:.5" (note name and octave, or r for a
rest, and a length in beats; a missing length repeats the last one).
"""

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORDS = {  # chord tones as semitones above C (root first)
    "C": (0, 4, 7), "Cm": (0, 3, 7), "C7": (0, 4, 7, 10),
    "D": (2, 6, 9), "Dm": (2, 5, 9), "D7": (2, 6, 9, 12),
    "E": (4, 8, 11), "Em": (4, 7, 11),
    "F": (5, 9, 12), "Fm": (5, 8, 12),
    "G": (7, 11, 14), "Gm": (7, 10, 14), "G7": (7, 11, 14, 17),
    "A": (9, 13, 16), "Am": (9, 12, 16),
    "Bb": (10, 14, 17), "Bm": (11, 14, 18),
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
                out.append((bar * 4 + beat, 0.4, octave_c + t % 12 if t % 12 >= 3 else octave_c + 12 + t % 12, vel))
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


def drums_light(bars, vel=60, fill_every=8):
    """Kick on 1 and 3, soft clap on 2 and 4, shaker eighths (GM drum keys)."""
    KICK, CLAP, SHAKER, TAMB = 36, 39, 70, 54
    out = []
    for bar in range(bars):
        b0 = bar * 4
        out += [(b0, 0.2, KICK, vel + 20), (b0 + 2, 0.2, KICK, vel + 10)]
        out += [(b0 + 1, 0.2, CLAP, vel - 5), (b0 + 3, 0.2, CLAP, vel - 5)]
        for i in range(8):
            out.append((b0 + i * 0.5, 0.1, SHAKER, vel - (0 if i % 2 else 15)))
        if (bar + 1) % fill_every == 0:
            out += [(b0 + 3.5, 0.2, TAMB, vel), (b0 + 3.75, 0.2, TAMB, vel - 10)]
    return out


# --- the songs ---------------------------------------------------------------

def ikusei():
    """Play field: cheerful, bouncy, F major, loops (16 bars)."""
    chords = ["F", "C", "Dm", "Bb", "F", "C", "Bb", "C",
              "Dm", "Bb", "F", "C", "Bb", "F", "C7", "F"]
    mel, _ = melody(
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
        "F5:2 r:2", vel=100)
    glock = [n for n in transpose(mel, 12) if n[0] >= 32]  # sparkle on the second half
    glock = [(b, l, k, 62) for (b, l, k, v) in glock]
    return dict(
        tempo=126, bars=16, loop=True, chords=chords,
        parts=[
            ("melody", 12, 110, 64, mel),           # marimba
            ("glock", 9, 70, 80, glock),            # glockenspiel
            ("bass", 32, 100, 58, bass_two_beat(chords, 36, 92)),   # acoustic bass
            ("stabs", 45, 84, 44, offbeat_chords(chords, 60, 72)),  # pizzicato strings
            ("drums", "drums", 80, 64, drums_light(16, 58)),
        ])


def story():
    """Story reading: calm, C major, loops (16 bars)."""
    chords = ["C", "Am", "F", "G", "Em", "Am", "Dm", "G",
              "C", "Am", "F", "G", "F", "G", "C", "G"]
    mel, _ = melody(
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
        "r:2 G4:1 B4:1", vel=80)
    return dict(
        tempo=76, bars=16, loop=True, chords=chords,
        parts=[
            ("flute", 73, 92, 70, mel),
            ("piano", 0, 92, 56, arpeggio(chords, 48, 60)),
            ("strings", 49, 66, 64, pad(chords, 60, 46)),
            ("bass", 32, 70, 60, bass_whole(chords, 36, 64)),
        ])


def opening():
    """Prologue: music box and harp, G major, played once (~63 s)."""
    chords = ["G", "D", "Em", "C", "G", "Bm", "C", "D",
              "Em", "C", "G", "D", "C", "Am", "D", "D",
              "G", "C", "D", "G"]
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
        "G5:4", vel=84)
    final = [(80, 6.0, k, 58) for k in (43, 55, 59, 62, 67)]
    harp = arpeggio(chords, 48, 58, pattern=(0, 1, 2, 3, 4, 3, 2, 1)) + [(80, 6.0, 55, 60)]
    strings = [n for n in pad(chords, 55, 40) if n[0] >= 16] + final
    return dict(
        tempo=80, bars=21, loop=False, tail=4.0, chords=chords,
        parts=[
            ("celesta", 8, 100, 72, mel),
            ("musicbox", 10, 60, 50, [(b, l, k + 12, 48) for (b, l, k, v) in mel if b >= 32]),
            ("harp", 46, 92, 56, harp),
            ("strings", 48, 70, 64, strings),
        ])


def ending():
    """Ending: warm and grateful, F major, played once (~79 s)."""
    chords = ["F", "C", "Dm", "Am", "Bb", "F", "Gm", "C",
              "F", "C", "Dm", "Am", "Bb", "C", "F", "F",
              "Bb", "C", "Am", "Dm", "Gm", "C7", "F", "F"]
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
        "F5:4", vel=86)
    piano = arpeggio(chords, 48, 62)
    piano = [n for n in piano if n[0] < 92] + [(92, 6.0, k, 64) for k in (41, 53, 57, 60, 65)]
    strings = pad(chords, 60, 44)
    strings = [n for n in strings if n[0] < 92] + [(92, 6.0, k, 50) for k in (53, 60, 65, 69)]
    return dict(
        tempo=76, bars=24, loop=False, tail=4.5, chords=chords,
        parts=[
            ("oboe", 68, 80, 70, [n for n in mel if n[0] < 32]),
            ("flute", 73, 92, 70, [n for n in mel if n[0] >= 32]),
            ("piano", 0, 96, 56, piano),
            ("strings", 48, 72, 64, strings),
            ("bass", 32, 68, 60, [n for n in bass_whole(chords, 36, 62) if n[0] < 92] + [(92, 6.0, 41, 62)]),
        ])


SONGS = {"ikusei": ikusei, "story": story, "opening": opening, "ending": ending}
