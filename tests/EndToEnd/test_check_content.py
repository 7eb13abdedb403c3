"""tools/check-content, which an author runs on a folder of content: the start, every level to its end, the cards."""

import csv
import io
import re
import shutil
import subprocess
import sys

from programs import CONTENT, DRIVER, HERE, PATIENCE, ProgramTest

CHECK = HERE.parent.parent / "tools/check-content"


def level_names(content):
    with (content / "Sheets/Levels.csv").open() as sheet:
        return [row["Name"] for row in csv.DictReader(sheet) if row["Id"]]


class CheckContent(ProgramTest):
    def setUp(self):
        super().setUp()
        self.content = shutil.copytree(CONTENT, self.folder / "content")

    def check(self):
        return subprocess.run([sys.executable, CHECK, "--drive", DRIVER, self.content], capture_output=True, text=True,
                              timeout=PATIENCE)

    def test_content_that_starts_and_ends_passes_with_a_line_for_each_level(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        for number, name in enumerate(level_names(self.content), 1):
            self.assertRegex(result.stdout, rf"\n  Level {number}, {re.escape(name)}: (won|lost in wave \d+) after \d+ s, "
                                            "no error logged\n")
        self.assertRegex(result.stdout, r"\n  Cards: \d+ draws, (\d+) of \1 cards owned and opened, ")

    def test_a_refusal_names_the_file_and_the_field(self):
        sheet = self.content / "Sheets/Characters.csv"
        sheet.write_text(re.sub(r"\bHP=[\d.]+", "HP=plenty", sheet.read_text(), count=1))
        result = self.check()
        self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
        self.assertRegex(result.stdout.splitlines()[-1],
                         r"^The start: refused: Sheets/Characters.csv:\d+: .*column BaseStats: \"plenty\" is not a number")

    def test_a_battle_that_never_ends_fails_its_level(self):
        sheet = self.content / "Sheets/Levels.csv"
        with sheet.open() as rows:
            first = next(csv.DictReader(rows))
        # Two levels on the first one's templates and enemy: the second's enemy comes only long after any battle ends.
        levels = [first | {"Id": "SOON", "Name": "Soon", "Delay": "0", "Total": "1", "ZombiePerSpawn": "1"},
                  first | {"Id": "NEVER", "Name": "Never", "Delay": "100000", "Total": "1", "ZombiePerSpawn": "1"}]
        text = io.StringIO()
        writer = csv.DictWriter(text, fieldnames=list(first), lineterminator="\n")
        writer.writeheader()
        writer.writerows(levels)
        sheet.write_text(text.getvalue())
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertRegex(result.stdout, r"\n  Level 1, Soon: won after \d+ s, no error logged\n")
        self.assertIn("\n  Level 2, Never: the battle never ended", result.stdout)
        self.assertTrue(result.stdout.endswith("Failed: Level 2, Never\n"), result.stdout)
