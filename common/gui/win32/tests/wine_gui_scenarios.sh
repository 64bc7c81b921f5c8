#!/bin/bash
# Runs the run time's conformance table on real windows under Wine (on Xvfb when there is no
# display): every scenario must leave the same trace and exit code as the headless run time
# gives in gui_tests. Among them: the start window closed inside a pause ends the program with
# code 0, and the code after the pause never runs (it would leave a marker file).
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../scripts/lib/wine.sh"

work=${LANSHI_WINE_WORK:?LANSHI_WINE_WORK must name the work folder}
exe=${LANSHI_BUILD_WIN64:?LANSHI_BUILD_WIN64 must name the win64 build}/common/gui/win32/tests/gui_scenarios.exe

report() {
  echo "wine_gui_scenarios: $1 passed, $2 failed"
  exit $(($2 > 0))
}

[ -f "$exe" ] || { echo "missing $exe"; report 0 1; }
wine_setup_prefix "$work" || report 0 1
wine_ensure_display || report 0 1
trap wine_teardown EXIT

folder="$(wine_c)/lanshi-scenarios"
mkdir -p "$folder"
cp "$exe" "$folder/"
wine_run_timeout 900 'C:\lanshi-scenarios\gui_scenarios.exe' "$@" 2>&1 | tee "$work/gui_scenarios.out"
status=${PIPESTATUS[0]}

summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$work/gui_scenarios.out" | tail -1)
[ -n "$summary" ] || { echo "gui_scenarios.exe ended without a summary (exit $status)"; report 0 1; }
passed=${summary%% passed*}
failed=${summary#*, }
failed=${failed%% failed*}
[ "$status" -eq 0 ] || [ "$failed" -gt 0 ] || failed=1
report "$passed" "$failed"
