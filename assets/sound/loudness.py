"""Loudness after ITU-R BS.1770: K-weighting, 400 ms blocks 100 ms apart,
an absolute gate at -70 LUFS and a relative gate 10 LU below the mean.

Shared by the sound build (which levels every file with it) and measure.py.
"""
import numpy as np
from scipy.signal import lfilter, resample_poly


def _k_weighting(fs):
    """The two K-weighting stages (high shelf, then high pass) for sample rate fs."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / fs)
    vh = 10 ** (gain / 20)
    vb = vh**0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = (
        [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
        [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0],
    )
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / fs)
    a0 = 1 + k / q + k * k
    high = ([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, high


def blocks(x, fs):
    """Momentary loudness (LUFS) of every 400 ms block of x (samples x channels).
    A sound shorter than one block counts as padded with silence to 400 ms."""
    shelf, high = _k_weighting(fs)
    y = lfilter(*high, lfilter(*shelf, x, axis=0), axis=0)
    n, hop = int(0.4 * fs), int(0.1 * fs)
    if len(y) < n:
        y = np.vstack([y, np.zeros((n - len(y), y.shape[1]))])
    power = np.concatenate([[0.0], np.cumsum((y**2).sum(axis=1))])
    starts = np.arange(0, len(y) - n + 1, hop)
    z = (power[starts + n] - power[starts]) / n
    return -0.691 + 10 * np.log10(np.maximum(z, 1e-20))


def integrated(b):
    """Gated mean of block loudnesses b."""

    def mean(v):
        return -0.691 + 10 * np.log10(np.mean(10 ** ((v + 0.691) / 10)))

    b = b[b > -70.0]
    if len(b) == 0:
        return -70.0
    return float(mean(b[b > mean(b) - 10.0]))


def true_peak_db(x):
    """Peak of x four times oversampled, dBFS (what a decoder's reconstruction can reach)."""
    up = resample_poly(x, 4, 1, axis=0)
    return float(20 * np.log10(max(np.abs(up).max(), 1e-9)))
