#!/usr/bin/env bash
# Runs the platform layer's checks against the real Windows functions under Wine: once as the
# prefix comes (Windows 7, a version with a product name) and once with the prefix set to
# Windows 10 (from 6.2 on, no product name). A local web server answers the WinINet checks, and
# E: is a drive of 1 MB for the checks of free space.
set -uo pipefail
source "$(dirname "$0")/../../../../scripts/lib/wine.sh"

check="$LANSHI_BUILD/common/platform/win32/lanshi_platform_checks.exe"
if [ ! -f "$check" ]; then
  echo "wine_platform: $check is missing"
  echo "wine_platform: 0 passed, 1 failed"
  exit 1
fi

server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  wine_teardown
  wine_release_small_drive "$LANSHI_WINE_WORK" e
}
trap cleanup EXIT

# The web server: GET /hello.txt answers "hello from the server".
start_server() {
  local site="$LANSHI_WINE_WORK/site"
  mkdir -p "$site"
  printf 'hello from the server' >"$site/hello.txt"
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >/dev/null 2>&1 &
  server_pid=$!
  for _ in $(seq 1 50); do
    python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "wine_platform: the web server did not start" >&2
  return 1
}

# Wine sends ICMP echoes through raw sockets, or through ping sockets where the system allows
# them to this group; without either, the echo check is left out.
ping_host=
can_ping() {
  local range low high
  [ "$(id -u)" -eq 0 ] && return 0
  range=$(cat /proc/sys/net/ipv4/ping_group_range 2>/dev/null) || return 1
  read -r low high <<<"$range"
  [ "$(id -g)" -ge "$low" ] && [ "$(id -g)" -le "$high" ]
}
can_ping && ping_host=127.0.0.1

# run_checks KEY NAME: runs the checks in a fresh work folder on C: and adds up their counts;
# their output is kept in the work folder as KEY.out.
run_checks() {
  local out="$LANSHI_WINE_WORK/$1.out" drive_c
  drive_c=$(wine_c)
  rm -rf "$drive_c/lanshi-checks" "$drive_c/lanshi-work"
  mkdir -p "$drive_c/lanshi-checks" "$drive_c/lanshi-work"
  cp "$check" "$drive_c/lanshi-checks/"
  echo "== $2"
  wine_run_timeout 300 'C:\lanshi-checks\lanshi_platform_checks.exe' 'C:\lanshi-work' "$port" $ping_host 2>&1 |
    tr -d '\r' | tee "$out"
  count_program_summary "$out" "${PIPESTATUS[0]}"
}

wine_setup_prefix "$LANSHI_WINE_WORK" || exit 1
# E: is a drive of 1 MB for the checks of free space.
wine_small_drive "$LANSHI_WINE_WORK" e 1024 || exit 1
export LANSHI_SMALL_DRIVE=E
start_server || exit 1
run_checks windows7 "Windows 7 (the prefix as it comes)"
wine_run_timeout 60 reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
run_checks windows10 "Windows 10"

check_summary wine_platform
