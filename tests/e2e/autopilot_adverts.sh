#!/usr/bin/env bash
# The autopilot with adverts on takes the end screen's offers through their buttons: with every advert
# watched, a death is revived by the second chance and each finish takes the extra stars; with every advert
# skipped, it closes each dialog that says so and plays on. Either way it buys the shop's first skin when the
# menu sends it there. The analytics of each run tell what happened.
source "$(dirname "$0")/lib.sh"
plummet=$1

for result in finished skipped; do
  "$plummet" --headless --autopilot --skill novice --seed 1 --set autopilot.levels=12 --set autopilot.adverts=true \
    --set ads.result=$result --assets "$source_dir/Assets" --data-dir "$work/$result" >"$work/$result.out" 2>"$work/$result.err"
  python3 - "$work/$result.out" "$work/$result/analytics.jsonl" "$result" <<'PY'
import collections, json, re, sys
summary, analytics, result = open(sys.argv[1]).read(), sys.argv[2], sys.argv[3]
m = re.search(r"autopilot: (\d+) of (\d+) levels", summary)
assert m and int(m.group(2)) == 12, f"{result}: {summary}"
seen = collections.Counter()
for line in open(analytics):
    e = json.loads(line)
    seen[e["event"] + ":" + str(e.get("placement", e.get("item_id", "")))] += 1
answer = "ad_complete" if result == "finished" else "ad_skip"
for wanted in (answer + ":SecondChance", answer + ":GetExtraStarsAfterLevelCompletion", "item_acquired:red"):
    assert seen[wanted] > 0, f"{result}: never {wanted}: {dict(seen)}"
PY
done
echo "autopilot adverts: ok"
