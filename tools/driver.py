"""What the scripts that play the game share: a conversation with lumvark-drive, and a save to start it on."""

import json
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVE = ROOT / "build/release/bin/lumvark-drive"


class Failure(Exception):
    pass


class Driver:
    """One process of lumvark-drive. Leaving its `with` block raises a Failure, with the log, if it ended badly."""

    def __init__(self, *command):
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(
            list(map(str, command)), stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True)
        self.killed = False

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()
        with self.log:
            self.log.seek(0)
            if self.process.returncode and not self.killed:
                lines = [line for line in self.log if not line.startswith("[info]")]
                raise Failure(f"exit {self.process.returncode} of {' '.join(self.process.args)}\n"
                              + "".join(lines[-80:]))

    def do(self, *commands):
        print(*commands, sep="\n", file=self.process.stdin, flush=True)

    def ask(self, command):
        self.do(command)
        return json.loads(self.process.stdout.readline())

    def kill(self):
        self.killed = True
        self.process.kill()


def write_save(data, level, gold=0):
    """Puts a save into that data folder: past the tutorial, with the levels up to `level` open."""
    save = Path(data, "default", "save.json")
    save.parent.mkdir(parents=True, exist_ok=True)
    save.write_text(json.dumps({"UnlockedLevels": list(range(level + 1)), "CurTut": 2, "Currency": {"GOLD": gold}}))
