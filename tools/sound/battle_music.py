"""The battle's music: an express train in E minor. Departure, theme twice, chorus, tunnel, theme, chorus."""

from instruments import (
    bell, brass, chuff, clack, cymbal, flute, kick, pad, piston_bass, pluck, shaker, snare, steam_whistle, tom,
)
from score import Loop, Seat

DEPARTURE_CHORDS = "Em | Em | Em | C D"

OPENING_CHORDS = "Em | Em | C | D | Em | G |"
OPENING = """E4:3 B3 E4 G4 F#4 E4 | B4:3 A4 G4:2 E4:2 | G4:3 E4 C4 E4 G4 A4 | F#4:3 D4:3 -:2 |
    E4:3 B3 E4 G4 F#4 E4 | B4:3 D5 B4:2 G4:2 |"""

QUESTION_CHORDS = OPENING_CHORDS + "Am | B7"
QUESTION = OPENING + "A4:3 G4 E4:2 C4:2 | D#4:3 F#4:3 -:2"

ANSWER_CHORDS = OPENING_CHORDS + "Am B7 | Em"
ANSWER = OPENING + "A4 G4 E4 C4 D#4:2 F#4:2 | E4:4 - B3 E4 F#4"

CHORUS_CHORDS = "C | D | G | Em | C | D | B7 | B7"
CHORUS = """G4:3 G4:3 E4:2 | A4:3 A4:3 F#4:2 | B4:3 A4 G4:2 D4:2 | E4:6 F#4 G4 |
    C5:3 B4:3 G4:2 | A4:3 F#4:3 D4:2 | D#4:2 F#4:2 A4:2 C5:2 | B4:6 -:2"""
OVER_CHORUS = """E5:3 E5:3 C5:2 | F#5:3 F#5:3 D5:2 | G5:3 F#5 D5:2 B4:2 | B4:6 D5 E5 |
    E5:3 G5:3 E5:2 | F#5:3 D5:3 A4:2 | B4:2 D#5:2 F#5:2 A5:2 | F#5:6 -:2"""

TUNNEL_CHORDS = "Am | Am | Em | Em | C | Am | F | B7"
TUNNEL = "E5:6 A5:2 | C6:4 B5:2 A5:2 | B5:6 G5:2 | E5:6 -:2 | E5:6 G5:2 | A5:4 C6:4 | C6:4 A5:4 | B5:6 -:2"

SEATS = {
    brass: Seat(0, -0.05, 0.2),
    flute: Seat(-3, 0.2, 0.3),
    bell: Seat(-10, 0.4, 0.3),
    steam_whistle: Seat(-3, 0.3, 0.45),
    pluck: Seat(-6, -0.45, 0.15),
    pad: Seat(-9, 0.25, 0.3),
    piston_bass: Seat(-1.5, 0, 0),
    kick: Seat(-3, 0, 0),
    snare: Seat(-6, 0.05, 0.18),
    tom: Seat(-4, -0.2, 0.2),
    chuff: Seat(-12, 0.35, 0.08),
    clack: Seat(-14, -0.55, 0.15),
    shaker: Seat(-19, -0.35, 0.05),
    cymbal: Seat(-14, 0.3, 0.2),
}


def whistle(loop, bar):
    for note in ("E5", "G5", "B5"):
        loop.tune(steam_whistle, bar, f"{note}:1.5 -:0.5 {note}:5 -")


def gallop(loop, bar, chords):
    """The bass and the drums at full steam, with a fill in the last bar."""
    bars = len(chords.split("|"))
    loop.figure(piston_bass, bar, chords, "1 1:0.5 1:0.5 8 1 1 1:0.5 1:0.5 8 5", "A1")
    loop.beat(kick, bar, bars, "X.x.X.x.")
    loop.beat(snare, bar, bars - 1, "....X.......X..o")
    loop.beat(snare, bar + bars - 1, 1, "....X...X.xx....")
    loop.beat(tom, bar + bars - 1, 1, "............XXXX")
    loop.beat(cymbal, bar, 1, "X")


def theme(loop, bar, chords, tune):
    gallop(loop, bar, chords)
    loop.tune(brass, bar, tune)
    loop.figure(pluck, bar, chords, "- x:0.5 -:0.5 " * 4, "B3")


def chorus(loop, bar):
    gallop(loop, bar, CHORUS_CHORDS)
    loop.tune(brass, bar, CHORUS)
    loop.hold(pad, bar, CHORUS_CHORDS, "G3")
    loop.figure(pluck, bar, CHORUS_CHORDS, "1:0.5 5:0.5 8:0.5 5:0.5 " * 4, "C4", force=1.2)
    loop.beat(shaker, bar, 8, "oXoXoXoX")


def compose():
    loop = Loop(tempo=150, bars=52)
    loop.beat(chuff, 0, 52, "XoxoXoxoXoxoXoxo")

    gallop(loop, 0, DEPARTURE_CHORDS)
    whistle(loop, 1)
    loop.beat(clack, 0, 12, "..xX......xX....")

    theme(loop, 4, QUESTION_CHORDS, QUESTION)

    theme(loop, 12, ANSWER_CHORDS, ANSWER)
    loop.tune(flute, 12, ANSWER, octave=1, force=0.7)

    chorus(loop, 20)
    loop.tune(bell, 20, CHORUS, octave=1)

    loop.tune(flute, 28, TUNNEL)
    loop.hold(pad, 28, TUNNEL_CHORDS, "G3")
    loop.figure(piston_bass, 28, TUNNEL_CHORDS, "1:3 1:3 1:2", "A1", force=0.8)
    loop.figure(pluck, 28, TUNNEL_CHORDS, "1 5 8 1 5 8 3 5", "E3", force=1.3)
    loop.beat(cymbal, 28, 1, "x")
    loop.beat(clack, 28, 8, "..xX......xX....")
    loop.beat(kick, 28, 8, "X..x....")
    loop.beat(snare, 32, 3, "....x...")
    loop.beat(snare, 35, 1, "o.o.o.o.ooxxxxXX")

    theme(loop, 36, ANSWER_CHORDS, ANSWER)
    loop.tune(bell, 36, ANSWER, octave=1)
    loop.hold(pad, 36, ANSWER_CHORDS, "G3", force=0.7)

    chorus(loop, 44)
    loop.tune(flute, 44, OVER_CHORUS, force=0.85)

    return loop.mix(SEATS)
