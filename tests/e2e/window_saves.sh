#!/usr/bin/env bash
# A desktop game may end without its exit (a crash, a kill, a power cut): in a real window, a switch turned
# in the menu is in prefs.json by the frame after it, long before the run ends. Skips when xvfb-run or
# xdotool is missing.
source "$(dirname "$0")/lib.sh"
plummet=$1
needs_window_tools "window saves"

cat >"$work/script.json" <<JSON
[{"frames": 10}, {"click": "Canvas/Menu/SettingsButton"}, {"frames": 5},
 {"click": "Canvas/Menu/Settings/LargeTextButton"}, {"seconds": 60}]
JSON
killed_mid_run() {
  open_window --script "$work/script.json" --data-dir "$work/data"
  for _ in $(seq 100); do
    grep -q '"largeText":1' "$work/data/prefs.json" 2>/dev/null && break
    sleep 0.1
  done
  kill -KILL "$game"
  wait "$game" || true
}
in_window 640x1000 killed_mid_run
grep -q '"largeText":1' "$work/data/prefs.json" ||
  { echo "FAIL: the switch was not saved before the kill: $(cat "$work/data/prefs.json" 2>&1)"; exit 1; }
echo "window saves: ok"
