#!/usr/bin/env python3
"""Remakes the screenshots of docs/screens/ from the scripts beside this file.

    docs/screens/make.py            # renders every stage from scripts/, at 540x960 and in a wide window
    docs/screens/make.py --search   # first finds again where each swept stage happens, rewriting its script
    docs/screens/make.py credits    # only the stages named (the README's table still lists them all)

Run it from the project's root after a build. A swept stage steers the ball with a finger that sweeps left
and right in pieces of a tenth of a second until the moment the stage shows (a praise popup, the fire
power-up, a death...); --search plays the sweep with a dump after every piece, cuts the script at the first
piece that shows the moment, and adds the stage's own tail. Every render dumps its last frame and checks the
moment is still there, so a change to the game that moves it is reported rather than pictured wrongly.
"""

import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BINARY = os.path.join(ROOT, "build", "app", "plummet")
SCRIPTS = os.path.join(HERE, "scripts")
WIDE = "1280x720"
PHONE = "390x844"
SWEEP_PIECES = 400
SWEEP_SECONDS = 0.1


def state(dump):
    return dump.get("ball", {}).get("state")


def shows(dump, prefix):
    return any(o["path"].startswith(prefix) and o["active"] for o in dump.get("objects", []))


def in_view(dump, prefix, reach=3.0):
    """An active object of that name within reach world units of the camera's height."""
    y = dump["camera"]["position"][1]
    return any(o["path"].startswith(prefix) and o["active"] and abs(o["position"][1] - y) < reach
               for o in dump.get("objects", []))


