#!/usr/bin/env bash
# The data backup and data restore windows over the real Win32 run time and platform in Wine,
# opened by the test host (data_window_host.exe) as the tools page opens them. Files in the
# prefix's My Documents, Favorites and Desktop are backed up into D:\dmrv\备份资料, then changed
# or deleted and restored from there. Each window is photographed mid-run and with its end
# message.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/wine.sh"
: "${LANSHI_BUILD_WIN64:?}" "${LANSHI_WINE_WORK:?}"

finish() {
  [ -n "${host:-}" ] && kill "$host" 2>/dev/null
  wine_teardown
  check_summary wine_userdata
  exit
}

wine_setup_prefix "$LANSHI_WINE_WORK" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
c_drive=$(wine_c)
program_dir="$c_drive/Program Files/Lanshi"
profile=$(find "$c_drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
documents="$profile/Documents"
favorites="$profile/Favorites"
desktop="$profile/Desktop"
tree="$LANSHI_WINE_WORK/drive_d/dmrv/备份资料"
mkdir -p "$program_dir" "$tree" "$documents" "$favorites" "$desktop" "$LANSHI_ROOT/build/screenshots"
cp "$LANSHI_BUILD_WIN64/userdata/tests/data_window_host.exe" "$program_dir/"

# Twenty files per folder, some of them in nested sub-folders and under Chinese names.
files=()
for i in $(seq 1 8); do
  files+=("$documents/doc$i.txt" "$documents/工作/报告$i.doc" "$favorites/site$i.url" "$desktop/note$i.txt")
done
for i in $(seq 1 12); do
  files+=("$documents/A/B/C/deep$i.txt" "$favorites/链接/link$i.url" "$desktop/桌面$i.lnk")
done
for file in "${files[@]}"; do
  mkdir -p "$(dirname "$file")"
  printf 'content of %s\n' "${file#"$profile"/}" >"$file"
done

# The place of a user file in the backup tree.
in_tree() {
  local file=$1
  case $file in
    "$documents"/*) echo "$tree/我的文档/${file#"$documents"/}" ;;
    "$favorites"/*) echo "$tree/我的收藏夹/${file#"$favorites"/}" ;;
    "$desktop"/*) echo "$tree/系统桌面/${file#"$desktop"/}" ;;
  esac
}

# open_window WINDOW TITLE: starts the host on the window and waits for it; sets $host and $window.
# When no window appears, says whether the host still runs and what it printed.
open_window() {
  local output="$LANSHI_WINE_WORK/host_$1.txt"
  (cd "$program_dir" && exec "$WINE_BIN" data_window_host.exe "$1") >"$output" 2>&1 &
  host=$!
  window=$(wine_find_window "$2" 30)
  check "$1 opens" test -n "$window"
  [ -n "$window" ] && return
  if kill -0 "$host" 2>/dev/null; then echo "the host still runs"; else wait "$host"; echo "the host ended with $?"; fi
  tail -n 20 "$output"
}

# click X Y: a left click at a point of the window's client area (the layout's coordinates).
click() { wine_click "$window" "$1" "$2"; }

# run_window WINDOW TITLE NAME BOX_X FIRST_BOX_Y START_X START_Y: ticks the three boxes, starts the run,
# photographs it mid-run and at its end message, answers the message and waits for the end.
run_window() {
  local box_x=$4 first_box_y=$5 start_x=$6 start_y=$7 box
  open_window "$1" "$2"
  [ -n "$window" ] || finish
  for box in 0 1 2; do click "$box_x" $((first_box_y + box * 40)); done
  click "$start_x" "$start_y"
  sleep 1.2
  check "$1 is still open mid-run" kill -0 "$host"
  wine_photograph "$window" "$3_mid_run"
  local message
  message=$(wine_find_window "信息：" 30)
  check "$1 shows its end message" test -n "$message"
  [ -n "$message" ] || finish
  wine_photograph "$message" "$3_end_message"
  xdotool key --window "$message" Return
  check "$1 closes after the message" wine_process_ends "$host" 15
  wait "$host" 2>/dev/null
  host=""
}

# 选择框1 to 选择框3 are 40 pixels apart (39 in the restore window: close enough for a click).
run_window DataBackupWindow 备份资料 data_backup_window 80 114 156 286
mismatched=0
for file in "${files[@]}"; do cmp -s "$file" "$(in_tree "$file")" || mismatched=$((mismatched + 1)); done
check "every user file is in the backup tree" test "$mismatched" -eq 0

# The user changes a document and loses the Desktop folder's files; the restore brings the
# backed-up versions back.
printf 'changed\n' >"$documents/doc1.txt"
rm -rf "${desktop:?}"/*
run_window DataRestoreWindow 恢复资料 data_restore_window 78 98 154 270
mismatched=0
for file in "${files[@]}"; do cmp -s "$file" "$(in_tree "$file")" || mismatched=$((mismatched + 1)); done
check "every backed-up file is back in its user folder" test "$mismatched" -eq 0
finish
