#!/usr/bin/env bash
# A desktop game may end without its exit (a crash, a kill, a power cut): in a real window, a switch turned
# in the menu is in prefs.json by the frame after it, long before the run ends; a window dragged to a new
# size has it saved once the drag stops. Skips when xvfb-run or xdotool is missing.
source "$(dirname "$0")/lib.sh"
plummet=$1
needs_window_tools "window saves"

cat >"$work/script.json" <<JSON
[{"frames": 10}, {"click": "Canvas/Menu/SettingsButton"}, {"frames": 5},
 {"click": "Canvas/Menu/Settings/LargeTextButton"}, {"seconds": 60}]
JSON
killed_mid_run() {
  open_window --script "$work/script.json" --data-dir "$work/data"
  wait_saved "$work/data" '"largeText":1'
  kill -KILL "$game"
  wait "$game" || true
}
# A drag of the window's edge, as a window manager sends it: a new size every few milliseconds.
resized_then_killed() {
  open_window --script "$work/script.json" --data-dir "$work/sized"
  wait_saved "$work/sized" '"windowWidth":540'
  for width in $(seq 550 10 640); do
    xdotool windowsize "$window" "$width" $((1000 - width / 4))
    sleep 0.02
  done
  wait_saved "$work/sized" '"windowWidth":640'
  kill -KILL "$game"
  wait "$game" || true
}
in_window 640x1000 killed_mid_run
grep -q '"largeText":1' "$work/data/prefs.json" ||
  { echo "FAIL: the switch was not saved before the kill: $(cat "$work/data/prefs.json" 2>&1)"; exit 1; }
in_window 800x1000 resized_then_killed
grep -q '"windowWidth":640' "$work/sized/prefs.json" && grep -q '"windowHeight":840' "$work/sized/prefs.json" ||
  { echo "FAIL: the size the drag stopped at was not saved: $(cat "$work/sized/prefs.json" 2>&1)"; exit 1; }
echo "window saves: ok"
