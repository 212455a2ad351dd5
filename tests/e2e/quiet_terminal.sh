#!/usr/bin/env bash
# The terminal shows what a player needs; developer details (service accounts, the renderer, an audio driver's
# own complaints without a device) go to the log file only.
source "$(dirname "$0")/lib.sh"
plummet=$1

err=$("$plummet" --headless --script scripts/demo.json --data-dir "$work/headless" 2>&1 >/dev/null)
[ -z "$err" ] || { echo "FAIL: a headless demo printed: $err"; exit 1; }
grep -qF 'TUNING: initialised project' "$work/headless/plummet.log" || { echo "FAIL: the log lacks the details"; exit 1; }

# A window on the dummy video driver, with a real audio driver that may find no device.
err=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa "$plummet" --frames 30 --data-dir "$work/window" 2>&1 >/dev/null)
if grep -qE 'ALSA lib|TUNING:|RENDER:|ADS:' <<<"$err"; then
  echo "FAIL: developer messages on the terminal: $err"
  exit 1
fi
echo "quiet terminal: ok"
