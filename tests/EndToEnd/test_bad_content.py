"""Bad content ends both programs with exit code 2 and says where the mistake is."""

import os
import re
import shutil

from programs import CONTENT, DRIVER, GAME, ProgramTest, run

# The file, a pattern in it and its replacement, and the field that the message must name.
MISTAKES = [
    ("Sheets/Characters.csv", r"\bHP=[\d.]+", "HP=plenty", "Stats"),
    ("Units/Walker.prefab.json", r'"components": *\{', r'\g<0>"Teleporter": {}, ', "Teleporter"),
    ("Scenes/PopupSettings.scene.json", '"btnClose"', '"btnClsoe"', "btnCl"),
    ("Cards/TalentCards.asset.json", r'("baseDrawPrice": *)\d+', r'\1"free"', "baseDrawPrice"),
    ("settings.json", r'("saveCodeWord": *")', r"\1x", "saveCodeWord"),
]


class BadContent(ProgramTest):
    def setUp(self):
        super().setUp()
        self.content = shutil.copytree(CONTENT, self.folder / "content")

    def expect_refusal(self, program, *words, script=""):
        unseen = os.environ | {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
        result = run(program, "--content", self.content, "--data", self.data, script=script, env=unseen)
        self.assertEqual(result.returncode, 2, result.stderr)
        last = result.stderr.splitlines()[-1]
        for word in words:
            self.assertIn(word, last)
        # The program's own line says it, and nothing else does.
        reason = last.split(": ", 1)[1]
        self.assertEqual(result.stderr.count(reason), 1, result.stderr)

    def test_a_mistake_is_found_at_the_start(self):
        for file, pattern, replacement, field in MISTAKES:
            original = (CONTENT / file).read_text()
            spoilt, count = re.subn(pattern, replacement, original, count=1)
            self.assertEqual(count, 1, f"pins shipped content: {file} no longer holds {pattern}")
            (self.content / file).write_text(spoilt)
            for program in (DRIVER, GAME):
                with self.subTest(file, program=program.name):
                    self.expect_refusal(program, file, field)
            (self.content / file).write_text(original)

    def test_what_is_missing_is_named(self):
        (self.content / "Scenes/PopupSettings.scene.json").unlink()
        self.expect_refusal(DRIVER, "PopupSettings", script="until ScreenHome\ntap Settings\nwait 1")
        (self.content / "Scenes/Main.scene.json").unlink()
        self.expect_refusal(GAME, "Scenes/Main.scene")
        shutil.rmtree(self.content)
        for program in (DRIVER, GAME):
            self.expect_refusal(program, str(self.content))
