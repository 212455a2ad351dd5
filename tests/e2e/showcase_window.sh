#!/usr/bin/env bash
# The Showcase scene in a real window under Xvfb: xdotool drags the red ball with the mouse and clicks the
# button, and the dump and the window's own screenshot show both. Skips when xvfb-run or xdotool is missing.
source "$(dirname "$0")/lib.sh"
plummet=$1
needs_window_tools "showcase window"

play() {
  open_window --scene Showcase --frames 600 --data-dir "$work/data" --dump "$work/dump.json" \
    --screenshot "$work/window.png"
  sleep 1
  # Press on the red ball (270, 662), move it in steps to (400, 560), let go; then click the button (145, 760).
  xdotool mousemove --window "$window" 270 662 mousedown 1
  for i in $(seq 1 10); do
    xdotool mousemove --window "$window" $((270 + 13 * i)) $((662 - 10 * i - i / 5))
    sleep 0.05
  done
  xdotool mousemove --window "$window" 400 560
  # Let the last move reach a frame of its own before the release (a loaded machine draws slowly).
  sleep 0.6
  xdotool mouseup 1
  sleep 0.3
  xdotool mousemove --window "$window" 145 760 click 1
  wait "$game"
}
in_window 540x960 play

python3 - "$work/dump.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
objects = {o["path"]: o for o in dump["objects"]}
x, y = objects["Draggable"]["position"]
problems = []
if abs(x - 1.354) > 0.1 or abs(y - (-0.84)) > 0.1:
    problems.append(f"dragged ball at {x}, {y}")
if objects["Canvas/ClickCount"].get("text") != "Clicks: 1":
    problems.append(f"click count {objects['Canvas/ClickCount'].get('text')}")
if problems:
    sys.exit("FAIL: " + "; ".join(problems))
PY
python3 "$source_dir/tests/e2e/png_check.py" "$work/window.png" 540 960 "50,760:r>200 and b<120" \
  "400,560:r>150 and r-g>60"
echo "showcase window: ok"
