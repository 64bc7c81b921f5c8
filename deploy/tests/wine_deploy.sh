#!/usr/bin/env bash
# The deploy's three windows over the real Win32 run time and platform in Wine, opened by the
# test host (deploy_window_host.exe, which carries the fixture boot files) as the program opens
# them. The countdown is cancelled and writes nothing; the restore window shows that there is no
# backup; a restore from a path with a blank is refused with a message and leaves C:\ as it
# was; a backup whose last editor call and delete fail says that the armed entry stays and asks
# for no restart; the backup window deploys: the boot files and the exact ghostwj.bat appear at C:\,
# bcdedit.exe is written beside the program and runs the system's editor (a recording stand-in
# in the 64-bit System32; a decoy in SysWOW64 must never run) six times, and the restart request
# ends the session. Each window is photographed.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/wine.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_WINE_WORK:?}"
fixtures="$LANSHI_ROOT/deploy/tests/fixtures"

finish() {
  [ -n "${host:-}" ] && kill "$host" 2>/dev/null
  wine_teardown
  check_summary wine_deploy
  exit
}

wine_setup_prefix "$LANSHI_WINE_WORK" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
c_drive=$(wine_c)
program_dir="$c_drive/Program Files/Lanshi"
record="$c_drive/windows/system32/bcdedit_calls.txt"
mkdir -p "$program_dir" "$LANSHI_WINE_WORK/drive_d/dmrv" "$LANSHI_ROOT/build/screenshots"
cp "$LANSHI_BUILD/deploy/tests/deploy_window_host.exe" "$program_dir/"
cp "$LANSHI_BUILD_WIN64/bcdedit_forwarder/bcdedit_recorder.exe" "$c_drive/windows/system32/bcdedit.exe"
cp "$LANSHI_BUILD/bcdedit_forwarder/bcdedit_recorder.exe" "$c_drive/windows/syswow64/bcdedit.exe"

# open_window WINDOW TITLE [DATA_FOLDER]: starts the host on the window and waits for it; sets
# $host and $window.
open_window() {
  (cd "$program_dir" && WINEDEBUG=$WINE_DEBUG_PROCESSES exec "$WINE_BIN" deploy_window_host.exe "$1" ${3:+"$3"}) \
    >>"$LANSHI_WINE_WORK/window_hosts.log" 2>&1 &
  host=$!
  window=$(wine_find_window "$2" 30)
  check "$1 opens" test -n "$window"
}

# answer_message WHAT PICTURE: checks that an "信息：" box comes within 60 s, photographs it as
# PICTURE and answers it.
answer_message() {
  local box
  box=$(wine_find_window 信息： 60)
  check "$1" test -n "$box"
  [ -n "$box" ] || return 0
  wine_photograph "$box" "$2"
  xdotool key --window "$box" Return
}

# c_drive_state: every file at the root of C:\ and beside the program, with its checksum.
c_drive_state() {
  find "$c_drive" "$program_dir" -maxdepth 1 -type f -print0 | sort -z | xargs -0 md5sum
}

# photograph NAME: the window as build/screenshots/NAME.png.
photograph() { wine_photograph "$window" "$1"; }

# click X Y: a left click at a point of the window's client area (the layout's coordinates).
click() { wine_click "$window" "$1" "$2"; }

# host_ends SECONDS: true when the host has ended within that time.
host_ends() {
  wine_process_ends "$host" "$1" || return 1
  wait "$host" 2>/dev/null
  host=""
}

# host_runs_on SECONDS: true when the host is still running after that time.
host_runs_on() { ! wine_process_ends "$host" "$1"; }

open_window RestartCountdownWindow 系统即将重新启动
[ -n "$window" ] || finish
sleep 2.5
photograph restart_countdown_window
click 236 96  # 按钮2 "取消"
check "取消 closes the countdown" host_ends 10
check "the cancelled countdown wrote nothing" test ! -e "$c_drive/ghostwj.bat" -a ! -e "$program_dir/bcdedit.exe"

