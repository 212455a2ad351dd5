#!/usr/bin/env bash
# Scripted clicks on the buttons that leave their scene: the menu's shop and credits buttons, the screens' back
# buttons and the pause screen's Menu. The click is done once its release is seen, so the step must not look
# for its button in the scene that took over; the run ends with status 0 in the scene the last button opened.
source "$(dirname "$0")/lib.sh"
plummet=$1

cat > "$work/script.json" <<JSON
[$(scene_is Main),
 {"click": "Canvas/Menu/SkinSceneButton"}, $(scene_is SkinSelection),
 {"click": "Canvas/Header/BackButton"}, $(scene_is Main),
 {"click": "Canvas/Menu/SettingsButton"}, {"click": "Canvas/Menu/Settings/AttributionButton"}, $(scene_is Attribution),
 {"click": "Canvas/Header/BackButton"}, $(scene_is Main),
 {"click": "Canvas/Menu/SkinSceneButton"}, $(scene_is SkinSelection),
 {"key": "down", "name": "escape"}, {"key": "up", "name": "escape"}, {"frames": 2},
 {"click": "Canvas/PauseScreen/Panel/MenuButton"},
 {"frames": 2}]
JSON
"$plummet" --headless --data-dir "$work/data" --script "$work/script.json" --dump "$work/dump.json"
python3 -c 'import json, sys; scene = json.load(open(sys.argv[1]))["scene"]; assert scene == "Main", scene' \
  "$work/dump.json"
echo "scene buttons: ok"
