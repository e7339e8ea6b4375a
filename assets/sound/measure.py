#!/usr/bin/env python3
"""Measures the built sounds as the game hears them.

Every MP3 is decoded by SDL_mixer (the desktop host's own decoder, through
ctypes, on SDL's dummy audio device at the game's 44.1 kHz stereo), so the
loop length and the seam are those of the real playback, encoder delay and
padding included.

Per file it prints:
  rate      the sample rate stored in the MP3 (the game's device runs at 44100)
  length    decoded length in seconds
  LUFS      integrated loudness (ITU-R BS.1770: K-weighting, 400 ms blocks,
            absolute and relative gates); a file shorter than one block is
            measured padded with silence to 400 ms
  Mmax      the loudest 400 ms (maximum momentary loudness), which is how loud a
            short effect strikes the ear
  game      Mmax (effects) or LUFS (music, loops) at the volume the game plays it
            with: music and looped effects at 0.5, one-shot effects at 1.0
  peak      sample peak, dBFS
  >16k      energy above 16 kHz relative to the whole file, dB (an imaging band
            from resampling shows up here)
  corr      the correlation of the left and right channels over the whole file (1: the
            same on both speakers, 0: unrelated; a mono effect is 1)
For the rain (rain1) also
  drops     how far its drops stand out of the rain: the 99th percentile of the level
            above 2 kHz in 5 ms windows, in dB above the median window (a steady hiss
            scores about 2, single drops heard in it 8 and more)
and for the play-field loop (ikusei)
  tick      how strongly what sounds above 6 kHz (cymbals, shakers) comes back every
            0.25 s, an eighth note at its tempo: the autocorrelation of the onsets of its
            level in 5 ms windows, at that lag (a hi-hat ticking eighths all through scores
            about 0.5)
and for the other cat's meow (st9)
  meow      its pitch, followed in 30 ms windows where it is clearly voiced: how far it
            glides (semitones between its lowest and highest) and how much it wavers
            around its own smoothed course (per cent; a voice never holds quite still,
            a synthesised tone does)
For the looping files (ikusei, story, rain1) also the seam, the step across the
loop point from the last sample back to the first:
  jump      that step relative to the 99.9th percentile of all steps inside the
            file (below 1: no larger than the file's own motion)
  spectral  the spectral distance (dB, one-third-octave bands) between the 46 ms
            before and after the loop point, then the median and the 99th
            percentile of the same distance between all other adjacent 46 ms
            windows of the file (a note onset inside the music scores high too)
  click     the energy above 16.5 kHz in the 3 ms at the loop point, in dB above
            the 99th percentile of the file's own 3 ms windows (a click at the
            loop point shows up here; below 0: quieter than the file's busiest
            1 % of moments)

With --check it also fails (exit 1, one line per fault) unless every file is
stored at 44.1 kHz, peaks below -1 dBFS, every loop's seam is no larger than
the file's own motion (jump below 1) and clicks no louder than its busiest
moments (click below 0), the rain's drops stand out (drops at least 8 dB), and
the play-field loop has width (corr at most 0.8) and no eighth-note ticking
(tick below 0.3), and the meow glides at least 8 semitones and wavers at least
0.5 %.

    measure.py [--check] DIR        (DIR holds the built *.mp3, e.g. build/res/sound)
"""
import ctypes
import ctypes.util
import os
import subprocess
import sys

import numpy as np
from scipy.signal import butter, sosfilt

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402

RATE = 44100
RAIN = "rain1.mp3"
PLAY_LOOP = "ikusei.mp3"
DROPS_MIN_DB = 8.0
PLAY_LOOP_CORR_MAX = 0.8
TICK_MAX = 0.3
MEOW = "st9.mp3"
MEOW_GLIDE_MIN = 8.0
MEOW_WAVER_MIN = 0.5
LOOPS = ("ikusei.mp3", "story.mp3", "rain1.mp3")
MUSIC = ("ikusei.mp3", "story.mp3", "opening.mp3", "ending.mp3")
ORDER = MUSIC + tuple("st%d.mp3" % i for i in range(1, 10)) + ("itemget.mp3", "rain1.mp3")


class _Chunk(ctypes.Structure):
    _fields_ = [
        ("allocated", ctypes.c_int),
        ("abuf", ctypes.POINTER(ctypes.c_uint8)),
        ("alen", ctypes.c_uint32),
        ("volume", ctypes.c_uint8),
    ]


