"""The home screen's music: a swung stroll in F major. Tune, tune again, bridge, tiptoe, tune with everyone."""

from instruments import bell, brush, clack, flute, kick, marimba, pad, pluck, reed, shaker, upright_bass
from score import Loop, Seat

OPENING_CHORDS = "F | A7 | Bb | F |"
OPENING = "C5 A4 C5 F5:2 G5 A5:2 | G5 E5 C#5 E5:3 -:2 | D5 Bb4 D5 F5:2 G5 F5 D5 | C5:3 A4:3 -:2 |"

QUESTION_CHORDS = OPENING_CHORDS + "Gm | C7 | F Dm | G7 C7"
QUESTION = OPENING + """Bb4 G4 Bb4 D5:2 E5 F5:2 | E5 C5 E5 G5:2 F5 E5 G5 |
    A5:2 F5 C5 D5:2 F5 A5 | G5:2 D5 F5 E5:2 -:2"""

ANSWER_CHORDS = OPENING_CHORDS + "Gm | F Dm | Gm C7 | F"
ANSWER = OPENING + """Bb4 G4 Bb4 D5:2 F5 Bb5:2 | A5:2 F5 C5 D5:2 F5 A5 |
    G5:2 F5 D5 E5 C5 D5 E5 | F5:4 -:4"""
UNDER_ANSWER = "A4:4 C5:4 | C#5:4 A4:2 G4:2 | F4:4 Bb4:4 | A4:3 F4:3 -:2 | D4:4 G4:4 | A4:4 F4:4 | Bb4:4 G4:4 | A4:4 -:4"
ECHOES = "-:8 | -:5 A5 C#6 E6 | -:8 | -:5 F5 A5 C6 | -:8 | -:8 | -:8 | -:3 C6 A5 C6 F6:2"

BRIDGE_CHORDS = "Bb | C | Am | Dm | Gm | Bbm | F D7 | G7 C7"
BRIDGE = """D5:3 F5 Bb5:3 A5 | G5:4 E5:2 C5:2 | C5:3 E5 A5:3 G5 | F5:6 - D5 |
    Bb4:2 D5 G5:3 F5:2 | F5:3 Db5 Bb4:2 Db5:2 | C5:2 A5:2 F#5:2 D5:2 | G5:2 F5:2 E5:2 -:2"""

TIPTOE_CHORDS = "Dm | A7 | Dm | F7 | Bb | F | G7 | C7"
TIPTOE = """D5 - A4 D5 F5 E5 D5 - | C#5 - A4 C#5 E5:2 -:2 | D5 - A4 D5 F5 G5 A5 - | A5 F5 Eb5 C5:3 -:2 |
    D5 - Bb4 D5 F5 G5 F5 - | C5 - A4 C5 F5 G5 A5 - | B4 D5 G5 F5:2 D5 B4 G4 | C5:2 E5:2 G5:2 -:2"""

SEATS = {
    flute: Seat(0, 0.05, 0.22),
    reed: Seat(-3, -0.2, 0.2),
    marimba: Seat(-2, 0.25, 0.2),
    bell: Seat(-9, 0.45, 0.35),
    pluck: Seat(-5, -0.4, 0.15),
    pad: Seat(-11, 0.2, 0.35),
    upright_bass: Seat(-2, 0, 0.02),
    kick: Seat(-8, 0, 0),
    brush: Seat(-13, 0.1, 0.15),
    shaker: Seat(-20, 0.45, 0.1),
    clack: Seat(-15, -0.5, 0.2),
}


def stroll(loop, bar, chords):
    """Eight bars of the rhythm section."""
    loop.figure(upright_bass, bar, chords, "1:2 - 1 low5:2 1 -", "F2")
    loop.figure(pluck, bar, chords, "-:2 x - -:1 x:0.5 -:0.5 x -", "A3")
    loop.beat(kick, bar, 8, "X...x...")
    loop.beat(brush, bar, 7, "..X...X.")
    loop.beat(brush, bar + 7, 1, "..X.oxXx")
    loop.beat(shaker, bar, 8, "xoXoxoXo")


def compose():
    loop = Loop(tempo=112, bars=40, swing=0.24)

    stroll(loop, 0, QUESTION_CHORDS)
    loop.tune(flute, 0, QUESTION)

    stroll(loop, 8, ANSWER_CHORDS)
    loop.tune(flute, 8, ANSWER)
    loop.tune(bell, 8, ECHOES)
    loop.hold(pad, 8, ANSWER_CHORDS, "F3", force=0.7)

    loop.tune(reed, 16, BRIDGE)
    loop.hold(pad, 16, BRIDGE_CHORDS, "F3")
    loop.figure(pluck, 16, BRIDGE_CHORDS, "1 5 8 5 3 5 8 5", "F3", force=1.3)
    loop.figure(upright_bass, 16, BRIDGE_CHORDS, "1:2 3:2 1:2 low5:2", "F2", force=0.85)
    loop.beat(kick, 16, 8, "X..ox...")
    loop.beat(brush, 16, 8, "..x...x.")
    loop.beat(shaker, 16, 8, "x.Xox.Xo")

    loop.tune(marimba, 24, TIPTOE)
    loop.figure(upright_bass, 24, TIPTOE_CHORDS, "1 -:3 low5 -:3", "F2")
    loop.figure(pluck, 24, TIPTOE_CHORDS, "-:2 x:0.5 -:3.5 x:0.5 -:1.5", "A3", force=0.8)
    loop.beat(clack, 24, 8, "..Xx..Xx")
    loop.beat(kick, 28, 4, "x...x...")
    loop.beat(shaker, 28, 4, "xoXoxoXo")
    loop.beat(brush, 31, 1, "o.ooxxXX")

    stroll(loop, 32, ANSWER_CHORDS)
    loop.tune(flute, 32, ANSWER)
    loop.tune(marimba, 32, ANSWER, force=0.45)
    loop.tune(reed, 32, UNDER_ANSWER, force=0.55)
    loop.tune(bell, 32, ECHOES)
    loop.beat(clack, 32, 8, "......xo")

    return loop.mix(SEATS)
