#!/usr/bin/env python3
"""Builds the game's music and sound effects as MP3 files.

Music: the parts of a song in songs.py are written as Standard MIDI files, one
per soundfont the parts name (MuseScore General, or FluidR3 GM, so that each
part can take the better instrument), rendered by FluidSynth and mixed;
a looping song has whatever sounds past its loop point (reverb, released notes)
folded back onto its start, and the mix is levelled and encoded with LAME.
Effects: effects.py synthesises each one (numpy); the rain is a loop that is
periodic by construction.

Levels are loudness (BS.1770, loudness.py), chosen for the volumes the game
plays with: music and looping effects at 0.5, one-shot effects at 1.0; each
song names its own, each effect too (effects.py). Every
file keeps its true peak at or below PEAK_CEILING. All files are 44.1 kHz.
Incremental: an MP3 newer than its sources is left alone.

    build_sound.py --out OUT_DIR/sound [--jobs N]
"""
import argparse
import concurrent.futures as cf
import os
import struct
import subprocess
import sys
import tempfile
import wave

import numpy as np
from scipy.signal import butter, sosfiltfilt

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import effects  # noqa: E402
import loudness  # noqa: E402
import songs  # noqa: E402

RATE = 44100
MP3_FRAME = 1152
SOUNDFONTS = {
    "ms": [
        "/usr/share/sounds/sf3/MuseScore_General.sf3",
        "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3",
    ],
    "fluid": ["/usr/share/sounds/sf2/FluidR3_GM.sf2"],
}
RAIN_LUFS = -21.0  # integrated; played at 0.5 like the music, under the story music
PEAK_CEILING = -1.5  # dBTP, leaves room for MP3 overshoot


def run(cmd):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        raise RuntimeError("command failed: %s\n%s" % (" ".join(cmd), r.stderr))
    return r


def read_wav(path):
    with wave.open(path, "rb") as w:
        ch = w.getnchannels()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return data.reshape(-1, ch).astype(np.float64) / 32768.0


def write_wav(path, x):
    """Writes float samples (frames x channels) as 16-bit PCM with TPDF dither."""
    rng = np.random.default_rng(1)
    dither = rng.random(x.shape) - rng.random(x.shape)
    pcm = np.clip(np.round(x * 32767.0 + dither), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[1])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def level(x, target, measure="integrated"):
    """Gain to the target loudness (integrated, or the loudest 400 ms for a short
    effect), held down so the true peak stays under the ceiling. A mono file is
    measured as the game plays it: the same signal on both speakers."""
    b = loudness.blocks(np.repeat(x, 2, axis=1) if x.shape[1] == 1 else x, RATE)
    now = loudness.integrated(b) if measure == "integrated" else float(b.max())
    gain = min(target - now, PEAK_CEILING - loudness.true_peak_db(x))
    return x * 10 ** (gain / 20)


def encode(x, mp3, bitrate, tmp):
    wav = os.path.join(tmp, os.path.basename(mp3) + ".wav")
    write_wav(wav, x)
    out = mp3 + ".tmp"
    # --resample keeps LAME from dropping a low-bitrate file to 32 kHz.
    run(
        [
            "lame",
            "--quiet",
            "--noreplaygain",
            "-q",
            "2",
            "-b",
            str(bitrate),
            "--resample",
            "44.1",
            "-m",
            "j" if x.shape[1] == 2 else "m",
            wav,
            out,
        ]
    )
    os.replace(out, mp3)


def _crc16(data):
    """The CRC of LAME's header (CRC-16, reflected polynomial 0xA001)."""
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def add_gap(mp3, start, end):
    """Adds start and end samples to the encoder delay and padding in LAME's header,
    which a gapless decoder drops, and renews the header's CRC."""
    data = bytearray(open(mp3, "rb").read())
    info = data.find(b"Info", 0, 200)
    if (
        info < 0
        or data[info + 120 : info + 124] != b"LAME"
        or _crc16(data[: info + 154]) != int.from_bytes(data[info + 154 : info + 156], "big")
    ):
        raise RuntimeError("%s: no LAME header to carry the loop's delay and padding" % mp3)
    d = data[info + 141 : info + 144]
    delay = (d[0] << 4 | d[1] >> 4) + start
    padding = ((d[1] & 0xF) << 8 | d[2]) + end
    if delay > 0xFFF or padding > 0xFFF:
        raise RuntimeError("%s: delay or padding too long for LAME's header" % mp3)
    data[info + 141 : info + 144] = bytes(
        [delay >> 4, (delay & 0xF) << 4 | padding >> 8, padding & 0xFF]
    )
    data[info + 154 : info + 156] = _crc16(data[: info + 154]).to_bytes(2, "big")
    open(mp3, "wb").write(bytes(data))


