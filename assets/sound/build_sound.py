#!/usr/bin/env python3
"""Builds the game's music and sound effects as MP3 files.

Music: the note lists of songs.py are written as Standard MIDI files, rendered
with FluidSynth and the FluidR3 General MIDI soundfont, looped seamlessly where
the song loops (the reverb tail after the loop point is mixed back onto its
start), levelled and encoded with LAME.
Effects: the SoX recipes of effects.py are synthesised, mixed, levelled and
encoded with LAME; the rain loop is cross-faded onto itself.

All files are levelled to a common RMS loudness with a peak ceiling, so nothing
clips. Incremental: an MP3 newer than its sources is left alone.

    build_sound.py --out OUT_DIR/sound [--jobs N] [--report]
"""
import argparse
import concurrent.futures as cf
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import effects  # noqa: E402
import songs  # noqa: E402

RATE = 44100
MP3_FRAME = 1152
SOUNDFONTS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"]
MUSIC_RMS = -19.0      # dBFS
EFFECT_RMS = -17.0
RAIN_RMS = -22.0
PEAK_CEILING = -1.5    # dBFS, leaves room for MP3 overshoot


def run(cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kw)
    if r.returncode != 0:
        raise RuntimeError("command failed: %s\n%s" % (" ".join(cmd), r.stderr))
    return r


def stats(path):
    r = run(["sox", path, "-n", "stats"])
    out = {}
    for line in r.stderr.splitlines():
        m = re.match(r"^(Pk lev dB|RMS lev dB|Length s)\s+(-?[\d.]+|-inf)", line)
        if m:
            out[m.group(1)] = float(m.group(2)) if m.group(2) != "-inf" else -200.0
    return out


def level(src, dst, target_rms):
    s = stats(src)
    gain = min(target_rms - s["RMS lev dB"], PEAK_CEILING - s["Pk lev dB"])
    run(["sox", src, dst, "gain", "%.2f" % gain])


def encode(wav, mp3, bitrate):
    tmp = mp3 + ".tmp"
    run(["lame", "--quiet", "--noreplaygain", "-q", "2", "-b", str(bitrate), wav, tmp])
    os.replace(tmp, mp3)


# --- MIDI writing ------------------------------------------------------------

def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track_chunk(events, end_tick):
    """events: list of (tick, order, bytes). Returns an MTrk chunk."""
    events = sorted(events, key=lambda e: (e[0], e[1]))
    data, last = bytearray(), 0
    for tick, _, msg in events:
        data += vlq(tick - last) + msg
        last = tick
    data += vlq(max(0, end_tick - last)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def write_midi(song, path, tail_beats):
    tpq = 480
    end_tick = int((song["bars"] * 4 + tail_beats) * tpq)
    tempo_us = int(round(60_000_000 / song["tempo"]))
    tracks = [track_chunk([(0, 0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big")),
                           (0, 1, b"\xff\x58\x04\x04\x02\x18\x08")], end_tick)]
    chan = 0
    for name, program, volume, pan, notes in song["parts"]:
        if program == "drums":
            ch = 9
        else:
            ch = chan if chan != 9 else 10
            chan = ch + 1
        ev = [(0, 0, bytes([0xB0 | ch, 7, volume])), (0, 0, bytes([0xB0 | ch, 10, pan])),
              (0, 0, bytes([0xB0 | ch, 91, 40])), (0, 0, bytes([0xB0 | ch, 93, 0]))]
        if program != "drums":
            ev.append((0, 1, bytes([0xC0 | ch, program])))
        for beat, length, key, vel in notes:
            on = int(round(beat * tpq))
            off = max(on + 1, int(round((beat + length) * tpq)))
            ev.append((on, 3, bytes([0x90 | ch, key, max(1, min(127, vel))])))
            ev.append((off, 2, bytes([0x80 | ch, key, 0])))
        tracks.append(track_chunk(ev, end_tick))
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), tpq))
        for t in tracks:
            f.write(t)


def soundfont():
    for sf in SOUNDFONTS:
        if os.path.exists(sf):
            return sf
    raise RuntimeError("no General MIDI soundfont found (install fluid-soundfont-gm)")


def build_song(name, out_mp3, tmp):
    song = songs.SONGS[name]()
    beat_s = 60.0 / song["tempo"]
    music_s = song["bars"] * 4 * beat_s
    tail_s = 4.0 if song["loop"] else song["tail"]
    mid = os.path.join(tmp, name + ".mid")
    raw = os.path.join(tmp, name + "_raw.wav")
    write_midi(song, mid, tail_s / beat_s)
    run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-R", "1", "-C", "0",
         "-T", "wav", "-F", raw, soundfont(), mid])
    shaped = os.path.join(tmp, name + "_shaped.wav")
    if song["loop"]:
        # Exactly one loop, a whole number of MP3 frames long; whatever sounds past the
        # loop point (reverb, released notes) is folded back onto the start.
        n = int(round(music_s * RATE / MP3_FRAME)) * MP3_FRAME
        head = os.path.join(tmp, name + "_head.wav")
        tail = os.path.join(tmp, name + "_tail.wav")
        run(["sox", raw, head, "trim", "0", "%ds" % n])
        run(["sox", raw, tail, "trim", "%ds" % n])
        run(["sox", "-m", "-v", "1", head, "-v", "1", tail, shaped, "trim", "0", "%ds" % n])
    else:
        total = music_s + tail_s
        run(["sox", raw, shaped, "trim", "0", "%.3f" % total,
             "fade", "t", "0.01", "%.3f" % total, "%.3f" % (tail_s * 0.8)])
    leveled = os.path.join(tmp, name + ".wav")
    level(shaped, leveled, MUSIC_RMS)
    encode(leveled, out_mp3, 128)


