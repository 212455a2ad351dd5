#!/usr/bin/env bash
# Replays: a real level played headless with a drag, held keys, a focus loss and a pause is recorded with
# --record and played back with --script to the same dump, byte for byte, from a fresh data folder that
# keeps its own saves. A run that ends on a failed step still leaves a recording that plays up to there, and
# a run whose script put text into a field replays with the same text.
source "$(dirname "$0")/lib.sh"
plummet=$1

cat > "$work/play.json" <<'JSON'
[
  {"until": "/ball/state", "equals": "Menu", "timeout": 5},
  {"drag": {"from": [270, 480], "to": [360, 480], "seconds": 0.3}},
  {"key": "down", "name": "left"}, {"frames": 25}, {"key": "up", "name": "left"},
  {"stick": 0.8}, {"frames": 10}, {"stick": 0},
  {"focus": "lost"}, {"frames": 30}, {"focus": "gained"},
  {"key": "down", "name": "p"}, {"key": "up", "name": "p"}, {"frames": 20},
  {"key": "down", "name": "escape"}, {"key": "up", "name": "escape"},
  {"key": "down", "name": "d"}, {"seconds": 1}, {"key": "up", "name": "d"},
  {"seconds": 2}
]
JSON
"$plummet" --headless --set tuning.policy=hard --data-dir "$work/data" --script "$work/play.json" \
  --record "$work/run.json" --dump "$work/recorded.json" 2>"$work/log.txt"
grep -q "recorded to $work/run.json" "$work/log.txt"
"$plummet" --headless --data-dir "$work/replay-data" --script "$work/run.json" --dump "$work/replayed.json"
cmp "$work/recorded.json" "$work/replayed.json"
test ! -e "$work/replay-data/prefs.json"  # a replay leaves the saves of its data folder alone

# A failed step ends the run with status 1; the recording up to that frame is on disk and plays.
cat > "$work/fail.json" <<'JSON'
[
  {"until": "/ball/state", "equals": "Menu", "timeout": 5},
  {"drag": {"from": [270, 480], "to": [200, 480], "seconds": 0.2}},
  {"until": "/ball/state", "equals": "Flying", "timeout": 1}
]
JSON
status=0
"$plummet" --headless --seed 3 --data-dir "$work/data2" --script "$work/fail.json" --record "$work/fail-run.json" \
  --dump "$work/failed.json" 2>/dev/null || status=$?
test "$status" = 1
"$plummet" --headless --data-dir "$work/replay-data2" --script "$work/fail-run.json" --dump "$work/refailed.json"
cmp "$work/failed.json" "$work/refailed.json"

# A level number put into the menu's field by a text step, and GO: the replay jumps to the same level.
cat > "$work/jump.json" <<'JSON'
[
  {"until": "/ball/state", "equals": "Menu", "timeout": 5},
  {"text": {"path": "Canvas/Menu/LevelNum", "value": "5"}},
  {"click": "Canvas/Menu/LoadLevelButton"},
  {"until": "/main/CurrentLevel", "equals": 5, "timeout": 5},
  {"frames": 5}
]
JSON
"$plummet" --headless --data-dir "$work/data3" --script "$work/jump.json" --record "$work/jump-run.json" \
  --dump "$work/jumped.json" 2>/dev/null
"$plummet" --headless --data-dir "$work/replay-data3" --script "$work/jump-run.json" --dump "$work/rejumped.json"
cmp "$work/jumped.json" "$work/rejumped.json"

python3 - "$work/recorded.json" "$work/run.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
steps = json.load(open(sys.argv[2]))
assert dump["ball"]["state"] != "Menu", dump["ball"]
assert steps[0] == {"seed": steps[0]["seed"]} and "settings" in steps[1] and "prefs" in steps[2], steps[:3]
assert steps[1]["settings"] == {"tuning.policy": "hard"}, steps[1]
kinds = {next(iter(s)) for s in steps}
assert {"touch", "key", "stick", "focus", "frames"} <= kinds, kinds
PY
echo "replay: ok"
