#!/usr/bin/env bash
# The difficulty curve from the command line: the table by level and by tier, and the picture, drawn by the
# game's renderer at 1080 x 1920 with its axes, a breather's band and the lines' dots where the shares put
# them; a range that is no range is refused.
source "$(dirname "$0")/../lib.sh"
designer=$1
png="python3 $source_dir/tests/e2e/png_check.py"

"$designer" --curve 1-4 --skill perfect --runs 2 --assets "$source_dir/Assets" --data-dir "$work/data" \
  --out "$work/curve.png" >"$work/out" 2>"$work/err"
grep -q "perfect easy *perfect medium *perfect hard" "$work/out" || { cat "$work/out"; exit 1; }
grep -Eq "^ +2  breather +100 +100 +100" "$work/out" || { cat "$work/out"; exit 1; }
grep -q "levels1_2.json" "$work/out"
[ ! -s "$work/err" ] || { echo "FAIL: --curve printed beside its table:"; head -3 "$work/err"; exit 1; }
# The plot's box runs from (150, 230) to (1010, 1130): the axes along its left and foot, a band behind level
# 2 (the second of four columns), and the perfect bot's dots at 100 % on its top edge.
$png "$work/curve.png" 1080 1920 \
  "150,700:r>200 and g>200 and b>200" "600,1130:r>200 and g>200 and b>200" \
  "472,700:g>r+15 and g<110" "687,1000:r<60 and g<60" \
  "257,230:r>200 or g>200 or b>200"

status=0
"$designer" --curve 9-2 --data-dir "$work/data" 2>"$work/bad" || status=$?
[ "$status" -eq 2 ] && grep -q "FIRST-LAST" "$work/bad" || { cat "$work/bad"; exit 1; }
echo "curve: ok"
