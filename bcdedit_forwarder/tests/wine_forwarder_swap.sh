#!/usr/bin/env bash
# The deploy holds the bcdedit.exe it wrote beside the program until its last editor command has
# ended: the system's editor (a recording stand-in in the 64-bit System32) tries at each of the six
# commands, as another program of the user could, to move the forwarder aside and put another
# program in its place. Every try is refused, the six commands reach the editor, and afterwards
# the forwarder is the one the program carries and may be deleted again.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/wine.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_WINE_WORK:?}"

finish() {
  [ -n "${host:-}" ] && kill "$host" 2>/dev/null
  wine_teardown
  check_summary wine_forwarder_swap
  exit
}

wine_setup_prefix "$LANSHI_WINE_WORK" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
c_drive=$(wine_c)
system32=$c_drive/windows/system32
program_dir=$c_drive/users/Public/Downloads/lanshi
mkdir -p "$program_dir" "$LANSHI_WINE_WORK/drive_d/dmrv"
cp "$LANSHI_BUILD/deploy/tests/deploy_window_host.exe" "$program_dir/"
cp "$LANSHI_BUILD_WIN64/bcdedit_forwarder/bcdedit_recorder.exe" "$system32/bcdedit.exe"
cp "$LANSHI_BUILD/bcdedit_forwarder/bcdedit_recorder.exe" "$c_drive/windows/syswow64/bcdedit.exe"
touch "$system32/bcdedit_swap.txt"

(cd "$program_dir" && exec "$WINE_BIN" deploy_window_host.exe SystemBackupWindow) >/dev/null 2>&1 &
host=$!
window=$(wine_find_window 系统备份 30)
check "the system backup window opens" test -n "$window"
[ -n "$window" ] || finish
sleep 1
wine_click "$window" 104 128  # 按钮1 "确定"
# The window stays open after a deploy until the session ends: the restart request ends it.
if wine_process_ends "$host" 60; then host=""; fi
check "the restart request ends the session" test -z "$host"

check "every try to swap the forwarder was refused" \
  test "$(cat "$system32/bcdedit_swaps.txt" 2>/dev/null)" = "$(printf 'refused\n%.0s' 1 2 3 4 5 6)"
check "the six commands reached the editor" test "$(wc -l <"$system32/bcdedit_calls.txt" 2>/dev/null)" = 6
check "the forwarder is still the one the program carries" \
  cmp -s "$LANSHI_BUILD/bcdedit_forwarder/bcdedit.exe" "$program_dir/bcdedit.exe"
check "nothing was moved aside" test ! -e "$program_dir/bcdedit.old"
check "the forwarder is released after the last command" rm "$program_dir/bcdedit.exe"
finish
