#!/usr/bin/env bash
# The skin shop end to end in a real window under Xvfb: from the menu xdotool opens the shop, buys "blue" with
# the 40 saved stars, wears it, goes back, and the ball in the gameplay scene wears blue. Where to click comes
# from a headless dump of the same scenes. Skips when xvfb-run or xdotool is missing.
set -euo pipefail
plummet=$1
source_dir=$2
source "$source_dir/tests/e2e/support/window.sh" "shop window"
cd "$source_dir"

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
cat > "$work/play.sh" <<'INNER'
set -euo pipefail
plummet=$1 work=$2 menu_shop=$3 shop_blue=$4 shop_back=$5
unset SDL_VIDEODRIVER  # a real X display this time
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$plummet" --frames 900 --data-dir "$work/data" --dump "$work/dump.json" --screenshot "$work/window.png" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Plummet$' | head -n 1)
tap() {
  xdotool mousemove --window "$window" "${1%,*}" "${1#*,}"
  sleep 0.2
  xdotool click 1
  sleep "$2"
}
sleep 2
tap "$menu_shop" 1.5   # into the shop
tap "$shop_blue" 1     # buy
tap "$shop_blue" 1     # wear
tap "$shop_back" 2     # back to the game
wait "$game"
INNER
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 540x960x24" \
  bash "$work/play.sh" "$plummet" "$work" "$menu_shop" "$shop_blue" "$shop_back"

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
