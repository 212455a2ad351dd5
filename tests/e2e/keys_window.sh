#!/usr/bin/env bash
# The game in a real window under Xvfb, played from the keyboard: the right arrow held steers the ball off its
# pad, F11 switches to fullscreen (the window and its picture then fill the screen, with no window manager
# too) and the choice is remembered, so the next run opens fullscreen and F11 brings the window back at its
# saved size. Skips when xvfb-run or xdotool is missing.
source "$(dirname "$0")/lib.sh"
plummet=$1
needs_window_tools "keys window"

play() {
  local run=$1
  open_window --frames 360 --seed 3 --data-dir "$work/data" --dump "$work/dump$run.json" \
    --screenshot "$work/window$run.png"
  xdotool windowfocus --sync "$window" || true
  # Until the level is built (a loaded machine builds slowly), then steer right for a moment.
  sleep 1.5
  if [ "$run" = 1 ]; then
    xdotool keydown Right
    sleep 0.4
    xdotool keyup Right
  fi
  sleep 0.3
  xdotool key F11
  # The X window's own size: with no window manager here, only the game can have given it the screen's.
  sleep 1
  xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ' >"$work/geometry$run"
  wait "$game"
}
# The screen is larger than the window, so fullscreen shows in the picture's size.
for run in 1 2; do
  in_window 800x1000 play "$run"
  cp "$work/data/prefs.json" "$work/prefs$run.json"
done

python3 - "$work" <<'PY'
import json, struct, sys
work = sys.argv[1]
def size(png):
    return struct.unpack(">II", open(png, "rb").read()[16:24])
problems = []
dump = json.load(open(f"{work}/dump1.json"))
x = dump["ball"]["position"][0]
if x < 0.5:
    problems.append(f"the right arrow left the ball at x {x}")
menu = next(o for o in dump["objects"] if o["path"] == "Canvas/Menu")
if menu["active"]:
    problems.append("steering by keys did not leave the menu")
first, second = json.load(open(f"{work}/prefs1.json")), json.load(open(f"{work}/prefs2.json"))
if size(f"{work}/window1.png") != (800, 1000) or first.get("fullscreen") != 1:
    problems.append(f"F11 gave a {size(work + '/window1.png')} picture, fullscreen {first.get('fullscreen')}")
if size(f"{work}/window2.png") != (540, 960) or second.get("fullscreen") != 0:
    problems.append(f"F11 again gave a {size(work + '/window2.png')} picture, fullscreen {second.get('fullscreen')}")
# The picture is laid out for the size SDL reports (the screenshot's): the window must really have it.
for run in (1, 2):
    real = dict(f.split("=") for f in open(f"{work}/geometry{run}").read().split())
    real = (int(real["WIDTH"]), int(real["HEIGHT"]))
    if real != size(f"{work}/window{run}.png"):
        problems.append(f"after F11 in run {run} the window is {real}, the picture {size(work + f'/window{run}.png')}")
if (second.get("windowWidth"), second.get("windowHeight")) != (540, 960):
    problems.append(f"the saved window size is {second.get('windowWidth')} x {second.get('windowHeight')}")
if problems:
    sys.exit("FAIL: " + "; ".join(problems))
PY
echo "keys window: ok"
