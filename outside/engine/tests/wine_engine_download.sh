#!/usr/bin/env bash
# The engine's front library and host process under Wine, driven as the program drives them,
# against a loopback nginx serving a generated image:
#  1. XL_Init starts the host; a task made from a task parameter record downloads the image to
#     completion (status 4), the file appearing under its name only at the end, equal to the
#     source; unknown handles are refused; XL_UnInit leaves the host running.
#  2. The host is ended by name in the middle of a download; XL_Init starts it again and a task
#     with resume finishes the same file, fetching no more than a few MiB twice.
#  3. A task made by XL_CreateTaskByURL; XL_StopTask stops it and keeps its partial file, then
#     XL_ForceStopTask, XL_DelTempFile, XL_UnInit, and the host is ended by name.
#  4. A library planted as download\download_engine.dll: XL_Init refuses to start the host, and
#     nothing ever loads the planted library.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/lib/wine.sh"
source "$here/loopback_nginx.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_WINE_WORK:?}"

image_mib=256
finish() {
  wine_teardown
  nginx_stop
  check_summary wine_engine_download
  exit
}

work=$LANSHI_WINE_WORK
engine_dir=$LANSHI_BUILD/outside/engine/windows
driver=$LANSHI_BUILD/outside/engine/tests/engine_wine_driver.exe
mkdir -p "$work/www" "$work/nginx"
head -c $((image_mib << 20)) /dev/urandom >"$work/www/image.gho"
chmod -R a+rX "$work/www"
source_sha=$(sha256sum <"$work/www/image.gho" | cut -d' ' -f1)
nginx_start "$work/nginx" "$work/www" || { failed=1; finish; }
url=http://127.0.0.1:$NGINX_PORT

wine_setup_prefix "$work" || { failed=1; finish; }
c=$(wine_c)
mkdir -p "$c/8888/download" "$c/dl"
cp "$engine_dir/xldl.dll" "$c/8888/"
cp "$engine_dir"/{MiniThunderPlatform.exe,atl71.dll,dl_peer_id.dll,download_engine.dll,minizip.dll} "$c/8888/download/"
cp "$engine_dir"/{msvcp71.dll,msvcr71.dll,XLBugHandler.dll,XLBugReport.exe} "$c/8888/download/"

# drive COMMAND ARGS...: runs the driver on the engine in C:\8888 and passes on its exit code.
# Its output goes through a file: the host it starts keeps the output it inherits open.
drive() {
  wine_run_timeout 600 "$driver" 'C:\8888\xldl.dll' "$@" >"$work/driver.log" 2>/dev/null
  local code=$?
  tr -d '\r' <"$work/driver.log"
  return "$code"
}
sha_of() { sha256sum <"$1" | cut -d' ' -f1; }
# Body bytes nginx sent for requests logged after line $1 of its access log.
bytes_sent_since() { tail -n +"$(($1 + 1))" "$work/nginx/access.log" | awk '{ sum += $3 } END { print sum + 0 }'; }

drive download "$url/image.gho" 'C:\dl' image.gho
check "a whole download through xldl.dll and the host" test $? -eq 0
check "the downloaded file equals the source" test "$(sha_of "$c/dl/image.gho")" = "$source_sha"
check "no partial file or sidecar stays" test ! -e "$c/dl/image.gho.part" -a ! -e "$c/dl/image.gho.part.meta"

log_lines=$(wc -l <"$work/nginx/access.log")
drive interrupt "$url/slow/image.gho" 'C:\dl' resumed.gho $((image_mib << 19))
check "a download resumed after the host was ended" test $? -eq 0
check "the resumed file equals the source" test "$(sha_of "$c/dl/resumed.gho")" = "$source_sha"
sent=$(bytes_sent_since "$log_lines")
echo "bytes sent for the interrupted download: $sent (image $((image_mib << 20)))"
check "at most 8 MiB were fetched twice" test "$sent" -le $(((image_mib + 8) << 20))
check "the resumed request asked for a range" grep -q 'bytes=[1-9]' <(tail -n +"$((log_lines + 1))" "$work/nginx/access.log")

drive stop "$url/slow/image.gho" 'C:\dl' stopped.gho
check "a task by address, stop, forced stop, temporary-file deletion and ending the host by name" test $? -eq 0
check "no file under the stopped task's name" test ! -e "$c/dl/stopped.gho"

cp "$LANSHI_BUILD_WIN64/outside/engine/tests/planted_module.dll" "$c/8888/download/download_engine.dll"
drive download "$url/image.gho" 'C:\dl' planted.gho
check "a planted download_engine.dll keeps the engine from starting" test $? -ne 0
check "the planted download_engine.dll was never loaded" test ! -e "$c/planted-module-loaded"
check "nothing was downloaded with the planted library in place" test ! -e "$c/dl/planted.gho"

finish
