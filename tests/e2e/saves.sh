#!/usr/bin/env bash
# Saves from outside the binary: a second instance on the same data folder plays without saving and says so;
# a save that cannot be read is left untouched; a failing wait still writes the dump and the prefs; a script
# that has ended quits a headless run; unchanged saves are not written again (but a save kept aside for a bad
# value is, once), and the pictures a run painted and the texts its first frame set are read by the next, a
# spoiled one made again.
source "$(dirname "$0")/lib.sh"
plummet=$1
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$work"' EXIT

# An ended script quits a headless run that has no --frames.
echo '[]' > "$work/empty.json"
timeout 60 "$plummet" --headless --script "$work/empty.json" --data-dir "$work/quits"

# The first instance holds the folder for as long as it runs.
"$plummet" --headless --frames 2000000000 --data-dir "$work/shared" 2>/dev/null &
first=$!
for _ in $(seq 100); do [ -e "$work/shared/plummet.lock" ] && break; sleep 0.1; done
sleep 0.5
echo '{"currentLevel": 7}' > "$work/shared/prefs.json"
out=$("$plummet" --headless --frames 5 --data-dir "$work/shared" --dump "$work/second.json" 2>&1)
grep -qF 'another Plummet is running on the data folder' <<<"$out" || { echo "FAIL: no word of the lock: $out"; exit 1; }
[ "$(cat "$work/shared/prefs.json")" = '{"currentLevel": 7}' ] || { echo "FAIL: the second instance saved"; exit 1; }
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); assert d['notice'] == 'Progress is not saved in this run', d['notice']; assert d['prefs']['currentLevel'] == 7" "$work/second.json"
kill "$first"
wait "$first" 2>/dev/null || true
first=

# A save that is there but cannot be read (a folder in its place) stays as it is.
mkdir -p "$work/unreadable/prefs.json"
touch "$work/unreadable/prefs.json/keep"
out=$("$plummet" --headless --frames 5 --data-dir "$work/unreadable" 2>&1)
grep -qF 'prefs.json is a folder' <<<"$out" || { echo "FAIL: the unreadable save was not named: $out"; exit 1; }
[ -e "$work/unreadable/prefs.json/keep" ] || { echo "FAIL: the unreadable save was touched"; exit 1; }

# A failing wait is status 1 naming its step, and the run's dump and prefs are still written.
echo '[{"frames": 2}, {"until": "/objects/99999999999999999999", "equals": 1, "timeout": 0.1}]' > "$work/wait.json"
set +e
out=$("$plummet" --headless --script "$work/wait.json" --data-dir "$work/wait" --dump "$work/wait-dump.json" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] && grep -qF 'script step 2: timed out' <<<"$out" || { echo "FAIL: status $status: $out"; exit 1; }
[ -s "$work/wait-dump.json" ] && [ -s "$work/wait/prefs.json" ] || { echo "FAIL: no dump or prefs after a failing wait"; exit 1; }
# A write goes through a new file renamed over the old one: a file left alone keeps its inode and its time.
stamp() { stat -c '%i %y' "$1"; }
"$plummet" --headless --seed 3 --frames 3 --data-dir "$work/again" --screenshot "$work/again1.png"
prefs=$(stamp "$work/again/prefs.json")
button=$(stamp "$work/again/pictures/plummet/ui_button.pixels")
printf 'spoiled' > "$work/again/pictures/plummet/ui_gear.pixels"
"$plummet" --headless --seed 3 --frames 3 --data-dir "$work/again" --screenshot "$work/again2.png"
[ "$(stamp "$work/again/prefs.json")" = "$prefs" ] || { echo "FAIL: unchanged saves were written again"; exit 1; }
[ "$(stamp "$work/again/pictures/plummet/ui_button.pixels")" = "$button" ] || { echo "FAIL: a kept picture was painted again"; exit 1; }
[ "$(stat -c %s "$work/again/pictures/plummet/ui_gear.pixels")" -gt 7 ] || { echo "FAIL: a spoiled picture was not painted again"; exit 1; }
cmp -s "$work/again1.png" "$work/again2.png" || { echo "FAIL: read pictures show otherwise than painted ones"; exit 1; }
# A window's first frame (on the dummy driver, which saves each frame it shows) with texts set by the fonts,
# then read back: the same picture, and nothing written; a spoiled file is written afresh.
first_frame() {
  mkdir -p "$work/$1"
  (cd "$work/$1" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_VIDEO_DUMMY_SAVE_FRAMES=1 \
    "$plummet" --seed 3 --frames 1 --data-dir "$work/texts" --assets "$source_dir/Assets" 2>/dev/null)
}
first_frame set
texts=$(stamp "$work/texts/pictures/plummet/texts.cache")
first_frame read
[ "$(stamp "$work/texts/pictures/plummet/texts.cache")" = "$texts" ] || { echo "FAIL: kept texts were written again"; exit 1; }
cmp -s "$work/set/SDL_window1-00000001.bmp" "$work/read/SDL_window1-00000001.bmp" ||
  { echo "FAIL: read texts show otherwise than set ones"; exit 1; }
printf 'spoiled' > "$work/texts/pictures/plummet/texts.cache"
first_frame again
[ "$(stat -c %s "$work/texts/pictures/plummet/texts.cache")" -gt 7 ] || { echo "FAIL: spoiled texts were not set again"; exit 1; }
cmp -s "$work/set/SDL_window1-00000001.bmp" "$work/again/SDL_window1-00000001.bmp" ||
  { echo "FAIL: texts set again show otherwise"; exit 1; }
# A save with a bad value is kept aside once and written without it, although the run changed nothing else;
# the next run finds it sound and leaves it alone.
python3 -c "import json, sys; d = json.load(open(sys.argv[1])); d['x'] = 1.5; json.dump(d, open(sys.argv[1], 'w'))" \
  "$work/again/prefs.json"
"$plummet" --headless --seed 3 --frames 3 --data-dir "$work/again" 2>/dev/null
grep -qF '"x"' "$work/again/prefs.json" && { echo "FAIL: the bad value was not written over"; exit 1; }
prefs=$(stamp "$work/again/prefs.json")
"$plummet" --headless --seed 3 --frames 3 --data-dir "$work/again" 2>/dev/null
[ "$(stamp "$work/again/prefs.json")" = "$prefs" ] || { echo "FAIL: the mended saves were written again"; exit 1; }
[ -e "$work/again/prefs.json.bad" ] && [ ! -e "$work/again/prefs.json.bad2" ] ||
  { echo "FAIL: the save was not kept aside exactly once: $(ls "$work/again")"; exit 1; }
echo "saves: ok"
