#!/usr/bin/env bash
# The skin shop end to end in a real window under Xvfb: from the menu xdotool opens the shop, buys "blue" with
# the 40 saved stars, wears it, goes back, and the ball in the gameplay scene wears blue. Where to click comes
# from a headless dump of the same scenes. Skips when xvfb-run or xdotool is missing.
source "$(dirname "$0")/lib.sh"
plummet=$1
needs_window_tools "shop window"

# Window points of the 540 x 960 window for the centres of the objects the test presses.
"$plummet" --headless --frames 2 --data-dir "$work/probe" --dump "$work/main.json" >/dev/null
"$plummet" --headless --frames 2 --scene SkinSelection --data-dir "$work/probe" --dump "$work/shop.json" >/dev/null
read -r menu_shop shop_blue shop_back < <(python3 - "$work/main.json" "$work/shop.json" <<'PY'
import json, sys
def point(dump, path):
    objects = {o["path"]: o for o in json.load(open(dump))["objects"]}
    x, y = objects[path]["position"]  # canvas units, 1080 wide, origin in the middle, y up
    return f"{round(270 + x / 2)},{round(480 - y / 2)}"
print(point(sys.argv[1], "Canvas/Menu/SkinSceneButton"),
      point(sys.argv[2], "Canvas/Viewport/Content/Slot blue/Button"),
      point(sys.argv[2], "Canvas/Header/BackButton"))
PY
)

mkdir -p "$work/data"
echo '{"numStars": 40}' > "$work/data/prefs.json"
play() {
  local menu_shop=$1 shop_blue=$2 shop_back=$3
  tap() {
    xdotool mousemove --window "$window" "${1%,*}" "${1#*,}"
    sleep 0.2
    xdotool click 1
    sleep "$2"
  }
  open_window --frames 900 --data-dir "$work/data" --dump "$work/dump.json" --screenshot "$work/window.png"
  sleep 2
  tap "$menu_shop" 1.5 # into the shop
  tap "$shop_blue" 1   # buy
  tap "$shop_blue" 1   # wear
  tap "$shop_back" 2   # back to the game
  wait "$game"
}
in_window 540x960 play "$menu_shop" "$shop_blue" "$shop_back"

python3 - "$work/dump.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
objects = {o["path"]: o for o in dump["objects"]}
problems = []
if dump["scene"] != "Main":
    problems.append(f"ended in {dump['scene']}")
prefs = dump["prefs"]
if prefs.get("numStars") != 0 or prefs.get("unlockedSkins") != "default;blue" or prefs.get("skin") != "blue":
    problems.append(f"saved {prefs}")
sprite = objects.get("Player/PlayerSprite", {}).get("sprite")
if sprite != "ball_blue":
    problems.append(f"the ball shows {sprite}")
if problems:
    sys.exit("FAIL: " + "; ".join(problems))
PY
echo "shop window: ok"
