#!/usr/bin/python3
"""Makes every file in content/Audio. Needs numpy and oggenc; the same sources always give the same files.

All clips are made equally tall; how loud each is in the game is set in content/Services/Audio.prefab.json.
"""

import subprocess
from pathlib import Path

import numpy as np

import battle_music
import effects
import home_music
from signals import RATE, gain

FOLDER = Path(__file__).resolve().parents[2] / "content" / "Audio"
PEAK = gain(-2.5)  # Leaves room for the codec's overshoot.
MUSIC_QUALITY = 2
EFFECT_QUALITY = 4


def write(name, signal, quality):
    channels = np.atleast_2d(signal)
    pcm = np.round(channels.T * (32767 * PEAK / np.abs(channels).max())).astype("<i2")
    path = FOLDER / f"{name}.ogg"
    options = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1"]
    subprocess.run(["oggenc", "--quiet", *options, f"--output={path}", "-"], input=pcm.tobytes(), check=True)
    print(f"{path.name:18}{len(pcm) / RATE:6.2f} s{path.stat().st_size / 1024:7.0f} KiB")


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, signal in effects.compose().items():
        write(name, signal, EFFECT_QUALITY)
    write("HomeMusic", home_music.compose(), MUSIC_QUALITY)
    write("BattleMusic", battle_music.compose(), MUSIC_QUALITY)


if __name__ == "__main__":
    main()
