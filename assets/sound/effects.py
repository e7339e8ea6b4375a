"""SoX recipes of the game's sound effects.

Each effect is a list of layers; a layer is (start seconds, SoX arguments that
synthesise it from `sox -n`).  The layers are mixed, then the effect is
normalised (see build_sound.py).  "rain1" is special: a seamless loop.
"""


def bite(start, centre=1600, width=1400, length=0.07, gain=-2):
    # one crunchy bite: a short burst of filtered noise with a fast decay
    return (start, ["synth", f"{length}", "pinknoise", "band", f"{centre}", f"{width}",
                    "fade", "q", "0.004", f"{length}", f"{length * 0.8:.3f}", "gain", f"{gain}"])


def blip(start, f0, f1, length=0.06, wave="sine", gain=-4):
    return (start, ["synth", f"{length}", wave, f"{f0}-{f1}",
                    "fade", "q", "0.003", f"{length}", f"{length * 0.6:.3f}", "gain", f"{gain}"])


def bell(start, freq, length=0.5, gain=-6):
    return (start, ["synth", f"{length}", "pluck", f"{freq}",
                    "fade", "q", "0.002", f"{length}", f"{length * 0.9:.3f}", "gain", f"{gain}"])


EFFECTS = {
    # level 1: fish -- two crunchy munches
    "st1": [bite(0.00), bite(0.11, 1300), bite(0.24, 1700, length=0.06)],
    # level 2: milk -- three quick laps
    "st2": [blip(0.00, 500, 1100), blip(0.12, 520, 1150), blip(0.24, 480, 1050)],
    # level 3: shrimp -- brighter crunches
    "st3": [bite(0.00, 2600, 2000, 0.05), bite(0.08, 3000, 2200, 0.05),
            bite(0.17, 2400, 1800, 0.06)],
    # level 4: butterfly -- a sparkly flutter that rises away
    "st4": [blip(0.00, 900, 1800, 0.08, gain=-6), blip(0.07, 1100, 2200, 0.08, gain=-7),
            blip(0.14, 1300, 2600, 0.08, gain=-8), blip(0.21, 1500, 3000, 0.10, gain=-9)],
    # level 5: yarn ball -- a soft boing
    "st5": [(0.00, ["synth", "0.35", "sine", "180-420", "tremolo", "18", "40",
                    "fade", "q", "0.005", "0.35", "0.25", "gain", "-3"]),
            blip(0.18, 420, 300, 0.12, gain=-8)],
    # level 6: rice ball -- soft low munches
    "st6": [bite(0.00, 700, 600, 0.09), bite(0.16, 600, 500, 0.09), bite(0.30, 750, 600, 0.08)],
    # level 7: dango -- a wooden tap, then a munch
    "st7": [(0.00, ["synth", "0.08", "sine", "880", "fade", "q", "0.001", "0.08", "0.07",
                    "gain", "-2"]),
            bite(0.10, 900, 800, 0.08), bite(0.22, 1100, 900, 0.07)],
    # level 8: chicken -- chewy bites
    "st8": [bite(0.00, 1100, 900, 0.09, -1), bite(0.14, 900, 800, 0.10, -1),
            bite(0.30, 1200, 1000, 0.07, -2)],
    # level 9: tapping the cat -- a happy two-note chime
    "st9": [bell(0.00, 1046.5, 0.35, -4), bell(0.10, 1568.0, 0.45, -5)],
    # item found -- a rising sparkle arpeggio
    "itemget": [bell(0.00, 1046.5, 0.5), bell(0.08, 1318.5, 0.5), bell(0.16, 1568.0, 0.5),
                bell(0.24, 2093.0, 0.8, -5),
                (0.24, ["synth", "0.8", "sine", "2093", "fade", "q", "0.01", "0.8", "0.7",
                        "gain", "-16"])],
}

# The rain loop: steady filtered noise (the wash) plus a patter layer.
RAIN_SECONDS = 8.0
RAIN_LAYERS = [
    ["synth", "{len}", "pinknoise", "highpass", "400", "lowpass", "6000", "gain", "-6"],
    ["synth", "{len}", "brownnoise", "lowpass", "900", "gain", "-10"],
    ["synth", "{len}", "whitenoise", "highpass", "3000", "tremolo", "13", "60", "gain", "-18"],
]
