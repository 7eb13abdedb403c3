"""What scripts may rely on in lumvark-drive."""

import csv
import json
import re
import shutil
import subprocess

from PIL import Image
from programs import CONTENT, DRIVER, PATIENCE, ProgramTest, run

TO_PERKS = "until ScreenHome\ntap Play\nuntil PopupPerks\n"
THROUGH_TUTORIAL = "tap Perk0\nwait 5\ntap TutorialClose\n"
TO_BATTLE = TO_PERKS + THROUGH_TUTORIAL


def first_difference(one, other):
    for a, b in zip(one, other, strict=True):
        if a != b:
            return f"frame {a['frame']} differs in {[key for key in a if a[key] != b[key]]}"
    return None


class Driver(ProgramTest):
    def test_a_command_that_cannot_be_carried_out_exits_1_and_names_its_line(self):
        for script, reason in [
            ("# a comment\n\njump", "line 3: there is no command"),
            ("wait", "line 1: write: wait S"),
            ("wait nan", 'line 1: "nan" is not'),
            ("until PopupEnd 3", "line 1: PopupEnd took no input"),
            ("until ScreenHome\nautoplay 1", "line 2: the level did not end"),
            ("until ScreenHome\ntap Settings\nuntil PopupSettings\ntap Play", "line 4: no control named Play"),
            ("until ScreenHome\nbackground\ntap Play", "line 3: no control named Play"),
        ]:
            with self.subTest(script):
                result = run(DRIVER, script=script + "\nstate")
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertIn(reason, result.stderr)

    def test_autoplay_takes_another_card_when_the_one_it_chose_is_covered(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        tutorial = content / "Services/Tutorial.prefab.json"
        # A sticker on the tutorial's canvas, in front of the popups, lies on the second card, which no press can reach
        # then. The popup alone lays out as ever.
        sticker = '"Sticker": {"components": {"RectTransform": {"position": [0, 112], "size": [240, 240]}, "Image": {}}},'
        text, count = re.subn(r'"children": \{', r"\g<0>" + sticker, tutorial.read_text(), count=1)
        self.assertEqual(count, 1, "pins shipped content: the tutorial's template has children")
        tutorial.write_text(text)
        end = self.drive("--content", content, "--data", self.data, script=TO_BATTLE + "autoplay 1200\nstate")[-1]
        self.assertIn("PopupEnd", end["popups"])

    def test_the_state_keeps_its_shape(self):
        boot, perks, battle = self.drive(script=f"state\n{TO_PERKS}state\n{THROUGH_TUTORIAL}wait 4\nstate")

        def shape(record):
            return {key: type(value) for key, value in record.items()}

        self.assertEqual(shape(battle), {
            "frame": int, "screen": str, "popups": list, "gameState": str, "tappable": list, "texts": list,
            "gold": int, "levels": list, "unlockedLevels": list, "curTut": int, "draws": int, "cardIds": list,
            "cards": list, "objects": int, "errors": int, "analytics": list, "level": dict, "created": dict})
        self.assertEqual(shape(boot), shape(battle) | {"level": type(None)})
        self.assertEqual(shape(battle["level"]), {
            "index": int, "wave": int, "exp": int, "playerLevel": int, "kills": int, "coreHp": float,
            "coreShield": float, "perks": list, "offer": list, "wagons": list, "enemies": list, "result": type(None)})
        self.assertEqual(shape(battle["level"]["wagons"][0]), {"id": str, "x": float, "y": float})
        enemy = battle["level"]["enemies"][0]
        self.assertEqual(shape(enemy), {"id": str, "class": str, "x": float, "y": float, "hp": float})
        self.assertGreater(battle["created"][enemy["class"]], 0)
        self.assertEqual((perks["screen"], perks["popups"]), ("ScreenGame", ["PopupPerks"]))
        self.assertEqual((len(perks["level"]["offer"]), battle["level"]["offer"]), (3, []))

    def test_the_state_names_the_levels_and_the_cards_that_the_content_has(self):
        content = shutil.copytree(CONTENT, self.folder / "content")
        sheet = content / "Sheets/Levels.csv"
        with sheet.open() as rows:
            first = next(csv.DictReader(rows))
        # The first level's first line once more, as a level of its own with a name that needs quotes.
        with sheet.open("a") as rows:
            csv.DictWriter(rows, fieldnames=list(first), lineterminator="\n").writerow(
                first | {"Id": "NEW", "Name": "Far, Far Away"})
        cards = content / "Cards/TalentCards.asset.json"
        asset = json.loads(cards.read_text())
        asset["talentCardItems"].reverse()
        cards.write_text(json.dumps(asset))
        state, = self.drive("--content", content, script="until ScreenHome\nstate")
        with sheet.open() as rows:
            names = [row["Name"] for row in csv.DictReader(rows) if row["Id"]]
        self.assertEqual((state["levels"][-1], state["levels"]), ("Far, Far Away", names))
        self.assertEqual(state["cardIds"], [card["cardIndex"] for card in asset["talentCardItems"]])

    def test_the_seed_and_the_script_decide_the_run(self):
        script = TO_BATTLE + "wait 0.1\nstate\n" * 100 + "monkey 2\nstate\n" * 40
        for options in [(), ("--fps", 15, "--slow-loads", 5)]:
            with self.subTest(options):
                first, again, other = (self.drive("--seed", seed, *options, script=script) for seed in (7, 7, 8))
                self.assertIsNone(first_difference(first, again))
                self.assertIsNotNone(first_difference(first, other))

    def test_looking_changes_nothing(self):
        picture = self.folder / "battle.png"
        blind = self.drive("--size", "270x480", script=TO_BATTLE + "wait 4\nwait 8\nstate")
        seeing = self.drive("--size", "270x480", script=TO_BATTLE + f"wait 4\nstate\nshot {picture}\nwait 8\nstate")
        self.assertIsNone(first_difference(blind, seeing[1:]))
        with Image.open(picture) as image:
            self.assertEqual(image.size, (270, 480))

    def test_another_program_can_converse_with_it(self):
        command = ["timeout", str(PATIENCE), DRIVER, "--data", self.data, "--notch", "0,300,0,0"]
        driver = self.enterContext(subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True))

        def ask(lines):
            print(lines, file=driver.stdin, flush=True)
            return json.loads(driver.stdout.readline())

        x, y = ask("until ScreenHome\nwhere Settings")
        self.assertTrue(300 < y < 960, "it lies in the top half, below the notch")
        opened = ask(f"touch {x} {y}\nuntil PopupSettings\ntap Music\nstate")
        self.assertEqual(ask("background\nback\nwait 5\nforeground\nwait 1\nstate")["frame"], opened["frame"] + 60)
        self.assertEqual(self.save()["MusicVolume"], 0)
        self.assertEqual(ask("tap Music\nback\nuntil ScreenHome\nstate")["popups"], [])
        driver.stdin.close()
        self.assertEqual((driver.wait(), self.save()["MusicVolume"]), (0, 1))

    def test_the_monkey_finishes_some_levels_and_leaves_others(self):
        state, = self.drive("--fps", 15, script="monkey 1800\nstate")
        events = [entry["event"] for entry in state["analytics"]]
        finished = events.count("completed") + events.count("failed")
        self.assertTrue(0 < finished < events.count("started") - 1, events)
