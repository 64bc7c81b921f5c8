#!/usr/bin/env bash
# The tools road on the real program (the demo build, which carries the fixture boot files),
# driven as a user drives it: the tools button's two checks pass and the next button opens the
# tools page; the data backup window copies the files of the prefix's My Documents, Favorites
# and Desktop into D:\dmrv\备份资料 and the data restore window puts them back byte for byte;
# the system restore window refuses a file chosen in its open-file dialog under a Chinese name,
# which the DOS imaging tool cannot read, and deploys the restore command (the boot files and
# the command at C:\, the six calls of the boot-configuration editor, a recording stand-in) for a
# path typed into it; its restart request ends the program with code 0 and no close question.
# Started again, the program's system backup window deploys the backup command, and its restart
# request ends the program the same way. Every page and window on the way is photographed into
# build/screenshots/tools_road_*.png.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/wine.sh"
source "$(dirname "$0")/../../scripts/lib/road.sh"
: "${LANSHI_BUILD_DEMO:?}" "${LANSHI_BUILD_WIN64:?}" "${LANSHI_WINE_WORK:?}"

finish() {
  wine_teardown
  check_summary wine_road_tools
  exit
}

# photograph WINDOW WHAT: build/screenshots/tools_road_WHAT.png.
photograph() { wine_photograph "$1" "tools_road_$2"; }

# A left click at a point of MainWindow's client area.
click_main() { wine_click "$main" "$1" "$2"; }

# open_from_tile WHAT TITLE X Y: clicks the tools page's tile at X Y and waits for the window
# titled TITLE; sets $window.
open_from_tile() {
  click_main "$3" "$4"
  window=$(wine_find_window "$2" 20)
  check "the $1 tile opens $2" test -n "$window"
  [ -n "$window" ] || finish
  sleep 0.5
}

# answer_box TITLE KEY WHAT: waits for the message box titled TITLE, photographs it as WHAT and
# answers it with KEY (Return for OK, Escape for Cancel).
answer_box() {
  local box
  box=$(wine_find_window "$1" 30)
  check "the message box $1 ($3) appears" test -n "$box"
  [ -n "$box" ] || finish
  sleep 0.3
  photograph "$box" "$3"
  xdotool key --window "$box" "$2"
  check "the message box $3 closes" wine_window_gone "$1" 10
}

# run_data_window TITLE WHAT BOX_X FIRST_BOX_Y START_X START_Y: ticks the window's three boxes
# (40 pixels apart), starts the run, photographs the window before and during the run and its
# end message, answers it and waits for the window to close.
run_data_window() {
  local box
  for box in 0 1 2; do wine_click "$window" "$3" $(($4 + box * 40)); done
  sleep 0.3
  photograph "$window" "$2_ticked"
  wine_click "$window" "$5" "$6"
  sleep 0.6
  photograph "$window" "$2_running"
  answer_box 信息： Return "$2_done_message"
  check "$1 closes after its end message" wine_window_gone "$1" 10
}

# red_pixels WINDOW X Y WIDTH HEIGHT: how many pixels of that part of the window's client area
# are red.
red_pixels() {
  wine_grab_client "$1" "$LANSHI_WINE_WORK/red_probe.png" &&
    convert "$LANSHI_WINE_WORK/red_probe.png" -crop "$4x$5+$2+$3" +repage -fx '(r>0.7&&g<0.35&&b<0.35)' \
      -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}

# no_window_appears TITLE SECONDS: no window titled TITLE (a pattern) appears within that time.
no_window_appears() { ! wine_find_window "$1" "$2" >/dev/null; }

# Every file below a folder, by its path inside it.
files_below() { (cd "$1" && find . -type f | sort); }

# same_tree A B: the two folders hold the same files with the same bytes.
same_tree() { diff -r "$1" "$2" >/dev/null; }

# The state of the boot files the deploys write, for a restart of the record between deploys.
clear_deploy_output() { rm -f "$c_drive"/{rdos.ima,grldr,grldr.mbr,menu.lst,ghostwj.bat} "$record"; }

# deployed_as WHAT COMMAND: the boot files and the command are at C:\ byte for byte, and the
# system's editor ran the six commands.
deployed_as() { road_check_deployed "$1" "$2" "$program_dir"; }

