"""A new player learns the game, wins, spends the gold, quits, and finds it all there again."""

import json
import re

from programs import CONTENT, HERE, ProgramTest

KEPT = ("gold", "unlockedLevels", "curTut", "draws", "cards")


def kept(state):
    return {key: state[key] for key in KEPT}


class Playthrough(ProgramTest):
    def play(self, script):
        return self.drive("--data", self.data, script=script)

    def test_progress_is_made_by_taps_and_kept(self):
        left = self.play_first_level()
        found, = self.play("until ScreenHome\nstate")
        self.assertEqual(kept(found), kept(left))

        left = self.draw_and_upgrade()
        found, = self.play("until ScreenHome\nstate")
        self.assertEqual(kept(found), kept(left))
        self.assertEqual((self.save()["SFXVolume"], self.save()["MusicVolume"]), (0, 1))

        # The switches come up as they were left, so a tap on each turns it the other way.
        self.play("until ScreenHome\ntap Settings\nuntil PopupSettings\ntap Sound\ntap Music")
        self.assertEqual((self.save()["SFXVolume"], self.save()["MusicVolume"]), (1, 0))

    def play_first_level(self):
        script = HERE / "first_level.drive"
        labels = re.findall(r"^state +# (.+)$", script.read_text(), re.MULTILINE)
        at = dict(zip(labels, self.drive("--data", self.data, script), strict=True))

        self.assertEqual(kept(at["new"]), {"gold": 0, "unlockedLevels": [0], "curTut": 0, "draws": 0, "cards": []})
        lesson = at["second lesson"]
        self.assertEqual((lesson["curTut"], lesson["gameState"], lesson["tappable"]), (1, "NO_PLAY", ["TutorialClose"]))
        self.assertEqual(lesson["level"]["perks"], at["first lesson"]["level"]["offer"][:1])
        self.assertEqual((at["battle"]["curTut"], at["battle"]["gameState"]), (2, "PLAY"))

        result = at["won"]["level"]["result"]
        self.assertTrue(result["win"] and result["kills"] > 0 and result["gold"] > 0,
                        f"pins shipped content: the autoplayer wins the first level with seed 1 ({result})")
        self.assertEqual(at["won"]["analytics"], [{"event": "started", "level": 1}, {"event": "completed"}])
        self.assertEqual((at["claimed"]["gold"], at["claimed"]["unlockedLevels"]), (result["gold"], [0, 1]))

        self.assertEqual(at["paused"]["level"]["index"], 1)
        self.assertEqual(at["still paused"]["level"], at["paused"]["level"])
        self.assertNotEqual(at["resumed"]["level"]["wagons"], at["paused"]["level"]["wagons"])
        self.assertEqual((at["left"]["level"], kept(at["left"])), (None, kept(at["claimed"])))
        return at["left"]

    def draw_and_upgrade(self):
        # More cards than there are kinds, so that one comes twice and can be upgraded.
        cards = json.loads((CONTENT / "Cards/TalentCards.asset.json").read_text())
        gold, draws = 100_000, len(cards["talentCardItems"]) // cards["drawCardStat"]["cardQuantityPerDraw"] + 1
        self.save_file.write_text(json.dumps(self.save() | {"Currency": {"GOLD": gold}}))
        to_cards = "until ScreenHome\ntap TabCards\nuntil SceenTalentCards\n"
        draw = "tap Draw\nuntil PopupOpenCards\ntap Close\nuntil SceenTalentCards\n"
        drawn, = self.play(to_cards + draw * draws + "state")
        self.assertEqual(drawn["draws"], draws)
        self.assertLess(drawn["gold"], gold)

        ready = next(card for card in drawn["cards"] if card["curExp"] >= card["expToNextLevel"])
        upgrade = f"tap Card{ready['talentCardId']}\nuntil PopupUpgradeCard\ntap Upgrade\nwait 1\nstate"
        upgraded, = self.play(to_cards + upgrade)
        self.assertGreater(upgraded["cards"][drawn["cards"].index(ready)]["curLevel"], ready["curLevel"])
        return upgraded