open_window SystemRestoreWindow 还原系统
[ -n "$window" ] || finish
sleep 1
photograph system_restore_window
kill "$host" 2>/dev/null
host_ends 10

# The backup image in a data folder whose name holds a blank: the window proposes it, and the
# restore is refused before anything is written.
mkdir -p "$LANSHI_WINE_WORK/drive_d/my images"
printf 'image' >"$LANSHI_WINE_WORK/drive_d/my images/8888.gho"
c_before=$(c_drive_state)
open_window SystemRestoreWindow 还原系统 'D:\my images'
[ -n "$window" ] || finish
sleep 1
click 173 129  # 按钮2 "立即还原"
answer_message "the restore from a path with a blank is refused with a message" restore_refused_message
check "the refused restore left C:\\ and the program's folder unchanged" test "$(c_drive_state)" = "$c_before"
check "the refused restore wrote no ghostwj.bat" test ! -e "$c_drive/ghostwj.bat"
check "the refused restore asked for no restart" host_runs_on 3
kill "$host" 2>/dev/null
host_ends 10

id='{ffffffff-8d96-11de-8e71-ffffffffffff}'
six_calls=" /create  $id /d \"澜石一键重装系统\" /application BOOTSECTOR
 /set $id device partition=C:
 /set  $id  path  \\grldr.mbr
 /displayorder $id /addlast
 /bootsequence $id
 /timeout 5"

# The last editor call fails after the entry was armed, and so does the delete that would take it
# out: the user is told that the backup still runs at the next start, and no restart is asked for.
printf '1 /timeout\n1 /delete\n' >"$c_drive/windows/system32/bcdedit_fails.txt"
open_window SystemBackupWindow 系统备份
[ -n "$window" ] || finish
sleep 1
click 104 128  # 按钮1 "确定"
answer_message "an armed entry that cannot be deleted is told in a message" entry_left_armed_message
check "the failed deploy asked for no restart" host_runs_on 3
check "the editor ran the six commands and the delete" \
  test "$(cat "$record" 2>/dev/null)" = "$six_calls"$'\n'" /delete $id"
kill "$host" 2>/dev/null
host_ends 10
rm -f "$c_drive/windows/system32/bcdedit_fails.txt" "$record"

open_window SystemBackupWindow 系统备份
[ -n "$window" ] || finish
sleep 1
photograph system_backup_window
click 104 128  # 按钮1 "确定"
# The window stays open after a deploy until the session ends: the restart request ends it.
# Each of the six editor calls starts two Wine processes, which a loaded machine starts slowly.
ended=false
host_ends 180 && ended=true
check "the restart request ends the session" $ended
if ! $ended; then
  wine_show_why_no_restart wine_deploy_no_restart "$record" "$LANSHI_WINE_WORK/window_hosts.log"
fi

for name in grldr grldr.mbr rdos.ima; do
  check "C:\\$name is the carried file" cmp -s "$fixtures/$name" "$c_drive/$name"
done
check "C:\\menu.lst is the loader menu" cmp -s "$LANSHI_ROOT/resources/menu.lst" "$c_drive/menu.lst"
# Wine reports C: as disk 0 partition 1 and D: as disk 0 partition 2.
printf '%s' 'ghost.exe -nousb -clone,mode=pdump,src=1:1,dst=1:2\dmrv\8888.gho -sure -fro -rb -z' >"$LANSHI_WINE_WORK/expected_ghostwj.bat"
check "C:\\ghostwj.bat is the backup command" cmp -s "$LANSHI_WINE_WORK/expected_ghostwj.bat" "$c_drive/ghostwj.bat"
check "bcdedit.exe is written beside the program" \
  cmp -s "$LANSHI_BUILD/bcdedit_forwarder/bcdedit.exe" "$program_dir/bcdedit.exe"
check "no bcdedit.exe at C:\\" test ! -e "$c_drive/bcdedit.exe"
check "the system's editor ran the six commands" test "$(cat "$record" 2>/dev/null)" = "$six_calls"
check "the 32-bit system folder's editor never ran" test ! -e "$c_drive/windows/syswow64/bcdedit_calls.txt"
finish
