"""The real program in a real window, played with real clicks and keys.

The driver plays the same steps first and supplies a picture of each stage and the place of each control, so that the
check waits for what it sees and knows nothing of the layout. Set LUMVARK_SHOTS to a folder to keep what it saw.
"""

import os
import subprocess
import time

from PIL import Image, ImageChops, ImageGrab, ImageStat
from programs import GAME, HERE, PATIENCE, ProgramTest

SIZE = "360x640"
REHEARSAL = """
wait 0.3
shot {0}/loading.png
until ScreenHome
wait 1
shot {0}/home.png
where Settings
where Play
tap Settings
until PopupSettings
shot {0}/settings.png
back
until ScreenHome
tap Play
until PopupPerks
shot {0}/perks.png
where Perk1
tap Perk1
wait 5
shot {0}/lesson.png
where TutorialClose
tap TutorialClose
wait 1
shot {0}/battle.png
"""
# The mean difference, of 255, that animation and another seed's perks may make.
LIKENESS = 20


def thumbnail(image):
    return image.convert("RGB").resize((18, 32), Image.Resampling.BOX)


def distance(one, other):
    return sum(ImageStat.Stat(ImageChops.difference(one, other)).mean) / 3


class Window(ProgramTest):
    def test_it_is_played_with_clicks_and_saves_when_told_to_end(self):
        settings, play, perk, close = self.drive("--size", SIZE, script=REHEARSAL.format(self.folder))
        self.stages = {file.stem: thumbnail(Image.open(file)) for file in self.folder.glob("*.png")}
        self.launch()

        self.reach("home")
        self.reach("settings", *click(settings))
        self.reach("home", "key", "Escape")
        self.reach("perks", *click(play))
        self.reach("lesson", *click(perk))
        self.reach("battle", *click(close))
        self.assertIn("level 1 started", self.log.read_text())

        self.save_file.unlink(missing_ok=True)  # whatever the periodic save has written
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0, self.log.read_text())
        self.assertEqual(self.save()["CurTut"], 2)
        self.assertNotIn("[error]", self.log.read_text())

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.terminate if command[0] == "Xvfb" else process.kill)
        return process

    def launch(self):
        server = self.start(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", SIZE + "x24"],
                            stdout=subprocess.PIPE)
        self.display = ":" + server.stdout.readline().strip()
        self.env = os.environ | {"DISPLAY": self.display, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        self.env["LSAN_OPTIONS"] = f"suppressions='{HERE}/system_leaks.txt'"
        self.log = self.folder / "log"
        with self.log.open("w") as log:
            self.game = self.start([GAME, "--size", SIZE, "--data", self.data], env=self.env, stderr=log)
        self.stage = None

    def look(self):
        """The stage that the window shows, if any."""
        self.screen = ImageGrab.grab(xdisplay=self.display)
        seen = thumbnail(self.screen)
        self.distances = {name: round(distance(seen, picture)) for name, picture in self.stages.items()}
        nearest = min(self.distances, key=self.distances.get)
        return nearest if self.distances[nearest] <= LIKENESS else None

    def reach(self, stage, *action):
        """Input during a transition is ignored, so the action is repeated while the last stage still shows."""
        deadline = time.monotonic() + PATIENCE
        while (seen := self.look()) != stage:
            self.assertIsNone(self.game.poll(), self.log.read_text())
            self.assertLess(time.monotonic(), deadline, f"never saw {stage}: {self.distances}\n{self.log.read_text()}")
            if action and seen == self.stage:
                subprocess.run(["xdotool", *action], env=self.env, check=True)
            time.sleep(0.25)
        self.stage = stage
        if folder := os.environ.get("LUMVARK_SHOTS"):
            self.screen.save(f"{folder}/{stage}.png")


def click(place):
    return "mousemove", str(place[0]), str(place[1]), "click", "1"