# name, caption, how it is set up, and what its last frame must show.
STAGES = [
    dict(name="menu", caption="The menu over level 1: title, swipe hint, settings and the level jump.",
         level=1, seed=3, steps=[{"until": "/ball/state", "equals": "Menu", "timeout": 10}, {"seconds": 0.6}],
         check=lambda d: shows(d, "Canvas/Menu/Title")),
    dict(name="first-fall", caption="The first drag carries the ball off its pad; the menu is gone.",
         level=1, seed=3,
         steps=[{"until": "/ball/state", "equals": "Menu", "timeout": 10},
                {"drag": {"from": [270, 500], "to": [450, 500], "seconds": 0.4}}, {"seconds": 0.45}],
         check=lambda d: state(d) in ("NormalFalling", "Bouncing", "Invincible")),
    dict(name="praise", caption="A bounce after a long fall: stacked score popups and a word of praise.",
         level=3, seed=5, sweep=lambda d: shows(d, "Popups/PraisePopup") and state(d) == "Bouncing",
         tail=[{"frames": 2}], check=lambda d: shows(d, "Popups/PraisePopup")),
    dict(name="fire", caption="The fire power-up: the burning ball smashes through the bricks below.",
         level=1, seed=2, assets="fire", sweep=lambda d: state(d) == "PowerUpFireFalling",
         tail=[{"frames": 24}], check=lambda d: state(d) == "PowerUpFireFalling"),
    dict(name="invincible", caption="A fast fall: the glowing, invincible ball and the camera's shake.",
         level=5, seed=3, sweep=lambda d: state(d) == "Invincible",
         tail=[{"frames": 6}], check=lambda d: state(d) == "Invincible"),
    dict(name="bomb", caption="A bomb brick's fuse burnt down: its blast, with the ball falling clear of it.",
         level=1, seed=7, assets="bomb", sweep=lambda d: in_view(d, "BombExplosion"),
         tail=[{"frames": 4}], check=lambda d: in_view(d, "BombExplosion", 4)),
    dict(name="cannons", caption="Side cannons at the edges fire straight and slanting shots across the level.",
         level=1, seed=3, assets="cannons", sweep=lambda d: in_view(d, "CannonBall", 2.5),
         tail=[{"frames": 4}], check=lambda d: in_view(d, "CannonBall", 4.5)),
    dict(name="death", caption="Death: a burst, a shake and a pulse; the ball's hop and spin play out.",
         level=13, seed=5, sweep=lambda d: state(d) == "Death",
         tail=[{"frames": 3}], check=lambda d: state(d) == "Death"),
    dict(name="game-over", caption="Game over: the restart and second-chance card over the dimmed level.",
         level=13, seed=5, sweep=lambda d: state(d) == "Death",
         tail=[{"seconds": 1.6}], check=lambda d: state(d) == "Death"),
    dict(name="level-complete", caption="Level complete: headline, continue and extra-stars card, confetti.",
         level=1, seed=4, sweep=lambda d: state(d) == "Win",
         tail=[{"seconds": 1.3}], check=lambda d: state(d) == "Win"),
    dict(name="breather", caption="A breather level: a zig-zag trail of stars and no hazards.",
         level=2, seed=3,
         steps=[{"until": "/ball/state", "equals": "Menu", "timeout": 10},
                {"drag": {"from": [270, 500], "to": [400, 500], "seconds": 0.4}}, {"seconds": 2.2}],
         check=lambda d: state(d) != "Death"),
    dict(name="shop", caption="The skin shop: the skin worn, one owned, the rest for stars.",
         level=3, seed=3, scene="SkinSelection",
         prefs={"numStars": 260, "skin": "red", "unlockedSkins": "default;red", "tutorialPerformed": 1},
         steps=[{"seconds": 1.0}], check=lambda d: d.get("scene") == "SkinSelection"),
    dict(name="purchase", caption="A purchase in the shop: a ring of stars flies out of the bought skin and fades.",
         level=3, seed=3, scene="SkinSelection", prefs={"numStars": 40, "tutorialPerformed": 1},
         steps=[{"seconds": 0.5}, {"click": "Canvas/Viewport/Content/Slot blue/Button"}, {"frames": 22}],
         check=lambda d: shows(d, "Canvas/Viewport/Content/PurchaseBurst")),
    dict(name="settings", caption="The settings beside the gear: the comfort switches, sound and the credits.",
         level=1, seed=3,
         steps=[{"until": "/ball/state", "equals": "Menu", "timeout": 10},
                {"click": "Canvas/Menu/SettingsButton"}, {"seconds": 0.5}],
         check=lambda d: shows(d, "Canvas/Menu/Settings/LargeTextButton")),
    dict(name="large-text", caption="Large text on: the score, the level numbers, the popups and the card's result grow.",
         level=13, seed=5, base="game-over", prefs={"largeText": 1}, then=[],
         check=lambda d: state(d) == "Death"),
    dict(name="credits", caption="The credits: the game's own lines and every library and font, with its licence.",
         level=1, seed=3, scene="Attribution", steps=[{"seconds": 0.5}],
         check=lambda d: d.get("scene") == "Attribution"),
    dict(name="credits-large", caption="The credits with large text on: every line a quarter larger; the list scrolls.",
         level=1, seed=3, scene="Attribution", prefs={"largeText": 1}, steps=[{"seconds": 0.5}],
         check=lambda d: d.get("scene") == "Attribution"),
    dict(name="pause", caption="Paused in play: Resume, the sound switch and Menu over the frozen level.",
         level=3, seed=3,
         steps=[{"until": "/ball/state", "equals": "Menu", "timeout": 10},
                {"drag": {"from": [270, 500], "to": [450, 500], "seconds": 0.4}}, {"seconds": 0.5},
                {"key": "down", "name": "escape"}, {"key": "up", "name": "escape"}, {"frames": 3}],
         check=lambda d: d.get("paused") is True),
    dict(name="advert", caption="The extra stars' rewarded advert: its card, the countdown and Skip.",
         level=1, seed=4, base="level-complete",
         then=[{"click": "Canvas/EndScreen/Panel/GetExtraStarsButton"}, {"seconds": 0.5}],
         check=lambda d: d["services"]["ads"]["showing"] is True),
]
# Each window the pictures are made at: the --window flag, the file suffix, the column's title and the size
# of the picture kept.
WINDOWS = [(None, "", "540 × 960", "324x576"), (PHONE, "-phone", "phone, " + PHONE.replace("x", " × "), "234x506"),
           (WIDE, "-wide", "wide, " + WIDE.replace("x", " × "), "768x432")]


def sweep_positions():
    return [270 + 200 * math.sin(i * SWEEP_SECONDS * 1.3) for i in range(SWEEP_PIECES + 1)]


def sweep_piece(positions, i):
    return {"drag": {"from": [round(positions[i], 1), 500], "to": [round(positions[i + 1], 1), 500],
                     "seconds": SWEEP_SECONDS}}


