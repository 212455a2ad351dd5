#!/usr/bin/env bash
# The designer run as a designer runs it, from a project folder: a script types a range and a step count,
# saves, and the level file is there with its log line; the dump shows sliders' values beside the fields'
# texts; --simulate prints the table and nothing else; a headless script waits for the Simulate button's workers (in real
# seconds, though its frames take none), whose table fills in while the window is away; bad flags, a folder without the level files and a failing script say
# so.
source "$(dirname "$0")/../lib.sh"
designer=$1

mkdir -p "$work/project/Assets/Resources/Levels"
cp "$source_dir/Assets/Resources/Levels/levels5_6.json" "$work/project/Assets/Resources/Levels/"
cat > "$work/script.json" <<'JSON'
[{"frames": 2},
 {"text": {"path": "Canvas/openLevelNumberBegin", "value": "5"}},
 {"text": {"path": "Canvas/openLevelNumberEnd", "value": "6"}},
 {"click": "Canvas/open"},
 {"frames": 2},
 {"text": {"path": "Canvas/levelNumberBegin", "value": "1"}},
 {"text": {"path": "Canvas/levelNumberEnd", "value": "5"}},
 {"click": "Canvas/save"},
 {"frames": 2}]
JSON
(cd "$work/project" && "$designer" --headless --seed 3 --script "$work/script.json" --data-dir "$work/data" \
  --dump "$work/dump.json" --screenshot "$work/shot.png" 2>"$work/log")
grep -qx "SAVING LEVELS1_5" "$work/log"
python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
levels = os.path.join(work, "project/Assets/Resources/Levels")
assert sorted(os.listdir(levels)) == ["levels1_5.json", "levels5_6.json"], os.listdir(levels)
saved = json.load(open(os.path.join(levels, "levels1_5.json")))
shipped = json.load(open(os.path.join(levels, "levels5_6.json")))
assert (saved["levelRangeFirst"], saved["levelRangeLast"]) == (1, 5), saved
assert {k: v for k, v in saved.items() if not k.startswith("levelRange")} == \
    {k: v for k, v in shipped.items() if not k.startswith("levelRange")}, (saved, shipped)
objects = {o["path"]: o for o in json.load(open(os.path.join(work, "dump.json")))["objects"]}
assert objects["Canvas/levelStepsLengthSlider"]["value"] == 50, objects["Canvas/levelStepsLengthSlider"]
assert objects["Canvas/levelNumberEnd"]["text"] == "5"
assert "levels1_5.json" in objects["Canvas/Status"]["text"], objects["Canvas/Status"]
PY
test -s "$work/shot.png"

table=$(cd "$source_dir" && "$designer" --simulate Assets/Resources/Levels/levels5_6.json --runs 2 2>"$work/simulate_err")
# The table alone: the bot's line per level goes to the log, not over the table.
[ ! -s "$work/simulate_err" ] || { echo "FAIL: --simulate printed beside its table:"; head -3 "$work/simulate_err"; exit 1; }
grep -q "^skill    profile  runs  finished  deaths a try  spike " <<<"$table"
for skill in novice casual expert perfect; do
  for profile in easy medium hard; do grep -qE "^$skill +$profile +2 " <<<"$table"; done
done

# The workers' 600 runs take seconds here and over a minute in the sanitizer build on a loaded machine.
cat > "$work/simulate.json" <<JSON
[{"frames": 2}, {"click": "Canvas/Simulate"}, {"focus": "lost"},
 {"until": "/simulation/running", "equals": false, "timeout": 400}, {"frames": 1}, {"dump": "$work/simulated.json"}]
JSON
"$designer" --headless --script "$work/simulate.json" --data-dir "$work/data" 2>"$work/simulate_log" ||
  { echo "FAIL: the Simulate button's run: $(tail -n 3 "$work/simulate_log")"; exit 1; }
python3 - "$work/simulated.json" <<'PY'
import json, sys
dump = json.load(open(sys.argv[1]))
assert dump["paused"], "the designer pauses while its window is away"
assert dump["simulation"] == {"running": False, "received": 600, "expected": 600}, dump["simulation"]
progress = {o["path"]: o for o in dump["objects"]}["Canvas/Simulation/Progress"]["text"]
assert progress == "seeds 1 to 50, 3 tries a run", progress
PY

expect 2 "--runs needs a whole number" "$designer" --simulate x.json --runs 0
expect 2 "go with --simulate" "$designer" --json
expect 2 "is not a readable level file" "$designer" --simulate "$work/script.json"
expect 2 "has no Resources/ folder" bash -c "cd '$work' && '$designer' --headless --frames 1 --data-dir '$work/data'"

# A script that fails names the program that ran it.
echo '[{"click": "Canvas/nothing"}]' >"$work/bad_script.json"
status=0
(cd "$work/project" && "$designer" --headless --script "$work/bad_script.json" --data-dir "$work/data" \
  2>"$work/bad_log") || status=$?
[ "$status" -eq 1 ] && grep -q "^plummet-designer: script step 1: " "$work/bad_log" ||
  { echo "FAIL: a failing script -> $status: $(cat "$work/bad_log")"; exit 1; }
passed "designer run"
