"""A small notation, and the mixing desk that turns it into a seamless loop.

Bars are in four-four time and separated by "|".
  tune    "C5:2 Bb4 -"   notes and rests, an eighth long unless a count of eighths follows the colon
  chords  "F | Gm C7"    the chords of a bar share it equally
  figure  "1:2 5 8"      one bar like a tune, in degrees of the chord of the moment; "x" is the whole chord
  beat    "X.x.o..."     one bar of equal steps: loud, medium, soft or no stroke
"""

import re
from collections import defaultdict, namedtuple

import numpy as np

from signals import RATE, band, gain, loudness, reverb, samples

EIGHTHS = 8
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
STROKES = {"X": 1, "x": 0.65, "o": 0.38}

# Where an instrument sits in the mix: its loudness in decibels, its place from left (-1) to right (1), its reverb.
Seat = namedtuple("Seat", "level pan room")


def split_name(name):
    """A note's or a chord's pitch class, and what follows it."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest


def key_number(note):
    pitch, octave = split_name(note)
    return pitch + 12 * (int(octave) + 1)


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def read(text):
    """Yields (start, length, symbol) in eighths, and refuses a bar that does not add up."""
    start = 0
    for number, bar in enumerate(text.split("|"), 1):
        for token in bar.split():
            symbol, _, count = token.partition(":")
            length = float(count or 1)
            if symbol != "-":
                yield start, length, symbol
            start += length
        if start != number * EIGHTHS:
            raise ValueError(f"this bar is not {EIGHTHS} eighths long: {bar.strip()}")


def voice(chord, degree, lowest):
    """The keys of a chord's degree, or of all of it, counted from the octave that begins at the lowest key."""
    root, quality = split_name(chord)
    steps = QUALITIES[quality]
    if degree == "x":
        return sorted(lowest + (root + step - lowest) % 12 for step in steps)
    return [lowest + (root - lowest) % 12 + {"1": 0, "3": steps[1], "5": 7, "8": 12, "low5": -5}[degree]]


class Loop:
    """A piece of music on a circle: whatever rings past the end is heard at the start."""

    def __init__(self, tempo, bars, swing=0.0):
        self.eighth = 30 / tempo
        self.swing = swing
        self.length = samples(bars * EIGHTHS * self.eighth)
        self.tracks = defaultdict(lambda: np.zeros(self.length))
        self.touch = np.random.RandomState(tempo)

    def tune(self, instrument, bar, text, octave=0, force=1.0):
        for start, length, note in read(text):
            self._note(instrument, bar * EIGHTHS + start, length, [key_number(note) + 12 * octave], force)

    def figure(self, instrument, bar, chords, text, lowest, force=1.0):
        for number, names in enumerate(chords.split("|"), bar):
            names = names.split()
            for start, length, degree in read(text):
                keys = voice(names[int(start * len(names) / EIGHTHS)], degree, key_number(lowest))
                self._note(instrument, number * EIGHTHS + start, length, keys, force)

    def hold(self, instrument, bar, chords, lowest, force=1.0):
        """Sustains each chord until the next."""
        for number, names in enumerate(chords.split("|"), bar):
            count = len(names.split())
            self.figure(instrument, number, names, f"x:{EIGHTHS / count} " * count, lowest, force)

    def beat(self, drum, bar, bars, steps):
        strokes = [(step, STROKES[mark]) for step, mark in enumerate(steps) if mark != "."]
        for number in range(bar, bar + bars):
            for take, (step, force) in enumerate(strokes):
                self._add(drum, self._time((number + step / len(steps)) * EIGHTHS), drum(take % 4) * force)

    def mix(self, seats):
        """The stereo master. Tracks are levelled by measurement, so an instrument's own scale does not matter."""
        dry = np.zeros((2, self.length))
        send = np.zeros(self.length)
        for instrument, track in self.tracks.items():
            seat = seats[instrument]
            track = track * gain(seat.level) / loudness(track)
            angle = (seat.pan + 1) * np.pi / 4
            dry += np.outer([np.cos(angle), np.sin(angle)], track)
            send += seat.room * track
        master = band(dry + [reverb(send, 1.5, side) for side in (1, 2)], 35, 13000)
        # Only the few tallest peaks reach the bend of the curve.
        return np.tanh(0.9 * master / np.abs(master).max())

    def _time(self, eighths):
        return (eighths + self.swing * (1 - abs(eighths % 2 - 1))) * self.eighth

    def _note(self, instrument, start, length, keys, force):
        seconds = round(0.92 * (self._time(start + length) - self._time(start)), 3)
        accent = 1 if start % 2 == 0 else 0.88
        for string, key in enumerate(keys):
            strum = 0.007 * string
            self._add(instrument, self._time(start) + strum, instrument(hertz(key), seconds) * force * accent)

    def _add(self, instrument, seconds, signal):
        places = (int(seconds * RATE) + np.arange(len(signal))) % self.length
        self.tracks[instrument][places] += signal * self.touch.uniform(0.88, 1)
