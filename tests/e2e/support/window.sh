# Sourced by the real-window tests: skips the test (exit 77, which ctest reports as skipped) when xvfb-run or
# xdotool is missing, and makes the scratch folder $work, removed on exit. $1 names the test in the skip
# message.
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$1: skipped, $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
