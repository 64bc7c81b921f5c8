#!/usr/bin/env bash
# shellcheck disable=SC2317  # the helpers run through check and road_wait_for
# The failure faces of the reinstall road on the real program under Wine, each from a fresh start
# in a prefix of its own, each photographed into build/screenshots/:
#  - offline at the first run: with nothing serving the loopback site and no catalogue kept from
#    an earlier run, the image list page shows the catalogue's red error line and no row
#    (offline_catalogue_error_line);
#  - an engine file removed between the start, which writes all twelve, and the check: the
#    component line fails in red and the network line never starts (engine_file_missing_red_line);
#  - a build without boot files (the plain build): "立即重装" on the countdown and "确定" in the
#    system backup window are refused with a message, and C:\ and the program's folder keep what
#    they held: no boot files, no ghostwj.bat, no call of the boot editor
#    (reinstall_refused_without_boot_files, system_backup_refused_without_boot_files);
#  - a boot editor command that fails (the recording editor ends "/bootsequence" with exit code
#    1): "立即重装" ends in a message, the entry the deploy created is deleted again and no
#    restart is asked for (editor_command_failed_message);
#  - the download engine's host ended (as a security tool would) before "安装此系统": the start
#    of the download fails with the skinned box, and the branch buttons answer again
#    (download_start_failed_box);
#  - a download that dies mid-way (the site stops): the skinned box names the engine's error,
#    and once the site is back "安装此系统" on the same row goes on from what was fetched and
#    opens the countdown (download_died_box);
#  - the close question during a download: OK ends the program with exit code 0 and nothing
#    runs after it: no countdown, no deploy file, the download stops
#    (close_question_during_download).
# It runs in a network namespace of its own (road.sh), where the demo site on the loopback is
# served only for the last two faces.
set -uo pipefail
# The demo image handed out slowly enough to close the program during its download.
ROAD_IMAGE_RATE=256k
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../../scripts/lib/wine.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../../scripts/lib/road.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_BUILD_DEMO:?}" "${LANSHI_BUILD_WIN64:?}" "${LANSHI_WINE_WORK:?}"
road_private_network "$0" "$@"

# Places in MainWindow's client area beside road.sh's (the layout's; pages start at y 192).
reinstall_nav_button=(330 151)
first_row_button=("$ROAD_INSTALL_BUTTON_X" "$(road_install_button_y 1)")
# A point of each status picture of the reinstall check page and of the tools check page.
read -r -a hardware_status <<<"${ROAD_CHECK_STATUS[0]}"
read -r -a component_status <<<"${ROAD_CHECK_STATUS[1]}"
read -r -a network_status <<<"${ROAD_CHECK_STATUS[2]}"
tools_software_status=(529 "$(road_page_y 229)")
# Rectangles (width, height, left, top): the image list's error line 标签EX15, the list.
error_line=(560 24 136 "$(road_page_y 432)")
image_list=(856 328 18 "$(road_page_y 99)")
# RestartCountdownWindow's "取消", SystemBackupWindow's "确定"; the skinned box's "确定" stands
# at the middle of a box as wide as its text, this far down.
cancel_countdown_button=(236 96)
system_backup_ok_button=(104 128)
skinned_box_ok_button_y=151

finish() {
  end_program
  road_teardown
  check_summary wine_road_failures
  exit
}

# start_program FACE BUILD: a fresh prefix in LANSHI_WINE_WORK/FACE (road.sh's: recording boot
# editor, user files) and BUILD's program started in it. Sets $work, $c_drive, $data_dir and
# $window.
start_program() {
  work=$LANSHI_WINE_WORK/$1
  mkdir -p "$work"
  road_prefix_setup "$work" || return 1
  c_drive=$(wine_c)
  data_dir=$work/drive_d/dmrv
  road_program_start "$2"
  window=$ROAD_WINDOW
  check "$1: MainWindow appears" test -n "$window"
  [ -n "$window" ] || return 1
  # The window shows before the program takes clicks.
  sleep 3
}

