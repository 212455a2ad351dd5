#!/usr/bin/env bash
# Bad flags, files and settings exit 2 with a message that names the problem; a script step that cannot be
# done exits 1.
source "$(dirname "$0")/lib.sh"
plummet=$1
play=("$plummet" --headless --data-dir "$work/data")

echo '[{"frames": 1},' > "$work/broken.json"
echo '[{"click": "No/Such/Button"}]' > "$work/noclick.json"
echo '[{"until": "/nothing/here", "equals": 1, "timeout": 0.2}]' > "$work/timeout.json"
echo '{"ads.result": "sometimes"}' > "$work/settings.json"
echo '[{"touch": "down", "at": [1, 2], "id": "0"}]' > "$work/touchid.json"
echo '[{"screenshot": "/dev/full"}]' > "$work/fullshot.json"
mkdir -p "$work/folder.json"

expect 2 'unknown flag "--fly"' "${play[@]}" --fly
expect 2 '--frames needs a whole number' "${play[@]}" --frames many
expect 2 'the script '"$work"'/missing.json does not exist' "${play[@]}" --script "$work/missing.json"
expect 2 'not valid JSON' "${play[@]}" --script "$work/broken.json"
expect 2 'has no Resources/ folder' "${play[@]}" --assets "$work/nowhere"
expect 2 'unknown setting "ads.colour"' "${play[@]}" --set ads.colour=red
expect 2 'bad value "sometimes" for setting ads.result' "${play[@]}" --settings "$work/settings.json"
expect 2 'the settings file '"$work"'/none.json does not exist' "${play[@]}" --settings "$work/none.json"
expect 2 'no scene named "Nowhere"' "${play[@]}" --scene Nowhere
expect 1 'no object at "No/Such/Button"' "${play[@]}" --script "$work/noclick.json"
expect 1 'timed out' "${play[@]}" --script "$work/timeout.json"
expect 2 'step 1: "id" must be a whole number' "${play[@]}" --script "$work/touchid.json"
expect 2 'folder.json is a folder' "${play[@]}" --script "$work/folder.json"
expect 2 '--data-dir needs a value, not an empty text' "${play[@]}" --data-dir ""
expect 2 'is a file, not a folder' "${play[@]}" --data-dir "$work/settings.json"
# A picture that cannot be written all through (/dev/full takes nothing) is a failure, not a success.
expect 1 'cannot write the screenshot /dev/full' "${play[@]}" --frames 1 --screenshot /dev/full
expect 1 'step 1: cannot write /dev/full' "${play[@]}" --script "$work/fullshot.json"
expect 0 'usage: plummet' "${play[@]}" --help

passed "bad input"
