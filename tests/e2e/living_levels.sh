#!/usr/bin/env bash
# One run through a level of every kind: the autopilot plays the shipped levels 1 to 42 headless (every tier
# once, the breathers between them), and the log stays free of warnings. Halfway into level 41, whose tier
# places every kind of piece, two dumps half a second apart show them there and live: moving bricks slide,
# ghost bricks fade and let go of their colliders, bombs and hinged bricks stand in the rows, side cannons
# stand at the edges, and the sky and its clouds hang behind it all.
source "$(dirname "$0")/lib.sh"
plummet=$1

cat > "$work/script.json" <<JSON
[
  {"until": "/main/CurrentLevel", "equals": 41, "timeout": 900},
  {"until": "/ball/state", "equals": "NormalFalling", "timeout": 30},
  {"seconds": 1},
  {"dump": "$work/first.json"},
  {"seconds": 0.5},
  {"dump": "$work/second.json"},
  {"until": "/main/CurrentLevel", "equals": 43, "timeout": 900}
]
JSON

"$plummet" --headless --autopilot --seed 2 --set autopilot.levels=42 --assets "$source_dir/Assets" \
  --data-dir "$work/data" --script "$work/script.json" --dump "$work/end.json" >"$work/out.txt" 2>&1

python3 - "$work" <<'PY'
import collections, json, sys
work = sys.argv[1]
log = open(f"{work}/data/plummet.log").read().splitlines()
warnings = [line for line in log if line.startswith("warning:")]
assert not warnings, "warnings in the log:\n" + "\n".join(warnings[:20])

started = {e["level"] for e in map(json.loads, open(f"{work}/data/analytics.jsonl")) if e["event"] == "level_start"}
assert set(range(1, 43)) <= started, f"levels never started: {sorted(set(range(1, 43)) - started)}"

first = json.load(open(f"{work}/first.json"))
second = json.load(open(f"{work}/second.json"))
assert first["main"]["CurrentLevel"] == 41, first["main"]

def pieces(dump, name):
    return [o for o in dump["objects"] if o["path"] == name]

kinds = collections.Counter(o["path"] for o in first["objects"] if "/" not in o["path"])
for kind in ("Brick", "BrickBreakable", "BrickMoving", "BrickGhost", "BrickBomb", "BrickHinge"):
    assert kinds[kind] > 0, f"no {kind} in level 41: {dict(kinds)}"
for brick in pieces(first, "Brick") + pieces(first, "BrickBreakable"):
    assert "Breakable" in brick["components"] and brick["colliderEnabled"], brick
for moving in pieces(first, "BrickMoving"):
    assert "HorizontalScrolling" in moving["components"] and "Rigidbody" in moving["components"], moving

moved = {o["position"][0] for o in pieces(first, "BrickMoving")} ^ {o["position"][0] for o in pieces(second, "BrickMoving")}
assert moved, "no moving brick moved in half a second"
ghosts = pieces(first, "BrickGhost") + pieces(second, "BrickGhost")
assert any(not g["colliderEnabled"] for g in ghosts), "no ghost brick was passable"
assert any(g["color"][3] < 1 for g in ghosts), "no ghost brick was fading"
assert all(g["color"][3] == 1 for g in ghosts if g["colliderEnabled"]), "a solid ghost brick is not opaque"

cannons = [o for o in first["objects"] if o["path"].startswith("Cannon") and "Cannon" in o["components"]]
assert cannons, f"no side cannon in level 41: {dict(kinds)}"
assert any(o["path"].endswith("Sky") for o in first["objects"]), "no sky"
assert pieces(first, "Cloud"), "no clouds"
PY
echo "living levels: ok"
