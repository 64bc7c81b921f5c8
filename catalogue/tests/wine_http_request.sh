#!/usr/bin/env bash
# The HTTP request routine over Wine's WinINet against a loopback server of ours that records
# each raw request: the default headers in their order, the Referer, the Cookie line, the
# received cookies, no redirect when forbidden, the time-out text from a stalled server, and
# nothing from an answer cut short of its length or one that never ends.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/wine.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_WINE_WORK:?}"

work=$LANSHI_WINE_WORK
probe=$LANSHI_BUILD/catalogue/tests/http_request_probe.exe
record=$work/requests.log
server_pid=""
finish() {
  wine_teardown
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  check_summary wine_http_request
  exit
}

: >"$record"
python3 "$here/recording_http_server.py" "$work/port" "$record" &
server_pid=$!
for _ in $(seq 1 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")
site=http://127.0.0.1:$port

wine_setup_prefix "$work" || { failed=1; finish; }
c=$(wine_c)
mkdir -p "$c/out"

# request ARGS...: runs the probe with the output folder C:\out; the last recorded request is
# then in last.txt.
request() {
  rm -f "$c/out"/*
  : >"$record"
  wine_run_timeout 120 "$probe" "$1" 'C:\out' "${@:2}" >/dev/null 2>&1
  tr -d '\r' <"$record" | sed '/^=====$/,$d' >"$work/last.txt"
}
has_line() { grep -qxF "$1" "$work/last.txt"; }
line_number() { grep -nxF "$1" "$work/last.txt" | head -n 1 | cut -d: -f1; }

request "$site/catalogue"
check "the body comes back whole" cmp -s "$c/out/body.bin" <(printf '[list]\r\nlist=a\r\n')
check "GET of the object path" has_line "GET /catalogue HTTP/1.1"
check "the default agent" grep -q '^User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1;' "$work/last.txt"
accept=$(line_number "Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*")
referer=$(line_number "Referer: $site/catalogue")
language=$(line_number "Accept-Language: zh-cn")
check "Accept, Referer and Accept-Language in this order" test -n "$accept" -a -n "$referer" -a -n "$language" \
  -a "${accept:-0}" -lt "${referer:-0}" -a "${referer:-0}" -lt "${language:-0}"
check "the received cookies" test "$(cat "$c/out/cookies.txt")" = "a=1;b=2;"
check "the raw response headers" grep -q '^HTTP/1.1 200 OK' "$c/out/headers.txt"

request "$site/catalogue" --cookies 'sid=42' --headers 'RefererNo\n'
check "the Cookie line is sent" has_line "Cookie: sid=42"
check "RefererNo sends no Referer" bash -c "! grep -qi '^Referer' '$work/last.txt'"

request "$site/redirect" --no-redirect
check "no redirect when forbidden: the 302 answer" grep -q '^HTTP/1.1 302' "$c/out/headers.txt"
check "only one request was made" test "$(grep -c '^GET ' "$record")" -eq 1

request "$site/redirect"
check "a redirect is followed when allowed" cmp -s "$c/out/body.bin" <(printf '[list]\r\nlist=a\r\n')

request "$site/stall" --timeout 3
check "a stalled server gives the time-out text" test "$(wc -c <"$c/out/body.bin")" -eq 94
check "the stalled request reached the server" has_line "GET /stall HTTP/1.1"

request "$site/cut"
check "an answer cut short of its length gives nothing" test "$(wc -c <"$c/out/body.bin")" -eq 0
check "its headers still come back" grep -q '^Content-Length: 10000' "$c/out/headers.txt"

rm -f "$record.sent"
request "$site/endless"
check "an answer past the cap gives nothing" test "$(wc -c <"$c/out/body.bin")" -eq 0
for _ in $(seq 1 50); do [ -s "$record.sent" ] && break; sleep 0.1; done
# The program stops reading at 16 MiB and closes the connection; the socket buffers hold a few
# MiB more.
check "reading stops soon after the cap" test "$(cat "$record.sent" 2>/dev/null || echo 999999999)" -lt $((64 << 20))

finish
