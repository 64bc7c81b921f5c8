#!/usr/bin/env bash
# The image list and the download page under Wine: MainWindow shows the catalogue of D:\dmrv in
# its list (the probe host is out of reach, so the catalogue in use is shown), a click on a
# row's "安装此系统" downloads its image from a loopback nginx through the real engine while the
# download page moves, the image passes its sha256 check and the countdown window opens.
# Screenshots: build/screenshots/image_list_page.png, download_page.png.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/wine.sh"
source "$here/../../download_engine/tests/loopback_nginx.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_WINE_WORK:?}"

work=$LANSHI_WINE_WORK
host=""
finish() {
  [ -n "$host" ] && kill "$host" 2>/dev/null
  wine_teardown
  nginx_stop
  check_summary wine_catalogue_download
  exit
}

mkdir -p "$work/www" "$work/nginx" "$LANSHI_ROOT/build/screenshots"
head -c $((192 << 20)) /dev/urandom >"$work/www/b.gho"
chmod -R a+rX "$work/www"
source_sha=$(sha256sum <"$work/www/b.gho" | cut -d' ' -f1)
nginx_start "$work/nginx" "$work/www" || { failed=1; finish; }

wine_setup_prefix "$work" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
mkdir -p "$work/drive_d/dmrv"
{
  printf '[list]\r\nlist=a|b\r\n'
  printf '[a]\r\nname=Windows 7 x64\r\nReference=Plain install\r\nDate=2026-01-02\r\nVolume=3.9 GB\r\n'
  printf '[b]\r\nname=Windows XP SP3\r\nReference=Classic\r\nDate=2025-12-01\r\nVolume=192 MB\r\n'
  printf 'http=http://127.0.0.1:%s/slow/b.gho\r\nsha256=%s\r\n' "$NGINX_PORT" "$source_sha"
} | iconv -f UTF-8 -t GBK >"$work/drive_d/dmrv/config.ini"

"$WINE_BIN" "$LANSHI_BUILD/catalogue/tests/catalogue_window_host.exe" >/dev/null 2>&1 &
host=$!
window=$(wine_find_window 澜石一键重装系统 60)
check "MainWindow opens" test -n "$window"
[ -n "$window" ] || finish
sleep 6
# The screen, not the window alone: the balloon tip is a window of its own that reaches past the
# main window's edge, and a grab of the main window shows it black.
wine_photograph_screen image_list_page

# Row 2's button: list at 18,291 of the window, rows of 64, the button column from 729 to 849.
wine_click "$window" 808 387
# The engine's host starts first; on a busy machine that takes a while.
for _ in $(seq 1 120); do
  ls "$work/drive_d/dmrv" | grep -q '^b.gho' && break
  sleep 0.5
done
sleep 1
wine_photograph_screen download_page
check "the image is being written" bash -c "ls '$work/drive_d/dmrv' | grep -q '^b.gho'"

countdown=$(wine_find_window 系统即将重新启动 180)
check "the countdown opens after the download" test -n "$countdown"
check "the image equals the source" test "$(sha256sum <"$work/drive_d/dmrv/b.gho" | cut -d' ' -f1)" = "$source_sha"
[ -n "$countdown" ] && wine_click "$countdown" 236 96  # 取消
finish
