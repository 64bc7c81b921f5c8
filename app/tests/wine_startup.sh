#!/usr/bin/env bash
# The real x86-64 program starts in a fresh Wine prefix, shows MainWindow with its title and
# size, creates the data folder, writes the engine files and the desktop shortcut, is
# photographed, and ends with exit code 0 when its window is closed with Alt+F4 and the close
# question is answered OK. It is started from another folder than its own, as
# from a shortcut or a command line; a second start, of a copy whose folder and file names hold
# a GBK character with the trail byte "\", without a desktop folder, shows that start-up enters
# the program's own folder: the shortcut then goes to the current folder.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/wine.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_WINE_WORK:?}"

finish() {
  wine_teardown
  check_summary wine_startup
  exit
}

wine_setup_prefix "$LANSHI_WINE_WORK" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
program_dir="$(wine_c)/Program Files/Lanshi"
mkdir -p "$program_dir"
cp "$LANSHI_BUILD/app/LanshiReinstall.exe" "$program_dir/"

# Started from D:\, not from the program's folder.
(cd "$LANSHI_WINE_WORK/drive_d" && exec "$WINE_BIN" "$program_dir/LanshiReinstall.exe") &
program=$!

window=$(wine_find_window 澜石一键重装系统 60)
check "MainWindow appears" test -n "$window"
if [ -n "$window" ]; then
  sleep 2
  geometry=$(xdotool getwindowgeometry "$window")
  check "MainWindow is 888 x 682" grep -q 'Geometry: 888x682' <<<"$geometry"
  wine_screenshot "$LANSHI_WINE_WORK/main_window.png"
  mkdir -p "$LANSHI_ROOT/build/screenshots"
  cp "$LANSHI_WINE_WORK/main_window.png" "$LANSHI_ROOT/build/screenshots/main_window.png"
  check "screenshot saved" test -s "$LANSHI_WINE_WORK/main_window.png"
fi
check "D:\\dmrv exists" test -d "$LANSHI_WINE_WORK/drive_d/dmrv"
check "D:\\dmrv\\备份资料 exists" test -d "$LANSHI_WINE_WORK/drive_d/dmrv/备份资料"
engine_files=(xldl.dll download/atl71.dll download/dl_peer_id.dll download/download_engine.dll
  download/id.dat download/MiniThunderPlatform.exe download/minizip.dll download/msvcp71.dll
  download/msvcr71.dll download/XLBugHandler.dll download/XLBugReport.exe download/zlib1.dll)
all_engine_files_written() {
  local file
  for file in "${engine_files[@]}"; do [ -s "$(wine_c)/8888/$file" ] || return 1; done
}
check "the twelve engine files are written to C:\\8888" all_engine_files_written
check "C:\\8888\\xldl.dll is the library the program carries" \
  cmp -s "$(wine_c)/8888/xldl.dll" "$LANSHI_BUILD/download_engine/windows/xldl.dll"
check "id.dat is the 40-byte partner file" test "$(stat -c %s "$(wine_c)/8888/download/id.dat" 2>/dev/null)" = 40
shortcut=$(find "$(wine_c)/users" -name '澜石一键重装系统.lnk' 2>/dev/null | head -n 1)
check "desktop shortcut written" test -n "$shortcut"
points_at_program() {
  local text
  text=$( { strings -e l "$shortcut"; strings "$shortcut"; } )
  grep -q 'Lanshi\\LanshiReinstall.exe' <<<"$text"
}
[ -n "$shortcut" ] && check "desktop shortcut points at the program" points_at_program

# close_program PID WINDOW: Alt+F4, OK to the close question, and the exit code checked.
close_program() {
  local pid=$1 window=$2 question code
  if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" alt+F4
    # The close question is a message box titled 提示: answer OK.
    question=$(wine_find_window 提示 10)
    check "Alt+F4 asks the close question" test -n "$question"
    [ -n "$question" ] && xdotool key --window "$question" Return
  fi
  if ! wine_process_ends "$pid" 20; then
    check "program ends after the window closes" false
    kill "$pid" 2>/dev/null
  else
    wait "$pid"
    code=$?
    check "program ends with exit code 0 (got $code)" test "$code" -eq 0
  fi
}
close_program "$program" "$window"

# 乗 is 0x81 0x5C in code page 936.
gbk_dir="$(wine_c)/Program Files/Lanshi乗"
gbk_program="$gbk_dir/重装乗.exe"
mkdir -p "$gbk_dir"
cp "$LANSHI_BUILD/app/LanshiReinstall.exe" "$gbk_program"
# The desktop folder is the one the first start wrote its shortcut to.
[ -n "$shortcut" ] && rm -rf -- "$(dirname -- "$shortcut")"
(cd "$LANSHI_WINE_WORK/drive_d" && exec "$WINE_BIN" "$gbk_program") &
program=$!
window=$(wine_find_window 澜石一键重装系统 60)
check "MainWindow appears when started from a GBK folder" test -n "$window"
shortcut_in() { [ -f "$1/澜石一键重装系统.lnk" ]; }
for _ in $(seq 1 50); do shortcut_in "$gbk_dir" && break; sleep 0.2; done
check "without a desktop the shortcut goes to the program's folder, the current one" shortcut_in "$gbk_dir"
check "and not to the folder the program was started from" test ! -e "$LANSHI_WINE_WORK/drive_d/澜石一键重装系统.lnk"
close_program "$program" "$window"
check "nothing written outside the prefix and the mapped folders" wine_wrote_nothing_outside
finish
