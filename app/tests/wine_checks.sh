#!/usr/bin/env bash
# Both check branches run to their end on the real x86-64 program (Wine reports administrator
# rights; C:, D: and E: are fixed drives): the start button's three checks and the tools
# button's two checks pass, the next button opens the tools page, and each is photographed into
# build/screenshots/. Then the tray menu's "退出程序" ends the download engine's host process and
# the program with exit code 0.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/wine.sh"
source "$(dirname "$0")/../../scripts/lib/road.sh"
: "${LANSHI_BUILD_WIN64:?}" "${LANSHI_WINE_WORK:?}"

# MainWindow's places are road.sh's.

finish() {
  wine_teardown
  check_summary wine_checks
  exit
}

click_at() { wine_click "$window" "$1" "$2"; }

# Right-clicks the program's icon in Wine's own tray window (there is no other notification area
# on the test display), photographs the menu at the mouse and chooses its last item, "退出程序",
# with the keyboard.
open_tray_menu_and_exit() {
  local tray
  tray=$(wine_find_window 'Wine System Tray' 10) || return 1
  wine_click "$tray" 10 10 3
  sleep 1
  wine_photograph_screen tray_menu
  xdotool key Up Return
}

# The engine's host of this test's prefix (another prefix's host may run beside it).
engine_host_running() {
  local pid
  for pid in $(pgrep -f 'MiniThunderPlatform.exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
engine_host_ended() {
  local _
  for _ in $(seq 1 50); do engine_host_running || return 0; sleep 0.2; done
  return 1
}

# tile_window_opens_and_closes WHAT TITLE X Y: a click on the tile at X Y opens the window titled
# TITLE, and Alt+F4 closes it again.
tile_window_opens_and_closes() {
  local opened
  click_at "$3" "$4"
  opened=$(wine_find_window "$2" 15)
  check "the $1 tile opens its window" test -n "$opened"
  [ -n "$opened" ] || return
  xdotool key --window "$opened" alt+F4
  check "Alt+F4 closes it" wine_window_gone "$2" 10
}

wine_setup_prefix "$LANSHI_WINE_WORK" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
program_dir="$(wine_c)/Program Files/Lanshi"
mkdir -p "$program_dir"
cp "$LANSHI_BUILD_WIN64/app/LanshiReinstall.exe" "$program_dir/"

(cd "$program_dir" && exec "$WINE_BIN" LanshiReinstall.exe) &
program=$!

window=$(wine_find_window 澜石一键重装系统 60)
check "MainWindow appears" test -n "$window"
[ -n "$window" ] || finish
sleep 3

click_at "${ROAD_START_BUTTON[@]}"
check "the reinstall branch's three checks pass" wine_all_passed "$window" 60 "${ROAD_CHECK_STATUS[@]}"
wine_photograph_screen reinstall_checks_passed

click_at "${ROAD_TOOLS_BUTTON[@]}"
check "the tools branch's two checks pass" wine_all_passed "$window" 60 "${ROAD_TOOLS_STATUS[@]}"
wine_photograph_screen tools_checks_passed

click_at "${ROAD_TOOLS_NEXT_BUTTON[@]}"
sleep 1
# shellcheck disable=SC2046
check "the next button opens the tools page" test "$(wine_colour_at "$window" "${ROAD_TILE_PICTURE_POINT[@]}" | tr A-F a-f)" = 3ea4e4
wine_photograph_screen tools_page

# The system tiles open their windows modally; each closes again with nothing written.
tile_window_opens_and_closes "system backup" 系统备份 "${ROAD_SYSTEM_BACKUP_TILE[@]}"
tile_window_opens_and_closes "system restore" 还原系统 "${ROAD_SYSTEM_RESTORE_TILE[@]}"

check "the engine's host process runs after the network check" engine_host_running
check "the tray icon's menu is reached" open_tray_menu_and_exit
wine_check_ends_with_zero "after the tray exit, the program" "$program"
check "the tray exit ends the engine's host process" engine_host_ended
finish
