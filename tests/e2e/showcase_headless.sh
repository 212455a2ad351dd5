#!/usr/bin/env bash
# The Showcase scene headless: a script clicks the button three times back to back, types into the field, drags
# the red ball and takes a screenshot; the dump and the pictures show all of it.
source "$(dirname "$0")/lib.sh"
plummet=$1

cat > "$work/script.json" <<JSON
[{"frames": 5},
 {"click": "Canvas/ClickButton"},
 {"click": "Canvas/ClickButton"},
 {"click": "Canvas/ClickButton"},
 {"frames": 1},
 {"text": {"path": "Canvas/NumberField", "value": "-12a3"}},
 {"drag": {"from": [270, 662], "to": [400, 560], "seconds": 0.5}},
 {"frames": 2},
 {"screenshot": "$work/step.png"},
 {"frames": 1}]
JSON
"$plummet" --headless --scene Showcase --data-dir "$work/data" --script "$work/script.json" \
  --dump "$work/dump.json" --screenshot "$work/end.png"

python3 - "$work/dump.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
objects = {o["path"]: o for o in dump["objects"]}
problems = []
if dump["camera"] != {"position": [0.0, 0.0], "size": 5.0, "aspect": 0.5625}:
    problems.append(f"camera {dump['camera']}")
if objects["Canvas/ClickCount"].get("text") != "Clicks: 3":
    problems.append(f"click count {objects['Canvas/ClickCount'].get('text')}")
if objects["Canvas/NumberField"].get("text") != "-123":
    problems.append(f"field {objects['Canvas/NumberField'].get('text')}")
x, y = objects["Draggable"]["position"]
if abs(x - 1.354) > 0.05 or abs(y - (-0.84)) > 0.05:
    problems.append(f"dragged ball at {x}, {y}")
if problems:
    sys.exit("FAIL: " + "; ".join(problems))
PY

check="$source_dir/tests/e2e/png_check.py"
# The button's yellow, the sky's blue at the top, the red ball where the drag left it, and the old place empty.
python3 "$check" "$work/step.png" 540 960 "50,760:r>200 and b<120" "5,150:b>200 and r<150" \
  "400,560:r>150 and r-g>60" "270,662:b>200"
python3 "$check" "$work/end.png" 540 960 "400,560:r>150 and r-g>60"
echo "showcase headless: ok"
