"""A short form of each attack of tools/soak."""

import subprocess
import sys
import unittest

from programs import DRIVER, HERE

SOAK = HERE.parent.parent / "tools/soak"


class SoakTest(unittest.TestCase):
    def soak(self, arguments, *sights):
        """A run that came across nothing would pass as well, so its tally has to list these."""
        command = [sys.executable, SOAK, *arguments.split(), "--drive", DRIVER]
        result = subprocess.run(command, text=True, capture_output=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        for sight in sights:
            self.assertIn(sight, result.stdout)

    def test_random_play(self):
        self.soak("monkey --seeds 6 --seconds 120", "6 runs passed", "levels left", "rewards", "draws")

    def test_leaving_at_awkward_moments(self):
        moments = ("WinWait", "BossWarning", "Tutorial", "SplitDeath", "Orbs", "Loads")
        self.soak("exits --seeds 1", *(f"ran home at {moment}" for moment in moments))

    def test_long_life(self):
        self.soak("long-life --levels 8", "8 levels started")
