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

finish() {
  check_summary wine_gui_smoke
  exit
}

[ -f "$exe" ] || { echo "missing $exe"; failed=1; finish; }
wine_setup_prefix "$work" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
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
changed=""
animated_box_changed() { [[ "$changed" =~ ^[0-9]+$ ]] && [ "$changed" -gt 0 ]; }

count_program_summary "$out" "$status" || finish
check "a screenshot of the window" [ "$shot" -eq 1 ]
changed=$(animated_pixels)
echo "animated box: $changed pixels changed in 300 ms"
check "the animated box changed between the screenshots" animated_box_changed
finish
