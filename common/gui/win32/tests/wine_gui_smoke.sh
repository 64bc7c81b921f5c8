#!/bin/bash
# Runs the GUI run time's smoke test under Wine (on Xvfb when there is no display), keeps a
# screenshot of its window in the work folder, and a second one 300 ms later that must differ
# from the first in the animated picture box.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../scripts/lib/wine.sh"

work=${LANSHI_WINE_WORK:?LANSHI_WINE_WORK must name the work folder}
exe=${LANSHI_BUILD:?LANSHI_BUILD must name the build under test}/common/gui/win32/tests/gui_smoke.exe
out="$work/gui_smoke.out"

report() {
  echo "wine_gui_smoke: $1 passed, $2 failed"
  exit $(( $2 > 0 ))
}

[ -f "$exe" ] || { echo "missing $exe"; report 0 1; }
wine_setup_prefix "$work" || report 0 1
wine_ensure_display || report 0 1
trap wine_teardown EXIT

wine_run_timeout 180 "$exe" 5000 >"$out" 2>&1 &
pid=$!
for _ in $(seq 1 1200); do
  grep -q '^holding' "$out" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 1
shot=0
wine_screenshot "$work/gui_smoke.png" && [ -s "$work/gui_smoke.png" ] && shot=1
sleep 0.3
wine_screenshot "$work/gui_smoke_later.png"
wait "$pid"
status=$?
cat "$out"

# Pixels that differ between the two screenshots inside the animated box; empty when unknown.
animated_pixels() {
  local place crop
  place=$(grep '^animated box ' "$out" | tail -1) || return 0
  read -r _ _ left top width height <<<"$place"
  crop="${width}x${height}+${left}+${top}"
  /usr/bin/convert "$work/gui_smoke.png" -crop "$crop" +repage "$work/animated_first.png" &&
    /usr/bin/convert "$work/gui_smoke_later.png" -crop "$crop" +repage "$work/animated_later.png" &&
    /usr/bin/compare -metric AE "$work/animated_first.png" "$work/animated_later.png" null: 2>&1
}

summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$out" | tail -1)
[ -n "$summary" ] || { echo "gui_smoke.exe ended without a summary (exit $status)"; report 0 1; }
passed=${summary%% passed*}
failed=${summary#*, }
failed=${failed%% failed*}
[ "$status" -eq 0 ] || [ "$failed" -gt 0 ] || failed=1
[ "$shot" -eq 1 ] && passed=$((passed + 1)) || { echo "no screenshot"; failed=$((failed + 1)); }
changed=$(animated_pixels)
echo "animated box: $changed pixels changed in 300 ms"
[[ "$changed" =~ ^[0-9]+$ ]] && [ "$changed" -gt 0 ] && passed=$((passed + 1)) ||
  { echo "FAILED: the animated box did not change between the screenshots"; failed=$((failed + 1)); }
report "$passed" "$failed"
