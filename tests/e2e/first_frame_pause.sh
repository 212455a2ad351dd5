#!/usr/bin/env bash
# A pause that begins in a scene's very first frame, by focus loss or by Escape, before anything of the scene
# has played: the pause screen's buttons must still do what they show. Resume plays on, Menu goes back to a
# fresh "Main", in the game, the shop and the credits; a "Main" loaded while the window is away opens paused.
# A button that does nothing leaves an "until" waiting.
source "$(dirname "$0")/lib.sh"
plummet=$1

away_and_back='{"focus": "lost"}, {"frames": 3}, {"focus": "gained"}, {"frames": 3}'
escape='{"key": "down", "name": "escape"}, {"key": "up", "name": "escape"}, {"frames": 2}'
panel=Canvas/PauseScreen/Panel
cat > "$work/script.json" <<JSON
[$away_and_back, $(until_is /paused true),
 {"click": "$panel/ResumeButton"}, $(until_is /paused false),
 {"click": "Canvas/Menu/SkinSceneButton"}, $(scene_is SkinSelection), $away_and_back, $(until_is /paused true),
 {"click": "$panel/ResumeButton"}, $(until_is /paused false),
 {"click": "Canvas/Header/BackButton"}, $(scene_is Main), $escape,
 {"click": "$panel/ResumeButton"}, $(until_is /paused false),
 {"click": "Canvas/Menu/SettingsButton"}, {"click": "Canvas/Menu/Settings/AttributionButton"},
 $(scene_is Attribution), $away_and_back,
 {"click": "$panel/MenuButton"}, $(scene_is Main), $(until_is /paused false),
 {"click": "Canvas/Menu/SkinSceneButton"}, $(scene_is SkinSelection), $escape,
 {"click": "$panel/MenuButton"}, $(scene_is Main), $escape,
 {"click": "$panel/MenuButton"}, {"frames": 2}, $(until_is /paused false),
 {"click": "Canvas/Menu/SkinSceneButton"}, $(scene_is SkinSelection), {"focus": "lost"}, {"frames": 3},
 {"click": "$panel/MenuButton"}, $(scene_is Main), {"frames": 2}, {"focus": "gained"}, {"frames": 3},
 $(until_is /paused true), {"click": "$panel/ResumeButton"}, $(until_is /paused false),
 {"dump": "$work/dump.json"}]
JSON
"$plummet" --headless --data-dir "$work/data" --script "$work/script.json"
python3 - "$work/dump.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
assert dump["scene"] == "Main" and not dump["paused"], (dump["scene"], dump["paused"])
PY
echo "first frame pause: ok"