def encode_loop(x, mp3, bitrate, tmp):
    """A loop is encoded with its own last frame before its start and its first frame
    after its end, so the encoder hears the sound go on across the loop point instead
    of starting from and ending in silence (which leaves a faint click there); the
    header then tells the decoder to drop the two extra frames."""
    k = MP3_FRAME
    encode(np.concatenate([x[-k:], x, x[:k]]), mp3, bitrate, tmp)
    add_gap(mp3, k, k)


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


def expression_events(ch, points, tpq):
    """CC 11 along straight lines between (beat, value) points, every eighth note."""
    ev = []
    for (b0, v0), (b1, v1) in zip(points, points[1:]):
        steps = max(1, int(round((b1 - b0) * 2)))
        for i in range(steps):
            v = v0 + (v1 - v0) * i / steps
            ev.append(
                (
                    int(round((b0 + (b1 - b0) * i / steps) * tpq)),
                    1,
                    bytes([0xB0 | ch, 11, int(round(v))]),
                )
            )
    b, v = points[-1]
    ev.append((int(round(b * tpq)), 1, bytes([0xB0 | ch, 11, int(v)])))
    return ev


def write_midi(song, parts, path, tail_beats):
    """Parts of a song as one MIDI file: a tempo track, then a track per part on its
    own channel (drums on channel 10)."""
    tpq = 480
    end_tick = int((song["bars"] * 4 + tail_beats) * tpq)
    tempo_us = int(round(60_000_000 / song["tempo"]))
    tracks = [
        track_chunk(
            [
                (0, 0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big")),
                (0, 1, b"\xff\x58\x04\x04\x02\x18\x08"),
            ],
            end_tick,
        )
    ]
    melodic = iter(c for c in range(16) if c != 9)
    for part in parts:
        ch = 9 if part["program"] == "drums" else next(melodic)
        ev = [
            (0, 0, bytes([0xB0 | ch, 7, part["volume"]])),
            (0, 0, bytes([0xB0 | ch, 10, part["pan"]])),
            (0, 0, bytes([0xB0 | ch, 91, part["reverb"]])),
            (0, 0, bytes([0xB0 | ch, 93, part["chorus"]])),
        ]
        if part["program"] != "drums":
            ev.append((0, 1, bytes([0xC0 | ch, part["program"]])))
        if part["expr"]:
            ev += expression_events(ch, part["expr"], tpq)
        for beat, length, key, vel in part["notes"]:
            on = max(0, int(round(beat * tpq)))
            off = max(on + 1, int(round((beat + length) * tpq)))
            ev.append((on, 3, bytes([0x90 | ch, key, max(1, min(127, vel))])))
            ev.append((off, 2, bytes([0x80 | ch, key, 0])))
        tracks.append(track_chunk(ev, end_tick))
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), tpq))
        for t in tracks:
            f.write(t)


def soundfont(font):
    for sf in SOUNDFONTS[font]:
        if os.path.exists(sf):
            return sf
    raise RuntimeError("no %s soundfont found (run scripts/setup.sh)" % font)


def render_song(song, tail_s, tmp, name):
    """Renders the parts of each soundfont in one FluidSynth run, and mixes the runs."""
    beat_s = 60.0 / song["tempo"]
    mix = np.zeros((0, 2))
    for font in sorted({p["font"] for p in song["parts"]}):
        mid = os.path.join(tmp, "%s_%s.mid" % (name, font))
        wav = os.path.join(tmp, "%s_%s.wav" % (name, font))
        write_midi(song, [p for p in song["parts"] if p["font"] == font], mid, tail_s / beat_s)
        # Dynamic sample loading decodes only the instruments the song plays.
        run(
            [
                "fluidsynth",
                "-ni",
                "-q",
                "-g",
                "0.5",
                "-r",
                str(RATE),
                "-R",
                "1",
                "-C",
                "1",
                "-o",
                "synth.dynamic-sample-loading=1",
                "-T",
                "wav",
                "-F",
                wav,
                soundfont(font),
                mid,
            ]
        )
        x = read_wav(wav)
        n = max(len(mix), len(x))
        mix = np.pad(mix, ((0, n - len(mix)), (0, 0))) + np.pad(x, ((0, n - len(x)), (0, 0)))
    return mix


