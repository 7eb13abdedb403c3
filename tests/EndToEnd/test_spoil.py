"""How tools/spoil judges a run: a refusal counts only when it names what was spoilt."""

import importlib.machinery
import importlib.util
import random
import sys
import unittest

from programs import HERE

TOOLS = HERE.parent.parent / "tools"
sys.path.insert(0, str(TOOLS))
_loader = importlib.machinery.SourceFileLoader("spoil", str(TOOLS / "spoil"))
spoil = importlib.util.module_from_spec(importlib.util.spec_from_loader("spoil", _loader))
_loader.exec_module(spoil)

SHEET = "Id,Name,Projectiles\nGLOB,Glob,GLOB\nSPIT,Spit,SPIT\n"
REFERRER = ('lumvark-drive: Sheets/Weapons.csv:3: sheet Weapons, row SPIT, column Projectiles: '
            'Projectiles has no row "SPIT"')
UNRELATED = "lumvark-drive: Sheets/Levels.csv:2: sheet Levels, row LEVEL1, column PrefabAddr: it has no grid"


class Spoil(unittest.TestCase):
    def test_a_lost_row_is_named_only_by_its_id(self):
        for lost, line, verdict in (
                ("SPIT", REFERRER, "refused"),
                ("SPIT", UNRELATED, "refused without naming the file"),
                ("", REFERRER, "refused without naming the file"),
                ("SPIT", REFERRER.replace("SPIT", "SPITTER"), "refused without naming the file")):
            with self.subTest(lost=lost, line=line):
                judged = spoil.judge("Sheets/Projectiles.csv", "remove line 3", lost, "start", None, 2, False, [line])
                self.assertEqual(judged, verdict)

    def test_the_row_that_is_gone_or_loses_its_id_is_reported(self):
        kinds = set()
        for seed in range(200):
            text, change, lost = spoil.spoil_sheet(SHEET, random.Random(seed))
            # The one row that the change touched, as it was.
            row = next(line for line in SHEET.splitlines() if line not in text.splitlines())
            gone = change.startswith("remove") or change.endswith("column Id")
            kinds.add(change.split()[0] if gone else "other")
            self.assertEqual(lost, row.split(",")[0] if gone else "", change)
        self.assertEqual(kinds, {"remove", "empty", "other"})
