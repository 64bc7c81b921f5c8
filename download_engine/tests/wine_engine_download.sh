#!/usr/bin/env bash
# The engine's front library and host process under Wine, driven as the program drives them,
# against a loopback nginx serving a generated image:
#  1. XL_Init starts the host; a task made from a task parameter record downloads the image to
#     completion (status 4), the file appearing under its name only at the end, equal to the
#     source; unknown handles are refused; XL_UnInit leaves the host running.
#  2. The host is ended by name in the middle of a download, 20 MiB after a flush; XL_Init starts
#     it again and a task with resume finishes the same file, keeping the bytes written after the
#     flush too (the same start of the system) and fetching no more than a few MiB twice.
#  3. Cases that depend on the HTTP stack, from a server of ours that misbehaves on purpose
#     (hostile_http_server.py): a chunked body cut without its last chunk, and a body without a
#     length followed by a short 206 whose Content-Range states the total, each done with the
#     source's bytes; then the same with the server going down after the short 206: the task
#     fails naming no file, and a later run asks for the rest and completes it.
#  4. A task made by XL_CreateTaskByURL; XL_StopTask stops it and keeps its partial file, then
#     XL_ForceStopTask, XL_DelTempFile, XL_UnInit, and the host is ended by name.
#  5. A library planted as download\download_engine.dll: XL_Init refuses to start the host, and
#     nothing ever loads the planted library.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/wine.sh"
source "$here/loopback_nginx.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_WINE_WORK:?}"

image_mib=256
hostile_pid=""
finish() {
  wine_teardown
  nginx_stop
  [ -n "$hostile_pid" ] && kill "$hostile_pid" 2>/dev/null
  check_summary wine_engine_download
  exit
}

work=$LANSHI_WINE_WORK
engine_dir=$LANSHI_BUILD/download_engine/windows
driver=$LANSHI_BUILD/download_engine/tests/engine_wine_driver.exe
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
# Its output goes through a file: the host it starts keeps the output it inherits open. What Wine
# says on the side (a crash, say) is kept in driver.err.
drive() {
  wine_run_timeout 600 "$driver" 'C:\8888\xldl.dll' "$@" >"$work/driver.log" 2>>"$work/driver.err"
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
# half-way is a multiple of the 32 MiB between flushes: 20 MiB more are written after the flush
drive interrupt "$url/slow/image.gho" 'C:\dl' resumed.gho $(((image_mib << 19) + (20 << 20)))
check "a download resumed after the host was ended" test $? -eq 0
check "the resumed file equals the source" test "$(sha_of "$c/dl/resumed.gho")" = "$source_sha"
sent=$(bytes_sent_since "$log_lines")
echo "bytes sent for the interrupted download: $sent (image $((image_mib << 20)))"
check "at most 8 MiB were fetched twice" test "$sent" -le $(((image_mib + 8) << 20))
check "the resumed request asked for a range" grep -q 'bytes=[1-9]' <(tail -n +"$((log_lines + 1))" "$work/nginx/access.log")

head -c $((3 << 20)) /dev/urandom >"$work/hostile.bin"
hostile_sha=$(sha_of "$work/hostile.bin")
python3 "$here/hostile_http_server.py" "$work/hostile.port" "$work/hostile.bin" "$work/hostile.log" &
hostile_pid=$!
for _ in $(seq 1 100); do [ -s "$work/hostile.port" ] && break; sleep 0.1; done
hostile=http://127.0.0.1:$(cat "$work/hostile.port")
# fetch CASE: one task of the driver's fetch command on the hostile server's CASE, saved as
# CASE.gho; sets fetched to the driver's exit code and ending to the line telling how it ended.
fetch() {
  drive fetch "$hostile/$1/image.gho" 'C:\dl' "$1.gho"
  fetched=$?
  echo "fetch $1: the driver ended with $fetched"
  ending=$(tr -d '\r' <"$work/driver.log" | grep '^status ' | tail -n 1)
}
for scenario in chunked-cut no-length-short-range; do
  fetch "$scenario"
  check "$scenario: the task ends, and no file has the target name before" test "$fetched" -eq 0
  check "$scenario: the task is done" grep -q '^status 4 error 0 total 3145728 ' <<<"$ending"
  check "$scenario: the file holds exactly the source's bytes" test "$(sha_of "$c/dl/$scenario.gho")" = "$hostile_sha"
done
scenario=no-length-short-range-down
fetch "$scenario"
check "$scenario: the task ends, and no file has the target name" test "$fetched" -eq 0 -a ! -e "$c/dl/$scenario.gho"
check "$scenario: the task fails with error 40 once the server is down" grep -q '^status 1 error 40 ' <<<"$ending"
check "$scenario: the partial file keeps the 2 MiB received" test "$(stat -c %s "$c/dl/$scenario.gho.part")" -eq $((2 << 20))
curl -s -o /dev/null "$hostile/control/up"
fetch "$scenario"
check "$scenario: a later run completes" grep -q '^status 4 error 0 total 3145728 ' <<<"$ending"
check "$scenario: the completed file holds exactly the source's bytes" test "$(sha_of "$c/dl/$scenario.gho")" = "$hostile_sha"
check "$scenario: the later run asked for the bytes after the 2 MiB" test "$(tail -n 1 "$work/hostile.log")" = \
  "/$scenario/image.gho 206 bytes=2097152- 1048576"

drive stop "$url/slow/image.gho" 'C:\dl' stopped.gho
check "a task by address, stop, forced stop, temporary-file deletion and ending the host by name" test $? -eq 0
check "no file under the stopped task's name" test ! -e "$c/dl/stopped.gho"

cp "$LANSHI_BUILD_WIN64/download_engine/tests/planted_module.dll" "$c/8888/download/download_engine.dll"
drive download "$url/image.gho" 'C:\dl' planted.gho
check "a planted download_engine.dll keeps the engine from starting" test $? -ne 0
check "the planted download_engine.dll was never loaded" test ! -e "$c/planted-module-loaded"
check "nothing was downloaded with the planted library in place" test ! -e "$c/dl/planted.gho"

finish