def build_effect(name, out_mp3, tmp):
    layers = []
    for i, (start, args) in enumerate(effects.EFFECTS[name]):
        p = os.path.join(tmp, "%s_%d.wav" % (name, i))
        run(["sox", "-n", "-r", str(RATE), "-c", "1", "-b", "16", p] + args + ["pad", "%.3f" % start, "0.0"])
        layers.append(p)
    mixed = os.path.join(tmp, name + "_mix.wav")
    if len(layers) == 1:
        shutil.copy(layers[0], mixed)
    else:
        run(["sox", "-m"] + layers + [mixed])
    padded = os.path.join(tmp, name + "_pad.wav")
    run(["sox", mixed, padded, "pad", "0.005", "0.05"])  # no click at the ends
    leveled = os.path.join(tmp, name + ".wav")
    level(padded, leveled, EFFECT_RMS)
    encode(leveled, out_mp3, 96)


def build_rain(out_mp3, tmp):
    length = effects.RAIN_SECONDS
    xfade = 1.0
    n = int(round(length * RATE / MP3_FRAME)) * MP3_FRAME
    layers = []
    for i, args in enumerate(effects.RAIN_LAYERS):
        p = os.path.join(tmp, "rain_%d.wav" % i)
        args = [a.replace("{len}", "%.3f" % (length + xfade + 0.1)) for a in args]
        run(["sox", "-n", "-r", str(RATE), "-c", "2", "-b", "16", p] + args)
        layers.append(p)
    wash = os.path.join(tmp, "rain_wash.wav")
    run(["sox", "-m"] + layers + [wash])
    # Seamless loop: the second past the loop point fades out over the loop's first
    # second while the start fades in (equal-power quarter-sine fades).
    xs = int(round(xfade * RATE))
    body = os.path.join(tmp, "rain_body.wav")
    over = os.path.join(tmp, "rain_over.wav")
    run(["sox", wash, body, "trim", "0", "%ds" % n, "fade", "q", "%ds" % xs])
    run(["sox", wash, over, "trim", "%ds" % n, "%ds" % xs, "fade", "q", "0", "%ds" % xs, "%ds" % xs])
    loop = os.path.join(tmp, "rain_loop.wav")
    run(["sox", "-m", "-v", "1", body, "-v", "1", over, loop, "trim", "0", "%ds" % n])
    leveled = os.path.join(tmp, "rain.wav")
    level(loop, leveled, RAIN_RMS)
    encode(leveled, out_mp3, 96)


def jobs():
    """(output name, sources it depends on, builder)"""
    me = os.path.abspath(__file__)
    out = []
    for name in songs.SONGS:
        out.append((name + ".mp3", [me, os.path.join(HERE, "songs.py")],
                    lambda dst, tmp, n=name: build_song(n, dst, tmp)))
    for name in effects.EFFECTS:
        out.append((name + ".mp3", [me, os.path.join(HERE, "effects.py")],
                    lambda dst, tmp, n=name: build_effect(n, dst, tmp)))
    out.append(("rain1.mp3", [me, os.path.join(HERE, "effects.py")],
                lambda dst, tmp: build_rain(dst, tmp)))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--report", action="store_true", help="print length, RMS and peak of every file")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    todo = []
    for fname, sources, fn in jobs():
        dst = os.path.join(a.out, fname)
        if os.path.exists(dst) and all(os.path.getmtime(dst) > os.path.getmtime(s) for s in sources):
            continue
        todo.append((fname, dst, fn))

    def one(item):
        fname, dst, fn = item
        with tempfile.TemporaryDirectory(prefix="nekoniwa-snd-") as tmp:
            fn(dst, tmp)
        return fname

    failed = False
    with cf.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as ex:
        for fut in cf.as_completed([ex.submit(one, t) for t in todo]):
            try:
                fut.result()
            except Exception as e:  # report every failure, then fail
                print("build_sound: %s" % e, file=sys.stderr)
                failed = True
    if a.report:
        for fname, _, _ in jobs():
            s = stats(os.path.join(a.out, fname))
            print("%-12s %6.2f s  RMS %6.1f dB  peak %5.1f dB" %
                  (fname, s["Length s"], s["RMS lev dB"], s["Pk lev dB"]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
