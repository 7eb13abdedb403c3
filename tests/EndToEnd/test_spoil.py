"""How tools/spoil spoils and judges a run: every change changes the file, and a refusal counts only when it names
what was spoilt."""

import csv
import importlib.machinery
import importlib.util
import json
import random
import re
import sys
import unittest

from programs import HERE

TOOLS = HERE.parent.parent / "tools"
sys.path.insert(0, str(TOOLS))
_loader = importlib.machinery.SourceFileLoader("spoil", str(TOOLS / "spoil"))
spoil = importlib.util.module_from_spec(importlib.util.spec_from_loader("spoil", _loader))
_loader.exec_module(spoil)

SHEET = "Id,Name,Projectiles,Count,PrefabAddr,BaseStats\nGLOB,Glob,GLOB SPIT,0,Units/A.prefab,HP=5 DMG=0\n" \
        "SPIT,Spit,SPIT,2,Units/B.prefab,HP=1\n"
DOCUMENT = {"extends": "Units/A.base", "count": 3, "on": True, "cells": ["A", "B", "A"], "at": {"x": 0.5, "y": []}}
FILES = spoil.Files(["Units/A.prefab.json", "Units/B.prefab.json", "Units/A.base.json", "Units/B.base.json",
                     "Sheets/Projectiles.csv", "Art/A.svg"])
REFERRER = ('lumvark-drive: Sheets/Weapons.csv:3: sheet Weapons, row SPIT, column Projectiles: '
            'Projectiles has no row "SPIT"')
UNRELATED = "lumvark-drive: Sheets/Levels.csv:2: sheet Levels, row LEVEL1, column PrefabAddr: it has no grid"


def ids(text):
    """The ids of the rows, which are ids only under a header "Id"."""
    rows = [row for row in csv.reader(text.splitlines()) if row]
    return {row[0] for row in rows[1:]} if rows and rows[0][0] == "Id" else set()


def leaves(document):
    """The values that hold no others, wherever they stand."""
    return sorted(json.dumps(node) for node in walk(document) if not isinstance(node, (list, dict)))


def walk(node):
    yield node
    for child in (node.values() if isinstance(node, dict) else node if isinstance(node, list) else ()):
        yield from walk(child)


class Spoil(unittest.TestCase):
    def test_a_lost_row_is_named_only_by_its_id(self):
        for lost, line, verdict in (
                (("SPIT",), REFERRER, "refused"),
                (("GLOB", "SPIT"), REFERRER, "refused"),
                (("SPIT",), UNRELATED, "refused without naming the file"),
                ((), REFERRER, "refused without naming the file"),
                (("SPIT",), REFERRER.replace("SPIT", "SPITTER"), "refused without naming the file")):
            with self.subTest(lost=lost, line=line):
                judged = spoil.judge("Sheets/Projectiles.csv", "remove line 3", lost, "start", None, 2, False, [line])
                self.assertEqual(judged, verdict)

    def test_every_kind_of_sheet_change_changes_it_and_reports_the_rows_that_lost_their_ids(self):
        kinds = set()
        for seed in range(1500):
            dice = random.Random(seed)
            if seed % 5:
                text, change, lost = spoil.spoil_sheet(SHEET, dice, FILES)
            else:
                text, change, lost = spoil.cut_short(SHEET, dice, True)
            kinds.add(re.sub(r" (line|at|column|[A-Z]{2,}).*", "", change))
            self.assertNotEqual(text, SHEET, change)
            self.assertEqual(set(lost), ids(SHEET) - ids(text), change)
            if change.startswith("reference"):
                row = int(change.split()[2].rstrip(",")) - 1
                before, after = (list(csv.reader(each.splitlines()))[row][4] for each in (SHEET, text))
                self.assertEqual({before, after}, {"Units/A.prefab", "Units/B.prefab"}, change)
        self.assertEqual(kinds, {"remove", "twice", "cut short", "rename", "empty", "negative", "zero", "text",
                                 "reference", "drop", "leave out", "double", "swap"})

    def test_every_kind_of_json_change_changes_the_document(self):
        kinds = set()
        for seed in range(600):
            text, change = spoil.spoil_json(json.dumps(DOCUMENT), random.Random(seed), FILES)
            kinds.add(change.split()[0])
            document = json.loads(text)
            self.assertNotEqual(document, DOCUMENT, change)
            if change.startswith("reference"):
                self.assertEqual(document["extends"], "Units/B.base")
            if change.startswith("swap"):
                self.assertEqual(leaves(document), leaves(DOCUMENT), change)
        self.assertEqual(kinds, {"remove", "null", "flip", "negative", "zero", "minus", "empty", "retype", "reference",
                                 "swap", "double"})