# end_program: the program and everything else of its prefix end, and so does the display when
# it was started here: an X server whose clients were ended at once has been seen to answer no
# one after, so each face gets a fresh one.
end_program() {
  local xvfb=${LANSHI_XVFB_PID:-}
  "$WINESERVER_BIN" -k >/dev/null 2>&1
  if [ -n "${ROAD_PROGRAM_PID:-}" ]; then
    road_program_ends 20 || kill "$ROAD_PROGRAM_PID" 2>/dev/null
    unset ROAD_PROGRAM_PID
  fi
  [ -n "$xvfb" ] || return 0
  wine_teardown
  wait "$xvfb" 2>/dev/null
  unset DISPLAY
}

click() { wine_click "$window" "$1" "$2"; }

# runs_on SECONDS: the program is still running after that time.
runs_on() { ! wine_process_ends "$ROAD_PROGRAM_PID" "$1"; }

grab() { wine_grab_client "$window" "$work/window.png"; }
colour_at() { wine_colour_at "$window" "$1" "$2"; }

# is_red RRGGBB: the failed check picture's red.
is_red() {
  [ ${#1} -eq 6 ] || return 1
  [ $((16#${1:0:2})) -gt 180 ] && [ $((16#${1:2:2})) -lt 120 ] && [ $((16#${1:4:2})) -lt 120 ]
}
# point_is TEST X Y: the colour of that point of the window's client area passes TEST.
point_is() { "$1" "$(colour_at "$2" "$3")"; }

# shows_red_text W H X Y: that rectangle of the client area holds text in the error colour.
shows_red_text() {
  local count
  count=$(grab && convert "$work/window.png" -crop "$1x$2+$3+$4" +repage \
    -fx '(r>0.6 && g<0.35 && b<0.35) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info: 2>/dev/null)
  [ "${count:-0}" -gt 20 ]
}

# is_plain W H X Y: that rectangle holds at most two colours (an empty list).
is_plain() { [ "$(grab && convert "$work/window.png" -crop "$1x$2+$3+$4" +repage -format '%k' info:)" -le 2 ]; }

# Through the three checks (they pass) and the pre-install backup page, with nothing ticked, to
# the image list page, whose catalogue load then runs.
drive_to_image_list() {
  click "${ROAD_START_BUTTON[@]}"
  check "$1: the three checks pass" wine_all_passed "$window" 60 "${ROAD_CHECK_STATUS[@]}"
  click "${ROAD_CHECK_NEXT_BUTTON[@]}"
  check "$1: the next button shows the pre-install backup page" road_wait_for 20 road_backup_page_shown
  click "${ROAD_BACKUP_START_BUTTON[@]}"
}

no_editor_call() {
  [ ! -e "$c_drive/windows/system32/bcdedit_calls.txt" ] && [ ! -e "$c_drive/windows/syswow64/bcdedit_calls.txt" ]
}

# Every file at the root of C:\ and beside the program, with its checksum.
c_drive_state() {
  find "$c_drive" "$ROAD_PROGRAM_DIR" -maxdepth 1 -type f -print0 | sort -z | xargs -0 md5sum
}
no_deploy_file() {
  local name
  for name in rdos.ima grldr grldr.mbr menu.lst ghostwj.bat boot.ini boot.bak; do
    [ ! -e "$c_drive/$name" ] || return 1
  done
  [ ! -e "$ROAD_PROGRAM_DIR/bcdedit.exe" ]
}

# photograph NAME: the main window. The windows open over it are photographed with the screen
# (wine_photograph_screen): a grab of the main window shows them black.
photograph() { wine_photograph "$window" "$1"; }

face_offline_first_run() {
  if [ -z "${ROAD_PRIVATE_NETWORK:-}" ] && curl -s -o /dev/null "$ROAD_SITE/"; then
    echo "offline at the first run: not run, the shared loopback serves $ROAD_SITE"
    return
  fi
  start_program offline "$LANSHI_BUILD_DEMO" || return
  drive_to_image_list offline
  check "offline: the error line shows in red" road_wait_for 30 shows_red_text "${error_line[@]}"
  check "offline: no catalogue is kept" test ! -s "$data_dir/config.ini"
  check "offline: the list has no row" is_plain "${image_list[@]}"
  photograph offline_catalogue_error_line
  check "offline: nothing written outside the prefix and the mapped folders" wine_wrote_nothing_outside
  end_program
}

face_engine_file_missing() {
  local pending
  start_program missing_engine_file "$LANSHI_BUILD_DEMO" || return
  check "missing engine file: the start writes the twelve files" road_wait_for 30 wine_engine_files_written
  # Taken away after the start wrote it, as a security tool would.
  sleep 1
  rm -f "$c_drive/8888/download/id.dat"
  click "${ROAD_START_BUTTON[@]}"
  # The network line's pending picture, while the hardware check runs.
  sleep 0.5
  pending=$(colour_at "${network_status[@]}")
  check "missing engine file: the component line fails in red" road_wait_for 60 point_is is_red "${component_status[@]}"
  check "missing engine file: the hardware line passed" point_is wine_is_green "${hardware_status[@]}"
  sleep 2
  check "missing engine file: the network line stays pending" test "$(colour_at "${network_status[@]}")" = "$pending"
  photograph engine_file_missing_red_line
  end_program
}

# refused FACE PHOTO: the deploy's refusal comes as a message box, photographed and closed; the
# program asks for no restart, and nothing was written.
refused() {
  local message
  message=$(wine_find_window 信息： 30)
  check "$1: the deploy is refused with a message" test -n "$message"
  [ -n "$message" ] || return
  wine_photograph_screen "$2"
  xdotool key --window "$message" Return 2>/dev/null
  check "$1: C:\\ and the program's folder keep what they held" test "$(c_drive_state)" = "$c_before"
  check "$1: no boot file, ghostwj.bat or bcdedit.exe is written" no_deploy_file
  check "$1: the boot editor is never called" no_editor_call
  check "$1: no restart is asked for: the program runs on" runs_on 3
}

# put_kept_image: one image in the data folder with a kept catalogue naming it (no digest), so
# that "安装此系统" opens the countdown at once.
put_kept_image() {
  mkdir -p "$data_dir"
  printf 'image' >"$data_dir/demo.gho"
  printf '[list]\r\nlist=demo\r\n[demo]\r\nname=Demo\r\nDate=2026-01-01\r\nVolume=5 B\r\nhttp=http://127.0.0.1/demo.gho\r\n' \
    >"$data_dir/config.ini"
}

# open_countdown_for_kept_image FACE: through to the image list and "安装此系统" on the kept
# image's row; sets $countdown to the countdown window, false when it did not open.
open_countdown_for_kept_image() {
  drive_to_image_list "$1"
  sleep 3
  click "${first_row_button[@]}"
  countdown=$(wine_find_window 系统即将重新启动 30)
  check "$1: the countdown opens for the image in the data folder" test -n "$countdown"
  [ -n "$countdown" ]
}

# The plain build, with a catalogue of one image whose file is in the data folder already, so
# the countdown opens at once.
face_no_boot_files() {
  local countdown backup
  start_program no_boot_files "$LANSHI_BUILD" || return
  put_kept_image
  c_before=$(c_drive_state)
  open_countdown_for_kept_image "no boot files" || { end_program; return; }
  wine_click "$countdown" "${ROAD_INSTALL_NOW_BUTTON[@]}"
  refused "no boot files, reinstall" reinstall_refused_without_boot_files
  wine_click "$countdown" "${cancel_countdown_button[@]}"
  wine_window_gone 系统即将重新启动 10

  click "${ROAD_TOOLS_BUTTON[@]}"
  check "no boot files: the tools checks pass" road_wait_for 60 point_is wine_is_green "${tools_software_status[@]}"
  click "${ROAD_TOOLS_NEXT_BUTTON[@]}"
  sleep 1
  click "${ROAD_SYSTEM_BACKUP_TILE[@]}"
  backup=$(wine_find_window 系统备份 30)
  check "no boot files: the system backup window opens" test -n "$backup"
  [ -n "$backup" ] || { end_program; return; }
  wine_click "$backup" "${system_backup_ok_button[@]}"
  refused "no boot files, system backup" system_backup_refused_without_boot_files
  check "no boot files: nothing written outside the prefix and the mapped folders" wine_wrote_nothing_outside
  end_program
}

# The engine's host processes of this test's prefix (another prefix's host may run beside it).
engine_hosts() {
  local pid
  for pid in $(pgrep -f 'MiniThunderPlatform.exe'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
}
no_engine_host() { [ -z "$(engine_hosts)" ]; }

has_rows() { ! is_plain "${image_list[@]}"; }

# Through to the image list page of the demo site's catalogue, the rows filled; false when the
# list did not fill.
drive_to_served_list() {
  drive_to_image_list "$1"
  check "$1: the catalogue is fetched" road_wait_for 30 test -s "$data_dir/config.ini"
  sleep 2
  road_step "$1: the list shows rows" has_rows
}

# The first row's image (the catalogue's first key): its file and the engine's partial file.
first_image() { echo "$data_dir/${ROAD_IMAGE_KEYS[0]}.gho"; }
no_image_file() { ! compgen -G "$(first_image)*" >/dev/null; }

# skinned_box_closed FACE WHAT SECONDS PHOTO: WHAT ends in the skinned box within SECONDS; it is
# photographed as PHOTO and closed with its "确定". False when no box came or it did not close.
skinned_box_closed() {
  local box
  box=$(wine_find_window '告警 :' "$3")
  check "$1: $2 shows the skinned box" test -n "$box"
  [ -n "$box" ] || return 1
  wine_photograph_screen "$4"
  local geometry
  geometry=($(wine_window_geometry "$box"))
  wine_click "$box" $((geometry[2] / 2)) "$skinned_box_ok_button_y"
  road_step "$1: 确定 closes the box" wine_window_gone '告警 :' 10
}

face_download_start_fails() {
  local hosts=() busy
  start_program download_start_fails "$LANSHI_BUILD_DEMO" || return
  drive_to_served_list "download start" || { end_program; return; }
  mapfile -t hosts < <(engine_hosts)
  check "download start: the engine's host runs after the network check" test "${#hosts[@]}" -gt 0
  # Ended from outside, as a security tool would end it.
  [ "${#hosts[@]}" -gt 0 ] && kill -KILL "${hosts[@]}"
  check "download start: the engine's host is gone" road_wait_for 10 no_engine_host
  click "${first_row_button[@]}"
  skinned_box_closed "download start" "the failed start" 30 download_start_failed_box || { end_program; return; }
  check "download start: no image file is made" no_image_file
  click "${reinstall_nav_button[@]}"
  busy=$(wine_find_window 信息： 10)
  check "download start: the download is off: the branch button answers" test -z "$busy"
  [ -n "$busy" ] && xdotool key --window "$busy" Return 2>/dev/null
  end_program
}

no_countdown() { ! wine_find_window 系统即将重新启动 3 >/dev/null; }
no_close_question() { ! wine_find_window 提示 5 >/dev/null; }

# part_size: the size of the first image's partial file.
part_size() { stat -c %s "$(first_image).part" 2>/dev/null || echo 0; }
downloading() { [ "$(part_size)" -gt 0 ]; }

# The five editor calls up to the failing "/bootsequence", then the deletion of the entry.
expected_calls_after_failure() {
  road_editor_expected_calls | head -n 5
  printf ' /delete %s\n' "$ROAD_EDITOR_ID"
}

face_editor_fails() {
  local countdown message
  start_program editor_fails "$LANSHI_BUILD_DEMO" || return
  road_editor_fail /bootsequence
  put_kept_image
  open_countdown_for_kept_image "editor fails" || { end_program; return; }
  wine_click "$countdown" "${ROAD_INSTALL_NOW_BUTTON[@]}"
  message=$(wine_find_window 信息： 60)
  check "editor fails: the failed command ends in a message" test -n "$message"
  [ -n "$message" ] || { end_program; return; }
  wine_photograph_screen editor_command_failed_message
  xdotool key --window "$message" Return 2>/dev/null
  check "editor fails: no restart is asked for: no close question" no_close_question
  check "editor fails: the program runs on" runs_on 3
  expected_calls_after_failure >"$work/expected_bcdedit_calls.txt"
  check "editor fails: the editor ran up to the failure, then deleted the entry" \
    cmp -s "$work/expected_bcdedit_calls.txt" "$c_drive/windows/system32/bcdedit_calls.txt"
  end_program
}

# part_over BYTES: the first image's partial file holds more than that.
part_over() { [ "$(part_size)" -gt "$1" ]; }

face_download_dies() {
  local countdown
  start_program download_dies "$LANSHI_BUILD_DEMO" || return
  drive_to_served_list "download dies" || { end_program; return; }
  click "${first_row_button[@]}"
  check "download dies: the download runs" road_wait_for 60 part_over $((1 << 20))
  road_site_stop
  skinned_box_closed "download dies" "the dead download" 180 download_died_box || { end_program; return; }
  check "download dies: the image is not complete" test ! -e "$(first_image)"
  check "download dies: what was fetched is kept" part_over $((1 << 20))
  check "download dies: the site serves again" road_site_serve "$LANSHI_WINE_WORK/site"
  click "${first_row_button[@]}"
  countdown=$(wine_find_window 系统即将重新启动 120)
  check "download dies: 安装此系统 again completes the image and opens the countdown" test -n "$countdown"
  check "download dies: the image is the site's" cmp -s "$ROAD_IMAGE" "$(first_image)"
  check "download dies: the retry fetched only the rest" grep -q '" 206 ' "$LANSHI_WINE_WORK/site/nginx/access.log"
  [ -n "$countdown" ] && wine_click "$countdown" "${cancel_countdown_button[@]}"
  end_program
}

face_close_during_download() {
  local question size
  start_program close_during_download "$LANSHI_BUILD_DEMO" || return
  c_before=$(c_drive_state)
  drive_to_served_list "close during download" || { end_program; return; }
  click "${first_row_button[@]}"
  check "close during download: the download runs" road_wait_for 60 downloading
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool key --window "$window" alt+F4 2>/dev/null
  question=$(wine_find_window 提示 10)
  check "close during download: Alt+F4 asks the close question" test -n "$question"
  [ -n "$question" ] || { end_program; return; }
  wine_photograph_screen close_question_during_download
  xdotool key --window "$question" Return 2>/dev/null
  check "close during download: no countdown window opens" no_countdown
  if road_program_ends 30; then
    check "close during download: OK ends the program with exit code 0 (got $ROAD_PROGRAM_CODE)" \
      test "$ROAD_PROGRAM_CODE" -eq 0
  else
    check "close during download: OK ends the program" false
  fi
  size=$(part_size)
  sleep 2
  check "close during download: the download stops" test "$(part_size)" = "$size"
  check "close during download: the image is never completed" test ! -e "$(first_image)"
  check "close during download: C:\\ and the program's folder keep what they held" test "$(c_drive_state)" = "$c_before"
  check "close during download: no deploy file is written" no_deploy_file
  check "close during download: the boot editor is never called" no_editor_call
  end_program
}

face_offline_first_run
face_engine_file_missing
face_no_boot_files
face_editor_fails
road_site_start "$LANSHI_WINE_WORK/site" || { failed=$((failed + 1)); finish; }
face_download_start_fails
face_download_dies
face_close_during_download
finish
