#!/usr/bin/env bash
# Libraries planted where the elevated program and the engine would once have taken them from,
# under Wine with native libraries preferred to Wine's own (as Windows would take a planted one):
#  1. A library of ours, under each name the program imports or loads that is not a known system
#     library, beside the program in a download folder; under winhttp.dll and the engine's other
#     imports in C:\8888 and C:\8888\download, made beforehand. The program starts, shows
#     MainWindow, writes the engine files and ends with exit code 0; the engine's host downloads
#     a file through the front library. No planted library is ever loaded.
#  2. C:\8888 made beforehand as a folder whose rules cannot be set (immutable on the host): the
#     program writes no engine file, and no planted library is loaded. (This Wine shows no link
#     as a junction, so a C:\8888 that leads elsewhere is left to the tests on the simulated PC.)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/wine.sh"
source "$here/../../download_engine/tests/loopback_nginx.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_WINE_WORK:?}"

work=$LANSHI_WINE_WORK
finish() {
  wine_teardown
  nginx_stop
  [ -n "${frozen:-}" ] && chattr -i "$frozen" 2>/dev/null
  check_summary wine_planted_libraries
  exit
}

planted=$LANSHI_BUILD/engine_binding/planted_library.dll
# What the program imports that is not a known system library, and what those import in turn.
# Not version.dll: Wine's own user32.dll imports it, and takes it from beside the program before
# any code of the program runs (Windows' user32.dll imports no such library).
beside_program=(comctl32.dll comdlg32.dll iphlpapi.dll msimg32.dll wininet.dll mpr.dll dnsapi.dll winspool.drv)
# What the engine proper imports (winhttp.dll) and what that imports in turn. Not what Wine's own
# winhttp.dll delay-loads (crypt32.dll, secur32.dll): this Wine resolves its libraries' delay
# loads along the process's first search path, ignoring the one the host has set.
beside_engine=(winhttp.dll jsproxy.dll version.dll)
names=$(printf '%s\n' "${beside_program[@]}" "${beside_engine[@]}" | sed 's/\.dll$//' | sort -u | paste -sd,)
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$names=n,b"

wine_setup_prefix "$work" || { failed=1; finish; }
wine_ensure_display || { failed=1; finish; }
c=$(wine_c)
program_dir=$c/users/Public/Downloads/lanshi
mkdir -p "$program_dir" "$c/8888/download"
cp "$LANSHI_BUILD/app/LanshiReinstall.exe" "$program_dir/"
for name in "${beside_program[@]}"; do cp "$planted" "$program_dir/$name"; done
for name in "${beside_engine[@]}"; do cp "$planted" "$c/8888/$name"; cp "$planted" "$c/8888/download/$name"; done

# run_program: starts the program from D:\, waits for MainWindow and for the engine files (or
# a few seconds when they are not to come), closes it and checks its exit code.
run_program() {
  local program window question
  (cd "$work/drive_d" && exec "$WINE_BIN" "$program_dir/LanshiReinstall.exe") &
  program=$!
  window=$(wine_find_window 澜石一键重装系统 60)
  check "$1: MainWindow appears" test -n "$window"
  for _ in $(seq 1 25); do wine_engine_files_written && break; sleep 0.2; done
  if [ -n "$window" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" alt+F4
    question=$(wine_find_window 提示 10)
    [ -n "$question" ] && xdotool key --window "$question" Return
  fi
  wine_check_ends_with_zero "$1: the program" "$program"
}

no_marker() { [ -z "$(ls -A "$c/planted" 2>/dev/null)" ] || { ls "$c/planted"; return 1; }; }

run_program "planted libraries"
check "planted libraries: the twelve engine files are written" wine_engine_files_written
check "planted libraries: no library planted beside the program was loaded" no_marker

# The engine through its front library, as the program drives it.
mkdir -p "$work/www" "$work/nginx" "$c/dl"
head -c $((4 << 20)) /dev/urandom >"$work/www/image.gho"
chmod -R a+rX "$work/www"
nginx_start "$work/nginx" "$work/www" || { failed=1; finish; }
driver=$LANSHI_BUILD/download_engine/tests/engine_wine_driver.exe
wine_run_timeout 300 "$driver" 'C:\8888\xldl.dll' download "http://127.0.0.1:$NGINX_PORT/image.gho" 'C:\dl' image.gho \
  >"$work/driver.log" 2>>"$work/driver.err"
check "planted libraries: the engine downloads through its host" cmp -s "$c/dl/image.gho" "$work/www/image.gho"
check "planted libraries: no library planted beside the engine was loaded" no_marker
"$WINESERVER_BIN" -k  # the host

no_engine_file() { [ ! -e "$c/8888/xldl.dll" ] && [ ! -e "$c/8888/download/xldl.dll" ]; }

rm -rf "$c/8888" "$c/planted"
mkdir -p "$c/8888"
frozen=$c/8888
chattr +i "$frozen"
run_program "C:\\8888 rules unsettable"
chattr -i "$frozen"
frozen=""
check "C:\\8888 rules unsettable: no engine file is written" no_engine_file
check "C:\\8888 rules unsettable: no library planted anywhere was loaded" no_marker
check "nothing written outside the prefix and the mapped folders" wine_wrote_nothing_outside
finish
