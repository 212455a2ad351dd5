#!/usr/bin/env bash
# Files that are not what they seem never hang the game or fill its memory: FIFOs where the game reads or
# appends, a save linked to /dev/zero, files far larger than their kind (the pads' mappings too), and level
# files that are folders, broken links, link loops or FIFOs. Each is named with its reason; a save that cannot be read means playing
# without saving, and a save that is a link is written through to its target.
source "$(dirname "$0")/lib.sh"
plummet=$1
play=("$plummet" --headless --frames 30)

for name in prefs.json plummet.log remote-settings.json analytics.jsonl; do
  mkdir -p "$work/fifo-$name"
  mkfifo "$work/fifo-$name/$name"
done
expect 0 'prefs.json is not a regular file' "${play[@]}" --data-dir "$work/fifo-prefs.json"
expect 0 'plummet.log (it is not a regular file)' "${play[@]}" --data-dir "$work/fifo-plummet.log"
expect 0 'remote-settings.json is not a regular file' "${play[@]}" --data-dir "$work/fifo-remote-settings.json"
# The first drag is the first event of the analytics file.
echo '[{"until": "/ball/state", "equals": "Menu", "timeout": 5},
  {"drag": {"from": [270, 480], "to": [360, 480], "seconds": 0.2}}, {"frames": 5}]' > "$work/drag.json"
expect 0 'analytics.jsonl: it is not a regular file' "${play[@]}" --data-dir "$work/fifo-analytics.jsonl" \
  --script "$work/drag.json"
mkfifo "$work/script.json" "$work/settings.json"
expect 2 "the script $work/script.json is not a regular file" "${play[@]}" --data-dir "$work/data" \
  --script "$work/script.json"
expect 2 "the settings file $work/settings.json is not a regular file" "${play[@]}" --data-dir "$work/data" \
  --settings "$work/settings.json"

mkdir -p "$work/zero"
ln -s /dev/zero "$work/zero/prefs.json"
expect 0 'playing from defaults without saving' "${play[@]}" --data-dir "$work/zero"
[ -L "$work/zero/prefs.json" ] || { echo "FAIL: the link to /dev/zero was written over"; failures=$((failures + 1)); }

mkdir -p "$work/big"
python3 -c 'import sys; open(sys.argv[1], "w").write("{\"currentLevel\": 3, \"pad\": \"" + "x" * (2 << 20) + "\"}")' \
  "$work/big/prefs.json"
expect 0 'prefs.json is larger than 1 MB' "${play[@]}" --data-dir "$work/big"
python3 -c 'import sys; open(sys.argv[1], "w").write("[" + "{\"frames\": 1}," * (2 << 20) + "{\"frames\": 1}]")' \
  "$work/long.json"
expect 2 "the script $work/long.json is larger than 16 MB" "${play[@]}" --data-dir "$work/data" \
  --script "$work/long.json"

# A save that is a link keeps being one: the game writes its target.
mkdir -p "$work/linked" "$work/elsewhere"
echo '{"currentLevel": 4}' > "$work/elsewhere/save.json"
ln -s ../elsewhere/save.json "$work/linked/prefs.json"
expect 0 '' "${play[@]}" --data-dir "$work/linked"
[ -L "$work/linked/prefs.json" ] && grep -q '"highScore"' "$work/elsewhere/save.json" ||
  { echo "FAIL: the linked save was not written through"; failures=$((failures + 1)); }

# The pads' own mappings, read in a window's spare time: a folder there, or a file far larger than SDL's whole
# database, is named and passed over at once, never loaded.
windowed=(env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$plummet" --frames 120)
mkdir -p "$work/pads-folder/gamecontrollerdb.txt" "$work/pads-huge"
truncate -s 2G "$work/pads-huge/gamecontrollerdb.txt"
expect 0 'gamecontrollerdb.txt is a folder; the game pads keep' "${windowed[@]}" --data-dir "$work/pads-folder"
expect 0 'gamecontrollerdb.txt is larger than 4 MB' "${windowed[@]}" --data-dir "$work/pads-huge"

# Level files that are no files are skipped, each with a warning; the regular ones still play.
mkdir -p "$work/assets"
cp -r Assets/Resources "$work/assets/"
levels="$work/assets/Resources/Levels"
mkdir "$levels/folder.json"
ln -s nowhere.json "$levels/broken.json"
ln -s loop.json "$levels/loop.json"
mkfifo "$levels/fifo.json"
for reason in 'folder.json is a folder;' 'broken.json is a link to nothing;' 'loop.json cannot be read (' \
  'fifo.json is not a regular file;'; do
  expect 0 "$reason" "${play[@]}" --data-dir "$work/levels" --assets "$work/assets"
done

passed "special files"