class Decoder:
    """SDL_mixer opened on the dummy device; decodes a file to float stereo."""

    def __init__(self):
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self.sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
        self.mix = ctypes.CDLL(
            ctypes.util.find_library("SDL2_mixer-2.0") or "libSDL2_mixer-2.0.so.0"
        )
        self.sdl.SDL_RWFromFile.restype = ctypes.c_void_p
        self.sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.mix.Mix_LoadWAV_RW.restype = ctypes.POINTER(_Chunk)
        self.mix.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.mix.Mix_FreeChunk.argtypes = [ctypes.POINTER(_Chunk)]
        if self.sdl.SDL_Init(0x10) != 0:  # SDL_INIT_AUDIO
            raise RuntimeError("SDL audio does not start")
        self.mix.Mix_Init(0x8)  # MIX_INIT_MP3
        if self.mix.Mix_OpenAudio(RATE, 0x8010, 2, 1024) != 0:  # AUDIO_S16LSB, stereo
            raise RuntimeError("SDL_mixer does not open")

    def decode(self, path):
        rw = self.sdl.SDL_RWFromFile(path.encode(), b"rb")
        chunk = self.mix.Mix_LoadWAV_RW(rw, 1)
        if not chunk:
            raise RuntimeError("SDL_mixer cannot decode " + path)
        c = chunk.contents
        raw = ctypes.string_at(c.abuf, c.alen)
        self.mix.Mix_FreeChunk(chunk)
        return np.frombuffer(raw, dtype="<i2").reshape(-1, 2).astype(np.float64) / 32768.0


def band_db(x, lo, hi=None):
    power = np.abs(np.fft.rfft(x.mean(axis=1))) ** 2
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    sel = (f >= lo) & (f < (hi if hi else RATE))
    return 10 * np.log10(max(power[sel].sum(), 1e-30) / max(power.sum(), 1e-30))


def _third_octaves(frames):
    """Energy (dB) in one-third-octave bands 50 Hz .. 16 kHz of each Hann window."""
    win = np.hanning(frames.shape[1])
    power = np.abs(np.fft.rfft(frames * win, axis=1)) ** 2
    f = np.fft.rfftfreq(frames.shape[1], 1 / RATE)
    edges = 50 * 2 ** (np.arange(0, 26) / 3)
    bands = [power[:, (f >= lo) & (f < hi)].sum(axis=1) for lo, hi in zip(edges[:-1], edges[1:])]
    return 10 * np.log10(np.maximum(np.array(bands).T, 1e-12))


