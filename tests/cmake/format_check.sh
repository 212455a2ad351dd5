#!/usr/bin/env bash
# Every .h and .cpp of the repository is laid out as .clang-format says. The failure names the files and the
# one command that lays them out.
set -euo pipefail
source_dir="$1"
cd "$source_dir"
if ! command -v clang-format >/dev/null 2>&1; then
    echo "format_check: skipped, clang-format is not installed (scripts/install-deps installs it)"
    exit 77
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.h' '*.cpp')
else
    mapfile -t files < <(find app bench content game platform tests tools -name '*.h' -o -name '*.cpp' | sort)
fi
# One run over every file; its complaints start "file:line:column: error:".
status=0
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1 >/dev/null) || status=$?
mapfile -t unformatted < <(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' <<<"$report" | sort -u)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
    echo "format_check: clang-format failed:"
    echo "$report"
    exit 1
fi
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "format_check: ${#unformatted[@]} file(s) are not laid out as .clang-format says:"
    printf '  %s\n' "${unformatted[@]}"
    echo "Fix them all with: make format"
    echo "(or one by one: clang-format -i ${unformatted[*]})"
    exit 1
fi
echo "format_check: ${#files[@]} files laid out as .clang-format says"
