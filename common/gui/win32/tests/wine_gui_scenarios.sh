#!/bin/bash
# Runs the run time's conformance table on real windows under Wine (on Xvfb when there is no
# display): every scenario must leave the same trace and exit code as the headless run time
# gives in gui_tests. Among them: the start window closed inside a pause ends the program with
# code 0, and the code after the pause never runs (it would leave a marker file). Naming a row
# as the argument runs it alone.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../../scripts/lib/wine.sh"

work=${LANSHI_WINE_WORK:?LANSHI_WINE_WORK must name the work folder}
exe=${LANSHI_BUILD_WIN64:?LANSHI_BUILD_WIN64 must name the win64 build}/common/gui/win32/tests/gui_scenarios.exe
out="$work/gui_scenarios.out"

finish() {
  check_summary wine_gui_scenarios
  exit
}

[ -f "$exe" ] || { echo "missing $exe"; failed=1; finish; }
wine_setup_prefix "$work" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
trap wine_teardown EXIT

folder="$(wine_c)/lanshi-scenarios"
mkdir -p "$folder"
cp "$exe" "$folder/"
wine_run_timeout 900 'C:\lanshi-scenarios\gui_scenarios.exe' "$@" 2>&1 | tee "$out"
count_program_summary "$out" "${PIPESTATUS[0]}"
finish
