#!/usr/bin/env bash
# The pause screen over an advert's card, pictured as the window shows it: a level with no bricks is completed,
# the extra stars' advert starts, and Escape pauses. The screenshot shows the pause screen's Resume button, not
# the card (a headless screenshot once drew the card over the pause screen).
source "$(dirname "$0")/lib.sh"
plummet=$1

write_empty_level
cat > "$work/script.json" <<JSON
[
  {"until": "/ball/state", "equals": "Menu", "timeout": 5},
  {"drag": {"from": [270, 480], "to": [420, 480], "seconds": 0.3}},
  {"until": "/ball/state", "equals": "Win", "timeout": 30},
  {"seconds": 1.5},
  {"click": "Canvas/EndScreen/Panel/GetExtraStarsButton"},
  {"seconds": 0.5},
  {"key": "down", "name": "escape"},
  {"key": "up", "name": "escape"},
  {"frames": 2},
  {"dump": "$work/dump.json"},
  {"screenshot": "$work/paused.png"}
]
JSON

"$plummet" --headless --seed 11 --set tuning.policy=medium --set ads.loadSeconds=0 --assets "$work/assets" \
  --data-dir "$work/data" --script "$work/script.json"

python3 - "$work/dump.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
assert dump["paused"] is True, dump.get("paused")
assert dump["services"]["ads"]["showing"] is True, dump["services"]["ads"]
resume = next(o for o in dump["objects"] if o["path"] == "Canvas/PauseScreen/Panel/ResumeButton")
assert resume["active"], resume
PY
# The Resume button's green beside its label, where the card would be white.
python3 "$source_dir/tests/e2e/png_check.py" "$work/paused.png" 540 960 "140,420:g>150 and r<150 and b<160"
echo "paused advert: ok"