def play(stage, script, window=None, screenshot=None):
    """Runs one stage's script; returns the dump of its last frame."""
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        os.makedirs(data)
        with open(os.path.join(data, "prefs.json"), "w") as f:
            json.dump({"currentLevel": stage["level"], **stage.get("prefs", {})}, f)
        script_file = os.path.join(work, "script.json")
        with open(script_file, "w") as f:
            json.dump(script, f)
        dump_file = os.path.join(work, "dump.json")
        args = [BINARY, "--headless", "--seed", str(stage["seed"]), "--set", "tuning.policy=medium",
                "--data-dir", data, "--script", script_file, "--dump", dump_file]
        if "scene" in stage:
            args += ["--scene", stage["scene"]]
        if "assets" in stage:
            args += ["--assets", os.path.join(HERE, "assets", stage["assets"])]
        if window:
            args += ["--window", window]
        if screenshot:
            args += ["--screenshot", screenshot]
        run = subprocess.run(args, cwd=ROOT, capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"{stage['name']}: plummet failed: {run.stderr.strip()}")
        with open(dump_file) as f:
            return json.load(f)


def search(stage):
    """The script of a swept stage: the sweep up to the first piece that shows its moment, then its tail."""
    positions = sweep_positions()
    start = [{"until": "/ball/state", "equals": "Menu", "timeout": 10}]
    with tempfile.TemporaryDirectory() as dumps:
        script = list(start)
        for i in range(SWEEP_PIECES):
            script += [sweep_piece(positions, i), {"dump": os.path.join(dumps, f"{i:04d}.json")}]
        play(stage, script)
        for i in range(SWEEP_PIECES):
            path = os.path.join(dumps, f"{i:04d}.json")
            if not os.path.exists(path):
                break
            with open(path) as f:
                if stage["sweep"](json.load(f)):
                    return start + [sweep_piece(positions, k) for k in range(i + 1)] + stage["tail"]
    sys.exit(f"{stage['name']}: the sweep never showed its moment; try another seed")


def shrink(source, target, size):
    # The screenshots' alpha is not the picture's: drop it before the palette is picked.
    subprocess.run(["convert", source, "-alpha", "off", "-resize", size, "-colors", "128", "-strip",
                    "PNG8:" + target], check=True)


def write_readme():
    lines = ["# Every stage of a run", "",
             "Made by `docs/screens/make.py` from the scripts in `scripts/` (run it from the project's root after a",
             "build; `--search` finds the swept moments again). Left the default 540 × 960 window, then a",
             f"phone's {PHONE.replace('x', ' × ')} and a wide {WIDE.replace('x', ' × ')} one, where the picture keeps",
             "its portrait shape between bars.", "",
             "| stage | " + " | ".join(title for _, _, title, _ in WINDOWS) + " |",
             "| --- " * (len(WINDOWS) + 1) + "|"]
    for stage in STAGES:
        n = stage["name"]
        shots = " | ".join(f"![{n}{suffix}]({n}{suffix}.png)" for _, suffix, _, _ in WINDOWS)
        lines.append(f"| **{n}** — {stage['caption']} | {shots} |")
    with open(os.path.join(HERE, "README.md"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    if not os.path.exists(BINARY):
        sys.exit("build the game first (make build)")
    os.makedirs(SCRIPTS, exist_ok=True)
    searching = "--search" in sys.argv[1:]
    named = [a for a in sys.argv[1:] if not a.startswith("--")]
    unknown = set(named) - {stage["name"] for stage in STAGES}
    if unknown:
        sys.exit("no stage named " + ", ".join(sorted(unknown)))
    problems = []
    with tempfile.TemporaryDirectory() as shots:
        for stage in STAGES:
            if named and stage["name"] not in named:
                continue
            script_file = os.path.join(SCRIPTS, stage["name"] + ".json")
            if "steps" in stage:
                script = stage["steps"]
            elif "base" in stage:
                # A stage that goes on from where another one's script ends.
                with open(os.path.join(SCRIPTS, stage["base"] + ".json")) as f:
                    script = json.load(f) + stage["then"]
            elif searching or not os.path.exists(script_file):
                script = search(stage)
            else:
                with open(script_file) as f:
                    script = json.load(f)
            if "base" not in stage:
                with open(script_file, "w") as f:
                    json.dump(script, f, indent=0)
                    f.write("\n")
            for window, suffix, _, size in WINDOWS:
                shot = os.path.join(shots, stage["name"] + suffix + ".png")
                dump = play(stage, script, window, shot)
                if not stage["check"](dump):
                    problems.append(f"{stage['name']}{suffix}: the last frame does not show its moment "
                                    f"(ball {state(dump)}); run with --search")
                shrink(shot, os.path.join(HERE, stage["name"] + suffix + ".png"), size)
            print("made", stage["name"])
    write_readme()
    for p in problems:
        print(p, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