# start_program: starts the program and waits for MainWindow; sets $program and $main.
start_program() {
  (cd "$program_dir" && WINEDEBUG=$WINE_DEBUG_PROCESSES exec "$WINE_BIN" LanshiReinstall.exe) \
    >>"$LANSHI_WINE_WORK/program.log" 2>&1 &
  program=$!
  main=$(wine_find_window 澜石一键重装系统 60)
  check "MainWindow appears" test -n "$main"
  [ -n "$main" ] || finish
  sleep 3
}

# open_tools_page: the tools button runs the hardware and the software check, and the next
# button opens the tools page.
open_tools_page() {
  click_main "${ROAD_TOOLS_BUTTON[@]}"
  sleep 0.8
  photograph "$main" checks_running
  check "the tools button's two checks pass" wine_all_passed "$main" 30 "${ROAD_TOOLS_STATUS[@]}"
  photograph "$main" checks_passed
  click_main "${ROAD_TOOLS_NEXT_BUTTON[@]}"
  sleep 1
  check "the next button opens the tools page" \
    test "$(wine_colour_at "$main" "${ROAD_TILE_PICTURE_POINT[@]}" | tr A-F a-f)" = 3ea4e4
  photograph "$main" tools_page
}

# ends_without_close_question WHAT: the restart request ends the program within 180 seconds with
# exit code 0, and no close question shows meanwhile.
ends_without_close_question() {
  ROAD_PROGRAM_PID=$program
  road_step "$1: the restart request ends the program without the close question" \
    road_no_close_question_until_the_end 180 || road_show_why_no_restart
  check "$1: the program ends with exit code 0 (got ${ROAD_PROGRAM_CODE:-none})" test "${ROAD_PROGRAM_CODE:-1}" -eq 0
}

if [ "$LANSHI_WINE_ARCH" = wow64 ] && [ ! -f "$LANSHI_BUILD_DEMO/app/LanshiReinstall.exe" ]; then
  echo "wine_road_tools: skipped under wow64: the x86 demo build $LANSHI_BUILD_DEMO was not built (cmake --preset win32-demo)"
  exit 0
fi

wine_setup_prefix "$LANSHI_WINE_WORK" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
c_drive=$(wine_c)
program_dir="$c_drive/Program Files/Lanshi"
data_dir="$LANSHI_WINE_WORK/drive_d/dmrv"
tree="$data_dir/备份资料"
profile=$(find "$c_drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
user_folders=("$profile/Documents" "$profile/Favorites" "$profile/Desktop")
tree_folders=("$tree/我的文档" "$tree/我的收藏夹" "$tree/系统桌面")
originals="$LANSHI_WINE_WORK/originals"
mkdir -p "$program_dir" "$data_dir" "${user_folders[@]}"
cp "$LANSHI_BUILD_DEMO/app/LanshiReinstall.exe" "$program_dir/"
road_editor_install
record=$ROAD_EDITOR_RECORD

# The user's files: text and binary, in sub-folders, some under Chinese names.
for i in 1 2 3; do
  printf '文档 %s\r\n' "$i" >"${user_folders[0]}/doc$i.txt"
  printf '[InternetShortcut]\r\nURL=http://example.invalid/%s\r\n' "$i" >"${user_folders[1]}/site$i.url"
  printf 'note %s\n' "$i" >"${user_folders[2]}/便签$i.txt"
done
mkdir -p "${user_folders[0]}/工作/2026" "${user_folders[1]}/链接" "${user_folders[2]}/照片"
head -c 70000 /dev/urandom >"${user_folders[0]}/工作/2026/报告.doc"
printf 'deep\n' >"${user_folders[1]}/链接/link.url"
head -c 5000 /dev/urandom >"${user_folders[2]}/照片/photo.jpg"

start_program
# The program writes its shortcut to the Desktop at start: it is one of the user's files now.
rm -rf "$originals"
mkdir -p "$originals"
for i in 0 1 2; do cp -a "${user_folders[$i]}" "$originals/$i"; done

open_tools_page

# Data backup: every user file is copied into its category folder.
open_from_tile "data backup" 备份资料 "${ROAD_DATA_BACKUP_TILE[@]}"
photograph "$window" data_backup_window
run_data_window 备份资料 data_backup 80 114 156 286
for i in 0 1 2; do
  check "the backup copied ${user_folders[$i]##*/} into ${tree_folders[$i]##*/}" \
    same_tree "$originals/$i" "${tree_folders[$i]}"
done
check "the backup copied every file ($(files_below "$tree" | wc -l) in the tree)" \
  test "$(files_below "$tree" | wc -l)" -eq "$(files_below "$originals" | wc -l)"

# The user changes a document and loses a folder and the whole Desktop; the restore brings the
# backed-up files back.
printf 'changed\n' >"${user_folders[0]}/doc1.txt"
head -c 100 /dev/urandom >"${user_folders[0]}/工作/2026/报告.doc"
rm -rf "${user_folders[1]}/链接" "${user_folders[2]:?}"/*
open_from_tile "data restore" 恢复资料 "${ROAD_DATA_RESTORE_TILE[@]}"
photograph "$window" data_restore_window
run_data_window 恢复资料 data_restore 78 98 154 270
for i in 0 1 2; do
  check "the restore put ${user_folders[$i]##*/} back byte for byte" same_tree "$originals/$i" "${user_folders[$i]}"
