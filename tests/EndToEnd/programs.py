"""What the end-to-end checks share: the built programs, run as a player or a script would run them."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parent.parent / "content"
PROGRAMS = Path(os.environ.get("LUMVARK_PROGRAMS", HERE.parent.parent / "build/release/bin"))
GAME, DRIVER = PROGRAMS / "lumvark", PROGRAMS / "lumvark-drive"

# Real seconds. Only a failing check waits this long, so it can suit the slowest machine.
PATIENCE = 180


def run(program, *options, script="", env=None):
    command = [program, *map(str, options)]
    return subprocess.run(command, input=script, env=env, text=True, capture_output=True, timeout=PATIENCE)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="lumvark-test-")))
        self.data = self.folder / "data"
        self.save_file = self.data / "default/save.json"

    def drive(self, *options, script=""):
        """The answers of a run that must succeed and log no error."""
        result = run(DRIVER, *options, script=script)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn("[error]", result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def save(self):
        return json.loads(self.save_file.read_text())
