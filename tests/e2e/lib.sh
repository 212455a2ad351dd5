# Sourced first by every end-to-end test, with the test's own arguments (the program under test, then the
# source folder): the test stops at its first failing command, works from the source folder and has the
# scratch folder $work, removed on exit. Below, the helpers the tests share.
set -euo pipefail
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir"

# Runs a command (a hang ends at the timeout, status 124) and expects its exit status and a line of its
# output. A miss is reported and counted, and the test goes on; `passed` at its end fails it then.
failures=0
expect() {
  local status=$1 pattern=$2
  shift 2
  local out got=0
  out=$(timeout 20 "$@" 2>&1) || got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$pattern" <<<"$out"; then
    echo "FAIL: $* -> status $got (want $status, \"$pattern\"), output: $out"
    failures=$((failures + 1))
  fi
}
passed() {
  [ "$failures" -eq 0 ] || exit 1
  echo "$1: ok"
}

# Script steps: wait (up to 5 s) until a pointer into the dump holds a JSON value, or until a scene shows.
until_is() { echo "{\"until\": \"$1\", \"equals\": $2, \"timeout\": 5}"; }
scene_is() { until_is /scene "\"$1\""; }

# Writes $work/assets, whose one tier is six steps with no bricks, so a drag off the centre line falls
# straight to the finish: for the tests that only need to reach the finish line.
write_empty_level() {
  mkdir -p "$work/assets/Resources/Levels"
  cat > "$work/assets/Resources/Levels/levels1_2147483647.json" <<'JSON'
{"levelSteps":6,"levelStepSize":3.0,"levelRangeFirst":1,"levelRangeLast":2147483647,"brickNo":1.0,"brickStandard":0.0,"brickBreakable":0.0,"brickHorizontallyScrolling":0.0,"brickGhost":0.0,"brickBomb":0.0,"brickHinge":0.0,"enemySpike":0.0,"enemySpikeNo":1.0,"enemySideNo":1.0,"enemySideCannonStraight":0.0,"enemySideCannon45":0.0,"enemySideCannonBoth":0.0,"powerupNo":1.0,"powerupFire":0.0}
JSON
}

# The real-window tests. needs_window_tools skips the test (exit 77, which ctest reports as skipped) when
# xvfb-run or xdotool is missing; $1 names the test in the message.
needs_window_tools() {
  local tool
  for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$1: skipped, $tool is not installed (scripts/install-deps installs it)"
      exit 77
    fi
  done
}
# in_window SIZE FUNCTION ARGS...: runs a function of the test on an X server of its own with a screen of
# SIZE (WxH) and no window manager, sound on the dummy driver. The function runs in a shell of its own
# (xvfb-run passes no functions down), which knows $plummet, $work, open_window and wait_saved.
in_window() {
  local size=$1 function=$2
  shift 2
  SDL_AUDIODRIVER=dummy plummet=$plummet work=$work xvfb-run -a -s "-screen 0 ${size}x24" \
    bash -c "set -euo pipefail; $(declare -f open_window wait_saved "$function"); $function \"\$@\"" "$function" "$@"
}
# Inside in_window: starts the game in a real window with the given flags, in the background as $game, and
# waits for its window, $window.
open_window() {
  unset SDL_VIDEODRIVER  # a real X display this time
  # The GL driver and D-Bus keep a few blocks until exit; under the sanitizer build they are not ours to
  # report.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  "$plummet" "$@" &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Plummet$' | head -n 1)
}
# Inside in_window: waits (up to 10 s) until prefs.json in the data folder $1 holds the text $2.
wait_saved() {
  for _ in $(seq 100); do
    grep -q "$2" "$1/prefs.json" 2>/dev/null && return
    sleep 0.1
  done
}
