# Sourced by the tests that run the game in a real window under Xvfb: skips the test (status 0, with a line
# that says so) when xvfb-run or xdotool is missing, then makes a work folder removed at exit, as $work.
# Usage: real_window_setup "test name"
real_window_setup() {
  for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$1: skipped, $tool is not installed (scripts/install-deps installs it)"
      exit 0
    fi
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}
