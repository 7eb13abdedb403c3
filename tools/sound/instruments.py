"""The band. A pitched instrument maps (hertz, seconds held) to a signal; a drum maps a take number to one."""

from functools import cache

import numpy as np

from signals import clock, decay, fade, glide, hiss, partials, saw, sine


def vibrato(t, hertz, depth):
    """A pitch that starts steady and begins to waver as the note is held."""
    return hertz * (1 + depth * np.clip((t - 0.15) / 0.25, 0, 1) * sine(t, 5.4))


@cache
def flute(hertz, seconds):
    t = clock(seconds + 0.06)
    pitch = vibrato(t, hertz, 0.006) * glide(t, 0.985, 1, 0.02)
    breath = hiss(t, 1, hertz, 3 * hertz) * (0.012 + 0.06 * decay(t, 0.03))
    tone = partials(t, pitch, [1, 0.28, 0.16, 0.05, 0.03])
    return fade((tone + breath) * glide(t, 1, 0.7, 0.25), 0.02, 0.09)


@cache
def reed(hertz, seconds):
    """Two reeds tuned slightly apart, as in a squeezebox."""
    t = clock(seconds + 0.05)
    levels = [1, 0.35, 0.55, 0.2, 0.25, 0.08, 0.09, 0.03, 0.03]
    pitch = vibrato(t, hertz, 0.003)
    return fade(partials(t, pitch * 0.999, levels) + 0.45 * partials(t, pitch * 1.003, levels), 0.03, 0.08)


@cache
def marimba(hertz, _seconds):
    t = clock(0.7)
    bar = sine(t, hertz) * decay(t, 0.17) + 0.35 * sine(t, 4 * hertz) * decay(t, 0.04)
    return fade(bar + 0.08 * hiss(t, 2, 800, 3000) * decay(t, 0.005), 0.001, 0.1)


@cache
def bell(hertz, _seconds):
    t = clock(1.2)
    modes = [(1, 1, 0.3), (2, 0.25, 0.18), (3, 0.1, 0.1), (5.4, 0.06, 0.04)]
    return fade(sum(level * sine(t, ratio * hertz) * decay(t, ring) for ratio, level, ring in modes), 0.001, 0.2)


@cache
def pluck(hertz, seconds):
    """A string picked near its bridge: the higher a harmonic, the sooner it dies."""
    t = clock(seconds + 0.08)
    levels = [np.sin(0.55 * n) / n * decay(t, 0.45 / n**0.8) for n in range(1, 15)]
    return fade(partials(t, hertz, levels), 0.002, 0.08)


@cache
def pad(hertz, seconds):
    t = clock(seconds + 0.25)
    return fade(sum(saw(t, hertz * detune, 1300, 12) for detune in (0.996, 1, 1.005)), 0.15, 0.35)


@cache
def brass(hertz, seconds):
    t = clock(seconds + 0.04)
    pitch = vibrato(t, hertz, 0.007) * glide(t, 0.975, 1, 0.015)
    cutoff = 500 + 3000 * (1 - decay(t, 0.025)) * glide(t, 1, 0.55, 0.2)
    tone = saw(t, pitch, cutoff, 16) + 0.4 * saw(t, pitch * 1.005, cutoff, 16)
    return fade(tone * glide(t, 1, 0.75, 0.15), 0.008, 0.07)


@cache
def steam_whistle(hertz, seconds):
    t = clock(seconds + 0.15)
    tone = partials(t, vibrato(t, hertz, 0.003) * glide(t, 0.92, 1, 0.05), [1, 0.3, 0.22, 0.06])
    return fade(tone + 0.16 * hiss(t, int(hertz), hertz, 4 * hertz), 0.05, 0.2)


@cache
def upright_bass(hertz, seconds):
    """Rich in low harmonics, which are all that a phone's speaker gives of it."""
    t = clock(seconds + 0.04)
    levels = [decay(t, 0.6 / n**0.7) / n**1.1 for n in range(1, 10)]
    return fade(partials(t, hertz, levels), 0.005, 0.07)


@cache
def piston_bass(hertz, seconds):
    t = clock(seconds)
    return fade(np.tanh(1.3 * saw(t, hertz, glide(t, 1800, 380, 0.06))) * decay(t, 0.4), 0.003, 0.03)


@cache
def kick(take):
    t = clock(0.28)
    beater = 0.12 * hiss(t, 10 + take, 900, 4000) * decay(t, 0.005)
    return fade(np.tanh(1.8 * sine(t, glide(t, 170, 54, 0.025)) * decay(t, 0.07)) + beater, 0.0005)


@cache
def snare(take):
    t = clock(0.28)
    skin = sine(t, glide(t, 260, 185, 0.015)) * decay(t, 0.045)
    return fade(np.tanh(skin + 0.5 * hiss(t, 20 + take, 1100, 7000) * decay(t, 0.055)), 0.0005)


@cache
def brush(take):
    t = clock(0.22)
    return fade((hiss(t, 30 + take, 1200, 5500) + sine(t, 200)) * decay(t, 0.045), 0.003)


@cache
def shaker(take):
    t = clock(0.1)
    return fade(hiss(t, 40 + take, 5500, 10000) * decay(t, 0.02), 0.006)


@cache
def chuff(take):
    """One puff of a steam engine."""
    t = clock(0.16)
    return fade((hiss(t, 50 + take, 500, 1600) + 0.7 * hiss(t, 55 + take, 2500, 7000)) * decay(t, 0.032), 0.005)


@cache
def clack(take):
    """A wheel over a rail joint, or a wood block."""
    t = clock(0.12)
    hertz = 880 if take % 2 else 700
    wood = sine(t, hertz) * decay(t, 0.022) + 0.5 * sine(t, 2.63 * hertz) * decay(t, 0.01)
    return fade(wood + 0.2 * hiss(t, 60 + take, 1500, 5000) * decay(t, 0.003), 0.0005)


@cache
def tom(take):
    t = clock(0.35)
    hertz = (165, 139, 123, 98)[take]
    stick = 0.12 * hiss(t, 70 + take, 500, 3000) * decay(t, 0.012)
    return fade(np.tanh(1.5 * sine(t, glide(t, 1.6 * hertz, hertz, 0.025)) * decay(t, 0.09)) + stick, 0.0005)


@cache
def cymbal(take):
    t = clock(1.8)
    return fade(hiss(t, 80 + take, 3500, 9500) * decay(t, 0.4), 0.003, 0.4)
