#!/usr/bin/env bash
# A level with no bricks played headless: a drag off the centre line starts the fall, the ball reaches the
# finish line, and the saved state moves on to level 2 with the 10 stars of an odd level.
source "$(dirname "$0")/lib.sh"
plummet=$1

write_empty_level
cat > "$work/script.json" <<'JSON'
[
  {"until": "/ball/state", "equals": "Menu", "timeout": 5},
  {"drag": {"from": [270, 480], "to": [420, 480], "seconds": 0.3}},
  {"until": "/ball/state", "equals": "Win", "timeout": 30},
  {"seconds": 1.5}
]
JSON

"$plummet" --headless --seed 11 --set tuning.policy=medium --assets "$work/assets" --data-dir "$work/data" \
  --script "$work/script.json" --dump "$work/dump.json"

python3 - "$work/dump.json" "$work/data/prefs.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
prefs = json.load(open(sys.argv[2]))
for section in ("ball", "main", "level"):
    assert isinstance(dump.get(section), dict), f"dump lacks the {section} section"
assert dump["ball"]["state"] == "Win", dump["ball"]
assert dump["main"]["CurrentLevel"] == 2, dump["main"]
assert dump["level"]["levelSteps"] > 0, dump["level"]
assert prefs.get("currentLevel") == 2, prefs
assert prefs.get("numStars") == 10, prefs
assert dump["main"]["Score"] > 0, dump["main"]
PY
echo "complete level: ok"
