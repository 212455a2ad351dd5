#!/usr/bin/env bash
# The autopilot plays the first shipped levels headless from an empty store under each difficulty profile:
# it releases the ball, steers it down, taps continue after each finish line and stops after the levels asked
# for; the saved level number moves on with it.
source "$(dirname "$0")/lib.sh"
plummet=$1

levels=6
for profile in easy medium hard; do
  "$plummet" --headless --autopilot --seed 5 --set tuning.policy=$profile --set autopilot.levels=$levels \
    --assets "$source_dir/Assets" --data-dir "$work/$profile" --dump "$work/$profile.json" >"$work/$profile.out"
  python3 - "$work/$profile.out" "$work/$profile/prefs.json" "$work/$profile.json" "$levels" "$profile" <<'PY'
import json, re, sys
summary = open(sys.argv[1]).read()
prefs = json.load(open(sys.argv[2]))
dump = json.load(open(sys.argv[3]))
levels, profile = int(sys.argv[4]), sys.argv[5]
m = re.search(r"autopilot: (\d+) of (\d+) levels finished within 3 tries", summary)
assert m, f"{profile}: no summary line in {summary!r}"
finished, played = int(m.group(1)), int(m.group(2))
assert played == levels, f"{profile}: played {played} levels, not {levels}"
assert finished == levels, f"{profile}: finished only {finished} of {levels}: {summary}"
assert "objects at each try's start stayed at" in summary, summary
assert prefs.get("currentLevel") == levels + 1, prefs
assert dump["main"]["CurrentLevel"] == levels + 1, dump["main"]
PY
done
# A skill plays through the same path and names itself in the summary; a skill that is none is refused.
"$plummet" --headless --autopilot --skill novice --seed 5 --set autopilot.levels=2 \
  --assets "$source_dir/Assets" --data-dir "$work/novice" >"$work/novice.out"
grep -q "at skill novice;" "$work/novice.out" || { cat "$work/novice.out"; exit 1; }
status=0
"$plummet" --headless --autopilot --skill brutal --assets "$source_dir/Assets" --data-dir "$work/bad" \
  2>"$work/bad.err" || status=$?
[ "$status" -eq 2 ] && grep -q "novice, casual, expert, perfect" "$work/bad.err" || { cat "$work/bad.err"; exit 1; }
echo "autopilot: ok"
