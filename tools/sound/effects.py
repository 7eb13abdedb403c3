"""The sound effects. Those heard many times a second are short, have no harsh top and come in several takes."""

import numpy as np

from instruments import bell, brass, cymbal, marimba, tom
from score import hertz, key_number
from signals import band, clock, decay, fade, glide, hiss, layer, noise, partials, reverb, saw, sine, sweep


def pitch(note):
    return hertz(key_number(note))


def in_room(signal, amount):
    """Adds a short echo. The signal must end in enough silence to hold it."""
    return fade(signal + amount * reverb(signal, 0.45, 3), 0.0005, 0.1)


def thump(t, start, end, ring):
    """A falling tone, driven hard enough to be heard on a small speaker."""
    return np.tanh(2.5 * sine(t, glide(t, start, end, ring / 2.5)) * decay(t, ring))


def from_calm(loop):
    """Turns a loop so that it starts and ends where it is calmest, and the codec leaves no click at the seam."""
    unrest = np.convolve(np.abs(loop) + 8 * np.abs(np.gradient(loop)), np.hanning(32), "valid")
    return np.roll(loop, -16 - np.argmin(unrest))


def tap():
    t = clock(0.12)
    pop = partials(t, glide(t, 420, 880, 0.014), [1, 0.2]) * decay(t, 0.024)
    return fade(pop + 0.12 * hiss(t, 1, 1800, 5000) * decay(t, 0.003), 0.0005)


def level_up():
    run = [(0.07 * i, marimba(pitch(note), 0)) for i, note in enumerate(("D5", "G5", "B5", "D6"))]
    chord = [(0.28, 0.3 * brass(pitch(note), 0.5)) for note in ("G4", "B4", "D5", "G5")]
    sparkle = [(0.28 + 0.09 * i, 0.4 * bell(pitch(note), 0)) for i, note in enumerate(("G6", "D6", "B6", "G6"))]
    return in_room(layer(1.6, *run, *chord, *sparkle, (0.28, 0.05 * cymbal(0))), 0.25)


def heal():
    t = clock(0.6)
    swell = fade(sine(t, glide(t, pitch("G4"), pitch("G5"), 0.1)) * decay(t, 0.25), 0.08, 0.3)
    chimes = [(0.05 + 0.09 * i, 0.5 * bell(pitch(note), 0)) for i, note in enumerate(("B5", "D6", "G6"))]
    return in_room(layer(1.1, (0, swell), *chimes), 0.3)


def collect(take):
    """The takes are the notes of the battle music's pentatonic scale, so a stream of orbs plays along with it."""
    t = clock(0.22)
    note = pitch(("B5", "D6", "E6", "G6", "A6")[take])
    drop = partials(t, note * glide(t, 0.75, 1, 0.008), [decay(t, 0.05), 0.2 * decay(t, 0.025)])
    return fade(drop, 0.002, 0.06)


def machine_gun(take):
    t = clock(0.15)
    tuning = (1, 0.92, 1.08, 0.97)[take]
    crack = sweep(noise(t, 100 + take), tuning * glide(t, 5000, 900, 0.015), 0.7) * decay(t, 0.028)
    bolt = 0.12 * sine(t, 1250 * tuning) * decay(t, 0.012)
    shot = np.tanh(1.4 * crack + 0.9 * thump(t, 420 * tuning, 130, 0.022) + bolt)
    return fade(band(shot, 70, 5500), 0.0005, 0.04)


def log_cannon(take):
    """A puff of air and the knock of hollow wood."""
    t = clock(0.5)
    tuning = (1, 0.9, 1.1)[take]
    air = sweep(noise(t, 200 + take), glide(t, 3500, 450, 0.06), 0.6) * decay(t, 0.1)
    tube = sine(t, tuning * glide(t, 190, 400, 0.035)) * decay(t, 0.07)
    wood = sum(sine(t, tuning * mode) * decay(t, 0.025) for mode in (540, 910, 1430))
    shot = np.tanh(0.6 * thump(t, 240 * tuning, 70, 0.07) + 1.3 * air + 0.9 * tube + 0.35 * wood)
    return fade(band(shot, 40, 5500), 0.001, 0.15)


def rocket(take):
    t = clock(0.55)
    tuning = (1, 0.87, 1.13)[take]
    rush = sweep(noise(t, 300 + take), tuning * (500 + 3200 * (1 - decay(t, 0.12)) * decay(t, 0.4)), 0.35)
    flight = band(rush, 300) * (1 - decay(t, 0.02)) * decay(t, 0.14)
    return fade(2 * flight + 0.45 * thump(t, 300 * tuning, 100, 0.03), 0.001, 0.2)


def explosion(take):
    t = clock(0.9)
    tuning = (1, 0.85, 1.15, 0.93)[take]
    blast = sweep(noise(t, 400 + take), tuning * glide(t, 3200, 380, 0.06), 0.9) * decay(t, 0.2)
    rumble = hiss(t, 410 + take, 60, 260) * decay(t, 0.2)
    debris = band(noise(t, 420 + take) * (noise(t, 430 + take) > 2.9), 700, 3500) * decay(t, 0.2)
    body = 2.6 * blast + 0.4 * rumble + 0.9 * thump(t, 190 * tuning, 48, 0.1)
    return fade(band(np.tanh(body) + 0.7 * debris, 35, 4500), 0.001, 0.35)


def flame():
    """A loop: its noise is filtered on a circle, and its flutter is such noise too."""
    t = clock(3)
    flutter = 1 + 0.22 * hiss(t, 500, 5, 16)
    crackle = band(noise(t, 501) * (noise(t, 502) > 3.3), 1200, 4500)
    return from_calm((hiss(t, 503, 110, 650) + 0.3 * hiss(t, 504, 900, 3200)) * flutter + 7 * crackle)


def boss_laser():
    """It ends by itself, because a boss that dies while firing is not there to stop it."""
    t = clock(2.2)
    cutoff = 1500 + 700 * sine(t, 6)
    hum = saw(t, 123.5, cutoff) + 0.6 * saw(t, 124.5, cutoff) + 0.5 * saw(t, 185, cutoff)
    whine = sine(t, glide(t, 2400, 988, 0.07) + 30 * sine(t, 12))
    sizzle = hiss(t, 600, 2500, 6000) * (1 + 0.7 * sine(t, 30))
    return fade(band(hum, 200) + 0.3 * whine + 0.06 * sizzle, 0.01, 0.7)


def warning():
    """Three blasts of a two-tone klaxon, each on a drum."""
    t = clock(0.48)
    rise = glide(t, 0.72, 1, 0.07)
    horn = fade(sum(saw(t, pitch(note) * rise, 2400) for note in ("E3", "E4", "Bb4")), 0.02, 0.1)
    blasts = [(0.62 * i, signal) for i in range(3) for signal in (np.tanh(0.7 * horn), 0.7 * tom(3))]
    return in_room(layer(2.1, *blasts), 0.25)


def compose():
    """Every effect by the name of its file."""
    clips = {
        "Tap": tap(),
        "LevelUp": level_up(),
        "Heal": heal(),
        "Flame": flame(),
        "BossLaser": boss_laser(),
        "Warning": warning(),
    }
    for name, effect, takes in (
        ("Collect", collect, 5),
        ("MachineGun", machine_gun, 4),
        ("LogCannon", log_cannon, 3),
        ("Rocket", rocket, 3),
        ("Explosion", explosion, 4),
    ):
        clips.update({f"{name}{take + 1}": effect(take) for take in range(takes)})
    return clips
