"""The building blocks of every sound: oscillators, envelopes, filters and a room.

A signal is a numpy array of samples at RATE; a stereo signal has one row per channel.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def cycles(t, hertz):
    """The phase, in turns, of a steady or gliding pitch."""
    return np.cumsum(np.broadcast_to(hertz, t.shape)) / RATE


def sine(t, hertz):
    return np.sin(2 * np.pi * cycles(t, hertz))


def partials(t, hertz, levels):
    """A sum of harmonics; a level may vary in time. Those that would alias are left out."""
    phase = 2 * np.pi * cycles(t, hertz)
    audible = int(16000 / np.max(hertz))
    return sum(level * np.sin(n * phase) for n, level in enumerate(levels[:audible], 1))


def saw(t, hertz, cutoff, harmonics=24):
    """A sawtooth behind a low-pass filter whose cutoff may move."""
    return partials(t, hertz, [1 / n / np.sqrt(1 + (n * hertz / cutoff) ** 4) for n in range(1, harmonics + 1)])


def noise(t, seed):
    # The legacy generator's stream is frozen, so the same seed gives the same sound with any numpy.
    return np.random.RandomState(seed).standard_normal(len(t))


def decay(t, seconds):
    return np.exp(-t / seconds)


def glide(t, start, end, seconds):
    return end + (start - end) * decay(t, seconds)


def fade(signal, attack=0.002, release=0.02):
    """Takes both ends to zero, so that neither clicks."""
    t = np.arange(signal.shape[-1]) / RATE
    return signal * np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1) ** 2


def band(signal, low=1, high=RATE):
    """Keeps the frequencies between low and high. The signal is taken as a circle, so a loop stays a loop."""
    hertz = np.maximum(np.fft.rfftfreq(signal.shape[-1], 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * response, signal.shape[-1])


def hiss(t, seed, low, high):
    """A band of noise with the same power whatever its width."""
    signal = band(noise(t, seed), low, high)
    return signal / signal.std()


def sweep(signal, cutoff, damping=1.0):
    """A low-pass filter that follows a cutoff given per sample; less damping makes it ring."""
    out = np.empty_like(signal)
    mid = low = 0.0
    for i, (x, g) in enumerate(zip(signal.tolist(), np.tan(np.pi * cutoff / RATE).tolist())):
        v = (mid + g * (x - low)) / (1 + g * (g + damping))
        out[i] = low + g * v
        mid, low = 2 * v - mid, 2 * out[i] - low
    return out


def layer(seconds, *events):
    """Lays (start time, signal) pairs over one another."""
    out = np.zeros(samples(seconds))
    for start, signal in events:
        room = out[samples(start):]
        room[:len(signal)] += signal[:len(room)]
    return out


def reverb(signal, seconds, seed):
    """The echo of a room that dies away in the given time. Its tail wraps round to the start of the signal."""
    t = clock(seconds)
    response = band(noise(t, seed), 250, 4500) * decay(t, seconds / 6.9) * np.minimum(t / 0.025, 1)
    response /= np.sqrt(np.sum(response**2))
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(response, len(signal)), len(signal))


def loudness(signal):
    """The level of the louder half of the moments in which a signal sounds, with deep bass discounted."""
    window = samples(0.1)
    heard = band(signal, 90)
    power = np.mean(heard[:len(heard) // window * window].reshape(-1, window) ** 2, axis=1)
    sounding = power[power > power.max() / 1000]
    return np.sqrt(np.mean(sounding[sounding >= np.median(sounding)]))
