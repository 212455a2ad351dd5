#!/usr/bin/env bash
# The binary run headless: the dump after 120 frames, and the same seed and script giving the same dump.
source "$(dirname "$0")/lib.sh"
plummet=$1

"$plummet" --headless --frames 120 --data-dir "$work/data" --dump "$work/out.json"
python3 - "$work/out.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
for key in ("scene", "frame", "time", "camera", "prefs", "objects", "counts"):
    assert key in d, key
assert d["frame"] == 120, d["frame"]
assert d["time"] == 2.0, d["time"]
assert all({"path", "tag", "active", "position", "components"} <= set(o) for o in d["objects"])
PY

printf '[{"frames": 30}, {"dump": "%s"}, {"frames": 30}]' "$work/mid.json" > "$work/script.json"
for run in a b; do
  "$plummet" --headless --seed 5 --script "$work/script.json" --data-dir "$work/data-$run" --dump "$work/$run.json"
  mv "$work/mid.json" "$work/mid-$run.json"
done
cmp "$work/a.json" "$work/b.json"
cmp "$work/mid-a.json" "$work/mid-b.json"
python3 -c "import json,sys; assert json.load(open(sys.argv[1]))['frame'] == 30" "$work/mid-a.json"
echo "headless run: ok"
