#!/usr/bin/env bash
# Bad flags, files and settings exit 2 with a message that names the problem; a script step that cannot be
# done exits 1.
set -uo pipefail
plummet=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir"
failures=0

expect() {
  local status=$1 pattern=$2
  shift 2
  local out
  out=$("$plummet" --headless --data-dir "$work/data" "$@" 2>&1)
  local got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$pattern" <<<"$out"; then
    echo "FAIL: plummet $* -> status $got (want $status), output: $out"
    failures=$((failures + 1))
  fi
}

echo '[{"frames": 1},' > "$work/broken.json"
echo '[{"click": "No/Such/Button"}]' > "$work/noclick.json"
echo '[{"until": "/nothing/here", "equals": 1, "timeout": 0.2}]' > "$work/timeout.json"
echo '{"ads.result": "sometimes"}' > "$work/settings.json"
echo '[{"touch": "down", "at": [1, 2], "id": "0"}]' > "$work/touchid.json"
echo '[{"screenshot": "/dev/full"}]' > "$work/fullshot.json"
mkdir -p "$work/folder.json"

expect 2 'unknown flag "--fly"' --fly
expect 2 '--frames needs a whole number' --frames many
expect 2 'the script '"$work"'/missing.json does not exist' --script "$work/missing.json"
expect 2 'not valid JSON' --script "$work/broken.json"
expect 2 'has no Resources/ folder' --assets "$work/nowhere"
expect 2 'unknown setting "ads.colour"' --set ads.colour=red
expect 2 'bad value "sometimes" for setting ads.result' --settings "$work/settings.json"
expect 2 'the settings file '"$work"'/none.json does not exist' --settings "$work/none.json"
expect 2 'no scene named "Nowhere"' --scene Nowhere
expect 1 'no object at "No/Such/Button"' --script "$work/noclick.json"
expect 1 'timed out' --script "$work/timeout.json"
expect 2 'step 1: "id" must be a whole number' --script "$work/touchid.json"
expect 2 'folder.json is a folder' --script "$work/folder.json"
expect 2 '--data-dir needs a value, not an empty text' --data-dir ""
expect 2 'is a file, not a folder' --data-dir "$work/settings.json"
# A picture that cannot be written all through (/dev/full takes nothing) is a failure, not a success.
expect 1 'cannot write the screenshot /dev/full' --frames 1 --screenshot /dev/full
expect 1 'step 1: cannot write /dev/full' --script "$work/fullshot.json"
expect 0 'usage: plummet' --help

[ "$failures" -eq 0 ] && echo "bad input: ok"
exit "$failures"