done

# System restore: no backup image yet, so the window says so and refuses; with the image that
# Ghost would have made, the window proposes it.
open_from_tile "system restore" 还原系统 "${ROAD_SYSTEM_RESTORE_TILE[@]}"
photograph "$window" system_restore_no_backup
check "编辑框1 shows its message in red" test "$(red_pixels "$window" 32 40 280 24)" -gt 20
clear_deploy_output
wine_click "$window" 173 129  # 按钮2 "立即还原", disabled
check "the disabled 立即还原 starts no deploy" no_window_appears '(提示|信息：)' 3
check "the disabled 立即还原 wrote nothing" test ! -e "$c_drive/ghostwj.bat" -a ! -e "$record"
xdotool key --window "$window" alt+F4
check "Alt+F4 closes 还原系统" wine_window_gone 还原系统 10
printf 'backup image' >"$data_dir/8888.gho"
mkdir -p "$LANSHI_WINE_WORK/drive_e/images"
printf 'image' >"$LANSHI_WINE_WORK/drive_e/images/win7.gho"
printf 'chosen image' >"$data_dir/系统备份.gho"
open_from_tile "system restore" 还原系统 "${ROAD_SYSTEM_RESTORE_TILE[@]}"
photograph "$window" system_restore_window

# 浏览 opens the open-file dialog in the data folder; the user picks the image under a Chinese
# name (the last entry of the list), which the restore refuses before it writes anything.
clear_deploy_output
wine_click "$window" 348 52  # 按钮1 "浏览"
dialog=$(wine_find_window 打开 20)
check "浏览 opens the open-file dialog" test -n "$dialog"
[ -n "$dialog" ] || finish
sleep 1
photograph "$dialog" system_restore_browse_dialog
xdotool key --delay 200 shift+Tab End Return
check "the dialog closes on the chosen file" wine_window_gone 打开 10
sleep 0.5
photograph "$window" system_restore_browsed_path
wine_click "$window" 173 129  # 按钮2 "立即还原"
answer_box 信息： Return system_restore_chinese_path_refused
check "the refused restore wrote nothing" test ! -e "$c_drive/ghostwj.bat" -a ! -e "$record"
check "the refused restore keeps the program running" kill -0 "$program"

# The user types another path over it and restores; the restart request ends the program.
# The keys go to the focused control, as a user's typing does: keys sent to a window lose their
# shift state in Wine, and Wine drops the keys xdotool maps for characters outside the layout,
# so the typed path is ASCII.
wine_click "$window" 172 52  # 编辑框1
xdotool key --delay 40 End shift+Home Delete
xdotool type --delay 40 'E:\images\win7.gho'
sleep 0.5
photograph "$window" system_restore_typed_path
wine_click "$window" 173 129  # 按钮2 "立即还原"
ends_without_close_question "system restore"
deployed_as "system restore from the typed path" 'ghost.exe -clone,mode=pload,src=1:3\images\win7.gho:1,dst=1:1 -fx -sure -rb'

# System backup, in the program started again: the deploy writes the boot chain and the backup
# command, and the restart request ends the program.
clear_deploy_output
start_program
open_tools_page
open_from_tile "system backup" 系统备份 "${ROAD_SYSTEM_BACKUP_TILE[@]}"
photograph "$window" system_backup_window
wine_click "$window" 104 128  # 按钮1 "确定"
ends_without_close_question "system backup"
# Wine reports C: as disk 0 partition 1 and D: as disk 0 partition 2.
deployed_as "system backup" 'ghost.exe -nousb -clone,mode=pdump,src=1:1,dst=1:2\dmrv\8888.gho -sure -fro -rb -z'
check "nothing was written outside the prefix and the mapped folders" wine_wrote_nothing_outside
finish