def seam(x):
    mono = x.mean(axis=1)
    steps = np.abs(np.diff(x, axis=0)).max(axis=1)
    jump = np.abs(x[0] - x[-1]).max()
    ref = np.percentile(steps, 99.9)
    n = 2048
    across = np.concatenate([mono[-n:], mono[:n]])
    pair = _third_octaves(np.stack([across[:n], across[n:]]))
    count = len(mono) // n
    bands = _third_octaves(mono[: count * n].reshape(count, n))
    inside = np.sqrt(np.mean(np.diff(bands, axis=0) ** 2, axis=1))
    # The loop point moved to the middle, so the filter runs across it as in playback.
    hf = sosfilt(butter(4, 16500, "highpass", fs=RATE, output="sos"), np.roll(mono, len(mono) // 2))
    w = 128
    e = np.add.reduceat(hf**2, np.arange(0, len(hf) - w, w)) + 1e-20
    mid = len(mono) // 2 // w
    click = 10 * np.log10(e[mid - 2 : mid + 2].max() / np.percentile(e, 99))
    return (
        jump / max(ref, 1e-12),
        float(np.sqrt(np.mean((pair[1] - pair[0]) ** 2))),
        float(np.median(inside)),
        float(np.percentile(inside, 99)),
        click,
    )


def correlation(x):
    left, right = x[:, 0] - x[:, 0].mean(), x[:, 1] - x[:, 1].mean()
    return float(np.sum(left * right) / max(np.sqrt(np.sum(left**2) * np.sum(right**2)), 1e-30))


def _levels(x, above):
    """RMS of the part above `above` Hz in each 5 ms window of the mono mix."""
    hf = sosfilt(butter(4, above, "highpass", fs=RATE, output="sos"), x.mean(axis=1))
    w = int(0.005 * RATE)
    k = len(hf) // w
    return np.sqrt(np.mean(hf[: k * w].reshape(k, w) ** 2, axis=1)) + 1e-12


def drops(x):
    db = 20 * np.log10(_levels(x, 2000))
    return float(np.percentile(db, 99) - np.median(db))


def tick(x):
    onsets = np.maximum(np.diff(_levels(x, 6000)), 0)
    onsets -= onsets.mean()
    lag = int(round(0.25 / 0.005))
    ac = np.array([np.dot(onsets[:-k], onsets[k:]) for k in (lag - 1, lag, lag + 1)])
    return float(ac.max() / max(np.dot(onsets, onsets), 1e-30))


def meow(x):
    """(glide in semitones, waver in per cent) of the clearly voiced 30 ms windows."""
    mono = x.mean(axis=1)
    n, hop = int(0.03 * RATE), int(0.005 * RATE)
    lo, hi = int(RATE / 1400), int(RATE / 300)
    found = []
    for i in range(0, len(mono) - n, hop):
        f = mono[i : i + n] * np.hanning(n)
        ac = np.correlate(f, f, "full")[n - 1 :]
        if ac[0] <= 0:
            continue
        k = lo + int(np.argmax(ac[lo:hi]))
        a, b, c = ac[k - 1], ac[k], ac[k + 1]
        found.append(
            (RATE / (k + 0.5 * (a - c) / (a - 2 * b + c)), 10 * np.log10(ac[0] / n), ac[k] / ac[0])
        )
    found = np.array(found)
    voiced = found[(found[:, 2] > 0.6) & (found[:, 1] > found[:, 1].max() - 25)]
    pitch = voiced[:, 0]
    smooth = np.convolve(pitch, np.ones(15) / 15, "same")
    inner = slice(10, len(pitch) - 10)
    waver = 100 * np.std((pitch[inner] - smooth[inner]) / smooth[inner])
    return float(12 * np.log2(pitch.max() / pitch.min())), float(waver)


def rate_of(path):
    r = subprocess.run(
        ["soxi", "-r", path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True
    )
    return r.stdout.strip() or "?"


def faults_of(name, rate, peak, loop, texture):
    faults = []
    if "drops" in texture and texture["drops"] < DROPS_MIN_DB:
        faults.append(
            "its drops stand only %.1f dB out of the rain, below %.0f"
            % (texture["drops"], DROPS_MIN_DB)
        )
    if name == PLAY_LOOP and texture["corr"] > PLAY_LOOP_CORR_MAX:
        faults.append(
            "its channels correlate %.2f, above %.1f: too narrow"
            % (texture["corr"], PLAY_LOOP_CORR_MAX)
        )
    if "meow" in texture and (
        texture["meow"][0] < MEOW_GLIDE_MIN or texture["meow"][1] < MEOW_WAVER_MIN
    ):
        faults.append(
            "its meow glides %.1f semitones and wavers %.2f %%, less than %.0f and %.1f: a rigid tone"
            % (texture["meow"] + (MEOW_GLIDE_MIN, MEOW_WAVER_MIN))
        )
    if "tick" in texture and texture["tick"] >= TICK_MAX:
        faults.append(
            "its top end ticks every eighth note (%.2f, %.1f or more)" % (texture["tick"], TICK_MAX)
        )
    if rate != str(RATE):
        faults.append("stored at %s Hz, not %d" % (rate, RATE))
    if peak > -1.0:
        faults.append("peaks at %.1f dBFS, above -1" % peak)
    if loop and loop[0] >= 1.0:
        faults.append("its loop point jumps %.2f times the file's own largest steps" % loop[0])
    if loop and loop[4] >= 0.0:
        faults.append("its loop point clicks %.1f dB above its busiest moments" % loop[4])
    return ["%s: %s" % (name, f) for f in faults]


def main():
    args = sys.argv[1:]
    check = args[:1] == ["--check"]
    if check:
        args = args[1:]
    if len(args) != 1:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    folder = args[0]
    faults = []
    dec = Decoder()
    print(
        "%-12s %6s %8s %7s %7s %7s %6s %6s %5s   %s"
        % (
            "file",
            "rate",
            "length",
            "LUFS",
            "Mmax",
            "game",
            "peak",
            ">16k",
            "corr",
            "drops / tick / meow   seam: jump  spectral (inside: median, p99)  click",
        )
    )
    for name in ORDER:
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            print("%-12s missing" % name)
            faults.append("%s: missing" % name)
            continue
        x = dec.decode(path)
        b = loudness.blocks(x, RATE)
        lufs, mmax = loudness.integrated(b), float(b.max())
        oneshot = name not in MUSIC and name not in LOOPS
        game = (mmax if oneshot else lufs) + (0.0 if oneshot else 20 * np.log10(0.5))
        peak = 20 * np.log10(max(np.abs(x).max(), 1e-9))
        rate = rate_of(path)
        texture = {"corr": correlation(x)}
        if name == RAIN:
            texture["drops"] = drops(x)
        if name == PLAY_LOOP:
            texture["tick"] = tick(x)
        if name == MEOW:
            texture["meow"] = meow(x)
        line = "%-12s %6s %7.3fs %7.1f %7.1f %7.1f %6.1f %6.1f %5.2f" % (
            name,
            rate,
            len(x) / RATE,
            lufs,
            mmax,
            game,
            peak,
            band_db(x, 16000),
            texture["corr"],
        )
        if "drops" in texture:
            line += "   drops %4.1f" % texture["drops"]
        elif "tick" in texture:
            line += "   tick %5.2f" % texture["tick"]
        elif "meow" in texture:
            line += "   meow %.1f st, %.2f %%" % texture["meow"]
        loop = seam(x) if name in LOOPS else None
        if loop:
            line += "%s %5.2f %5.1f (%.1f, %.1f) %6.1f" % (
                (("" if len(texture) > 1 else " " * 13),) + loop
            )
        print(line)
        faults += faults_of(name, rate, peak, loop, texture)
    if check:
        for f in faults:
            print("sound check failed: " + f)
        return 1 if faults else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
