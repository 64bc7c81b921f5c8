#!/usr/bin/env bash
# A data backup that meets a full disk, over the real Win32 run time and platform in Wine: D:
# is a drive of 1 MB holding an earlier backup of five 150 KB documents, and My Documents now
# holds five 300 KB versions of them, which cannot fit. The backup refuses My Documents before
# its first byte, still copies the Desktop's small note, and its end message says how many files
# were copied and how many were not; the earlier backup is left byte for byte, and no temporary
# file is left behind.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/wine.sh"
: "${LANSHI_BUILD_WIN64:?}" "${LANSHI_WINE_WORK:?}"

finish() {
  [ -n "${host:-}" ] && kill "$host" 2>/dev/null
  wine_teardown
  wine_release_small_drive "$LANSHI_WINE_WORK" d
  check_summary wine_userdata_full_disk
  exit
}

wine_setup_prefix "$LANSHI_WINE_WORK" || { failed=1; finish; }
check "D: becomes a drive of 1 MB" wine_small_drive "$LANSHI_WINE_WORK" d 1024
[ "$failed" -eq 0 ] || finish
wine_ensure_display || { failed=1; finish; }
c_drive=$(wine_c)
program_dir="$c_drive/Program Files/Lanshi"
profile=$(find "$c_drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
documents="$profile/Documents"
desktop="$profile/Desktop"
tree="$LANSHI_WINE_WORK/drive_d/dmrv/备份资料"
earlier="$LANSHI_WINE_WORK/earlier"
mkdir -p "$program_dir" "$tree/我的文档" "$documents" "$desktop" "$earlier" "$LANSHI_ROOT/build/screenshots"
cp "$LANSHI_BUILD_WIN64/userdata/tests/data_window_host.exe" "$LANSHI_BUILD_WIN64/common/platform/win32/message_box_text.exe" \
  "$program_dir/"

for i in 1 2 3 4 5; do
  head -c $((150 * 1024)) /dev/urandom >"$earlier/f$i.doc"
  head -c $((300 * 1024)) /dev/urandom >"$documents/f$i.doc"
done
cp "$earlier"/* "$tree/我的文档/"
printf 'note\r\n' >"$desktop/便签.txt"

(cd "$program_dir" && exec "$WINE_BIN" data_window_host.exe DataBackupWindow) >"$LANSHI_WINE_WORK/host.txt" 2>&1 &
host=$!
window=$(wine_find_window 备份资料 30)
check "DataBackupWindow opens" test -n "$window"
[ -n "$window" ] || finish
# 选择框1 to 选择框3, 40 pixels apart, then 按钮1.
for box in 0 1 2; do wine_click "$window" 80 $((114 + box * 40)); done
wine_click "$window" 156 286
message=$(wine_find_window "信息：" 30)
check "the backup shows its end message" test -n "$message"
[ -n "$message" ] || finish
told=$(cd "$program_dir" && "$WINE_BIN" message_box_text.exe "信息：" 10 2>/dev/null | tr -d '\r')
echo "$told"
wine_photograph "$message" data_backup_full_disk_message
check "the message says the backup is not complete" grep -q "资料备份未全部完成" <<<"$told"
check "the message counts one file copied and five not" grep -q "已复制 1 个文件，5 个未能复制" <<<"$told"
check "the message gives the lack of room as the cause" grep -q "目标磁盘空间不足：5 个" <<<"$told"
check "the message names a document not copied" grep -q 'f1.doc' <<<"$told"
xdotool key --window "$message" Return
check "the window closes after the message" wine_process_ends "$host" 15
wait "$host" 2>/dev/null
host=""

for i in 1 2 3 4 5; do
  check "the earlier backup of f$i.doc is untouched" cmp -s "$earlier/f$i.doc" "$tree/我的文档/f$i.doc"
done
check "the Desktop's note was copied" cmp -s "$desktop/便签.txt" "$tree/系统桌面/便签.txt"
check "no temporary file is left in the tree" test -z "$(find "$tree" -name '~lanshi-copy*')"
finish