def widen(x, side_gain):
    """Raises the side (left minus right) of a stereo mix above 300 Hz; the bass and the mono
    sum stay as they are."""
    mid, side = (x[:, 0] + x[:, 1]) / 2, (x[:, 0] - x[:, 1]) / 2
    side = side + (side_gain - 1) * sosfiltfilt(
        butter(2, 300, "highpass", fs=RATE, output="sos"), side
    )
    return np.stack([mid + side, mid - side], axis=1)


def build_song(name, out_mp3, tmp):
    song = songs.SONGS[name]()
    music_s = song["bars"] * 4 * 60.0 / song["tempo"]
    tail_s = 4.0 if song["loop"] else song["tail"]
    x = render_song(song, tail_s, tmp, name)
    if "width" in song:
        x = widen(x, song["width"])
    if song["loop"]:
        # Exactly one loop, a whole number of MP3 frames long; what sounds past the
        # loop point is added onto the start, where the next time round it would sound.
        n = int(round(music_s * RATE / MP3_FRAME)) * MP3_FRAME
        x = np.pad(x, ((0, max(0, 2 * n - len(x))), (0, 0)))
        encode_loop(level(x[:n] + x[n : 2 * n], song["lufs"]), out_mp3, 160, tmp)
    else:
        total = int(round((music_s + tail_s) * RATE))
        x = np.pad(x, ((0, max(0, total - len(x))), (0, 0)))[:total]
        fade = int(tail_s * 0.8 * RATE)
        x[-fade:] *= np.cos(np.linspace(0, np.pi / 2, fade))[:, None] ** 2
        encode(level(x, song["lufs"]), out_mp3, 160, tmp)


def build_effect(name, out_mp3, tmp):
    x, target = effects.EFFECTS[name]()
    x = np.pad(x, ((int(0.003 * RATE), int(0.03 * RATE)), (0, 0)))
    encode(level(x, target, "max"), out_mp3, 128, tmp)


def build_rain(out_mp3, tmp):
    n = int(round(effects.RAIN_SECONDS * RATE / MP3_FRAME)) * MP3_FRAME
    encode_loop(level(effects.rain(n), RAIN_LUFS), out_mp3, 160, tmp)


def jobs():
    """(output name, sources it depends on, builder)"""
    me = os.path.abspath(__file__)
    common = [me, os.path.join(HERE, "loudness.py")]
    out = []
    for name in songs.SONGS:
        out.append(
            (
                name + ".mp3",
                common + [os.path.join(HERE, "songs.py")],
                lambda dst, tmp, n=name: build_song(n, dst, tmp),
            )
        )
    for name in effects.EFFECTS:
        out.append(
            (
                name + ".mp3",
                common + [os.path.join(HERE, "effects.py")],
                lambda dst, tmp, n=name: build_effect(n, dst, tmp),
            )
        )
    out.append(
        (
            "rain1.mp3",
            common + [os.path.join(HERE, "effects.py")],
            lambda dst, tmp: build_rain(dst, tmp),
        )
    )
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    todo = []
    for fname, sources, fn in jobs():
        dst = os.path.join(a.out, fname)
        if os.path.exists(dst) and all(
            os.path.getmtime(dst) > os.path.getmtime(s) for s in sources
        ):
            continue
        todo.append((fname, dst, fn))

    def one(item):
        fname, dst, fn = item
        with tempfile.TemporaryDirectory(prefix="nekoniwa-snd-") as tmp:
            fn(dst, tmp)
        return fname

    failed = False
    # The long songs go first so they do not end up alone at the end.
    todo.sort(key=lambda t: t[0] not in ("ikusei.mp3", "story.mp3", "ending.mp3", "opening.mp3"))
    with cf.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as ex:
        for fut in cf.as_completed([ex.submit(one, t) for t in todo]):
            try:
                fut.result()
            except Exception as e:  # report every failure, then fail
                print("build_sound: %s" % e, file=sys.stderr)
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
