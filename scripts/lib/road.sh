# The local set-up on which the real demo program (the demo build: site on http://127.0.0.1:18080/,
# probe host 127.0.0.1, fixture boot files) is driven under Wine, by the road tests and by
# scripts/run. Source it after wine.sh. In order:
#   road_private_network "$0" "$@"   (first line of a test: a loopback network of its own)
#   road_site_start WORK             (catalogue and demo image on 127.0.0.1:18080)
#   road_prefix_setup WORK           (prefix, recording boot editor, real user files)
#   road_program_start [BUILD]       (the program in C:\Program Files\Lanshi; sets ROAD_WINDOW)
#   road_teardown                    (program, Wine, Xvfb, nginx)
# ROAD_IMAGE_MIB and ROAD_IMAGE_RATE, set before sourcing, change the demo image's size and the
# rate at which it is served (a longer download for a road that acts during one).
# Nothing here can write a real boot entry: the only boot editor the prefix has records its
# calls to a file, and every drive the program sees is a folder under WORK.
# shellcheck shell=bash disable=SC2034 # the ROAD_ values are read by the scripts that source this

# The demo build's site and its fixed port.
ROAD_PORT=18080
ROAD_SITE="http://127.0.0.1:$ROAD_PORT"
# The demo image: its size, and the rate at which nginx hands it out (one connection), so that
# the download page shows a few seconds of progress.
ROAD_IMAGE_MIB=${ROAD_IMAGE_MIB:-8}
ROAD_IMAGE_RATE=${ROAD_IMAGE_RATE:-1m}
# The catalogue's image keys, in list order; each row downloads the demo image.
ROAD_IMAGE_KEYS=(win7x64 win10x64 winxpsp3)
ROAD_PROGRAM_TITLE=澜石一键重装系统
ROAD_EDITOR_ID='{ffffffff-8d96-11de-8e71-ffffffffffff}'

# road_private_network SCRIPT ARGS...: runs SCRIPT again with ARGS in a network namespace that
# has only its own loopback, so that the nginx on the demo's fixed port meets no other test's
# and the program reaches no other host. There the probe host answers pings as a host on the
# internet does (road_probe_host_start). A user who may not make a network namespace makes it
# inside a user namespace of its own, where that user counts as root (ROAD_USER_NAMESPACE=1).
# Where neither can be made, it returns and the caller goes on in the shared network
# (road_site_start then waits for the port in turn), where the kernel answers the probe within
# a millisecond and the program may see itself offline.
road_private_network() {
  if [ -n "${ROAD_PRIVATE_NETWORK:-}" ]; then
    road_probe_host_start
    return
  fi
  command -v unshare >/dev/null && command -v ip >/dev/null || return 0
  local how
  for how in -n -rn; do
    unshare "$how" true 2>/dev/null || continue
    [ "$how" = -rn ] && export ROAD_USER_NAMESPACE=1
    ROAD_PRIVATE_NETWORK=1 exec unshare "$how" bash -c 'ip link set lo up && exec bash "$@"' road "$@"
  done
}

# road_probe_host_start: the demo's probe host, 127.0.0.1, answers pings after 2 ms, answered
# by slow_echo.py in place of the network's own kernel. The kernel's reply within a millisecond
# is a reply time of 0 ms, which the program's connectivity probe counts as offline.
road_probe_host_start() {
  local ready status=0
  ready=$(mktemp) || return 1
  python3 "$(dirname "${BASH_SOURCE[0]}")/slow_echo.py" 127.0.0.1 2 >"$ready" 2>&1 &
  ROAD_PROBE_HOST_PID=$!
  if ! road_wait_for 5 grep -q '^ready$' "$ready" || ! echo 1 >/proc/sys/net/ipv4/icmp_echo_ignore_all; then
    echo "road: the probe host could not be set up: $(cat "$ready")" >&2
    status=1
  fi
  rm -f "$ready"
  return $status
}

road_probe_host_stop() { road_background_stop ROAD_PROBE_HOST_PID; }

# road_background_stop NAME: ends the background process whose id the variable NAME holds, if
# any, and unsets NAME.
road_background_stop() {
  [ -n "${!1:-}" ] || return 0
  kill "${!1}" 2>/dev/null || true
  wait "${!1}" 2>/dev/null || true
  unset "$1"
}

# The catalogue's rows, one per key of ROAD_IMAGE_KEYS: name|Reference|Date.
ROAD_IMAGE_ROWS=("Windows 7 旗舰版 64位|演示镜像：纯净安装|2026-12-01"
  "Windows 10 专业版 64位|演示镜像：常用软件预装|2026-11-20"
  "Windows XP SP3 经典版|演示镜像：老机器专用|2026-10-08")

# road_catalogue_text DIGEST: the catalogue config.txt in UTF-8 with CRLF lines; every row's
# image is the demo image, whose SHA-256 digest is DIGEST.
road_catalogue_text() {
  local digest=$1 i name reference date
  printf '[list]\r\nlist=%s\r\n' "$(IFS='|'; echo "${ROAD_IMAGE_KEYS[*]}")"
  for i in "${!ROAD_IMAGE_KEYS[@]}"; do
    IFS='|' read -r name reference date <<<"${ROAD_IMAGE_ROWS[$i]}"
    printf '[%s]\r\nname=%s\r\nReference=%s\r\nDate=%s\r\nVolume=%s MB\r\n' \
      "${ROAD_IMAGE_KEYS[$i]}" "$name" "$reference" "$date" "$ROAD_IMAGE_MIB"
    printf 'http=%s/images/demo.gho\r\nsha256=%s\r\n' "$ROAD_SITE" "$digest"
  done
}

# road_site_write WWW: the served folder: config.txt in GBK, as the program reads it, and the
# demo image images/demo.gho. Sets ROAD_IMAGE (its path on the host).
road_site_write() {
  local www=$1
  mkdir -p "$www/images"
  ROAD_IMAGE=$www/images/demo.gho
  head -c $((ROAD_IMAGE_MIB << 20)) /dev/urandom >"$ROAD_IMAGE"
  road_catalogue_text "$(sha256sum <"$ROAD_IMAGE" | cut -d' ' -f1)" | iconv -f UTF-8 -t GBK >"$www/config.txt"
  chmod -R a+rX "$www"
}

# road_nginx_config WORK: nginx on 127.0.0.1:18080 serving WORK/www, images at ROAD_IMAGE_RATE.
road_nginx_config() {
  local work=$1 user="" processes=""
  # Started as root, nginx would serve as a user that may not reach a checkout under /root.
  [ "$(id -u)" -eq 0 ] && user="user $(id -un) $(id -gn);"
  # In a user namespace no process may take on a user's groups: one nginx process serves.
  [ -n "${ROAD_USER_NAMESPACE:-}" ] && processes="master_process off;"
  cat >"$work/nginx/nginx.conf" <<CONF
$user
$processes
worker_processes 1;
error_log $work/nginx/error.log;
pid $work/nginx/nginx.pid;
events { worker_connections 64; }
http {
  access_log $work/nginx/access.log;
  client_body_temp_path $work/nginx/tmp;
  proxy_temp_path $work/nginx/tmp;
  fastcgi_temp_path $work/nginx/tmp;
  uwsgi_temp_path $work/nginx/tmp;
  scgi_temp_path $work/nginx/tmp;
  server {
    listen 127.0.0.1:$ROAD_PORT;
    root $work/www;
    location /images/ { limit_rate $ROAD_IMAGE_RATE; }
  }
}
CONF
}

# road_port_lock: outside a private network only one road at a time may hold the port; waits
# for it up to ten minutes. A shell that holds it already keeps it.
road_port_lock() {
  [ -n "${ROAD_PRIVATE_NETWORK:-}" ] || [ -n "${ROAD_LOCK_FD:-}" ] && return 0
  exec {ROAD_LOCK_FD}>"${TMPDIR:-/tmp}/lanshi-road-$ROAD_PORT.lock"
  flock -w 600 "$ROAD_LOCK_FD" && return 0
  exec {ROAD_LOCK_FD}>&-
  unset ROAD_LOCK_FD
  echo "road: port $ROAD_PORT stays taken" >&2
  return 1
}

# road_site_start WORK: writes WORK/www (road_site_write) and serves it on 127.0.0.1:18080.
# Sets ROAD_NGINX_PID.
road_site_start() {
  road_port_lock || return 1
  road_site_write "$1/www"
  road_site_serve "$1"
}
# road_site_serve WORK: serves WORK/www as it stands on 127.0.0.1:18080, again after
# road_site_stop. Sets ROAD_NGINX_PID.
road_site_serve() {
  local work=$1 _
  mkdir -p "$work/nginx/tmp"
  road_nginx_config "$work"
  /usr/sbin/nginx -c "$work/nginx/nginx.conf" -p "$work/nginx" -g 'daemon off;' 2>>"$work/nginx/start.log" &
  ROAD_NGINX_PID=$!
  for _ in $(seq 1 50); do
    curl -sf -o /dev/null "$ROAD_SITE/config.txt" && return 0
    kill -0 "$ROAD_NGINX_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "road: nginx did not serve on $ROAD_SITE (port taken?)" >&2
  road_site_stop
  return 1
}

road_site_stop() { road_background_stop ROAD_NGINX_PID; }

# road_user_folder NAME: the host path of the prefix user's Documents, Favorites or Desktop.
road_user_folder() {
  local user
  user=$(find "$(wine_c)/users" -mindepth 1 -maxdepth 1 -type d ! -name Public -printf '%f\n' | head -n 1)
  echo "$(wine_c)/users/$user/$1"
}

# road_user_files_put: real files in My Documents (with a subfolder), Favorites and the Desktop
# folder, named in Chinese and in ASCII, listed as "FOLDER/RELATIVE_PATH".
ROAD_USER_FILES=(Documents/工作计划.txt Documents/照片/家庭合影.jpg Documents/report.pdf
  Favorites/常用网站.url Favorites/news.url Desktop/备忘录.txt Desktop/budget.xls)
road_user_files_put() {
  local folder file
  for file in "${ROAD_USER_FILES[@]}"; do
    folder=$(road_user_folder "${file%%/*}")
    mkdir -p "$(dirname "$folder/${file#*/}")"
    head -c $((4096 + RANDOM)) /dev/urandom >"$folder/${file#*/}"
  done
}

# road_editor_install: the recording stand-in as the 64-bit system's boot editor (it appends its
# arguments to system32\bcdedit_calls.txt) and, in the 32-bit system folder, a decoy of the
# build's own architecture that must never run. Sets ROAD_EDITOR_RECORD.
road_editor_install() {
  local c_drive
  c_drive=$(wine_c)
  ROAD_EDITOR_RECORD="$c_drive/windows/system32/bcdedit_calls.txt"
  cp "$LANSHI_BUILD_WIN64/bcdedit_forwarder/bcdedit_recorder.exe" "$c_drive/windows/system32/bcdedit.exe" &&
    cp "${LANSHI_BUILD:-$LANSHI_BUILD_WIN64}/bcdedit_forwarder/bcdedit_recorder.exe" "$c_drive/windows/syswow64/bcdedit.exe"
}

# road_editor_fail TEXT: the recording editor ends every call whose arguments hold TEXT with
# exit code 1 (after recording it).
road_editor_fail() {
  printf '1 %s\n' "$1" >>"$(wine_c)/windows/system32/bcdedit_fails.txt"
}

# road_editor_expected_calls: the six editor calls of a deploy, as the record holds them.
road_editor_expected_calls() {
  local id=$ROAD_EDITOR_ID
  printf '%s\n' " /create  $id /d \"$ROAD_PROGRAM_TITLE\" /application BOOTSECTOR" \
    " /set $id device partition=C:" " /set  $id  path  \\grldr.mbr" " /displayorder $id /addlast" \
    " /bootsequence $id" " /timeout 5"
}

# road_check_deployed WHAT COMMAND [PROGRAM_DIR]: counted checks of what a deploy left: the
# carried boot files and the loader menu at C:\, ghostwj.bat holding exactly COMMAND, the
# forwarder bcdedit.exe beside the program (PROGRAM_DIR, default ROAD_PROGRAM_DIR), the six calls
# in the recording editor's record, and no call of the 32-bit system folder's decoy.
road_check_deployed() {
  local what=$1 command=$2 program_dir=${3:-$ROAD_PROGRAM_DIR} c_drive name
  c_drive=$(wine_c)
  for name in grldr grldr.mbr rdos.ima; do
    check "$what: C:\\$name is the carried file" cmp -s "$LANSHI_ROOT/deploy/tests/fixtures/$name" "$c_drive/$name"
  done
  check "$what: C:\\menu.lst is the loader menu" cmp -s "$LANSHI_ROOT/resources/menu.lst" "$c_drive/menu.lst"
  printf '%s' "$command" >"$LANSHI_WINE_WORK/expected_ghostwj.bat"
  check "$what: C:\\ghostwj.bat is the command" cmp -s "$LANSHI_WINE_WORK/expected_ghostwj.bat" "$c_drive/ghostwj.bat"
  check "$what: bcdedit.exe is written beside the program" \
    cmp -s "$LANSHI_BUILD_DEMO/bcdedit_forwarder/bcdedit.exe" "$program_dir/bcdedit.exe"
  road_editor_expected_calls >"$LANSHI_WINE_WORK/expected_bcdedit_calls.txt"
  check "$what: the system's editor ran the six commands" \
    cmp -s "$LANSHI_WINE_WORK/expected_bcdedit_calls.txt" "$c_drive/windows/system32/bcdedit_calls.txt"
  check "$what: the 32-bit system folder's editor never ran" test ! -e "$c_drive/windows/syswow64/bcdedit_calls.txt"
}

# road_prefix_setup WORK: a fresh prefix in WORK/prefix seeing C:, D: and E: only, the
# recording editor installed, the user files put, and a display to show it on.
road_prefix_setup() {
  wine_setup_prefix "$1" && road_editor_install && road_user_files_put && wine_ensure_display
}

# road_program_start [BUILD]: copies BUILD's program (default LANSHI_BUILD_DEMO) to
# C:\Program Files\Lanshi, starts it there and waits for its main window. Sets
# ROAD_PROGRAM_PID and ROAD_WINDOW (empty when the window did not appear within a minute).
road_program_start() {
  local build=${1:-$LANSHI_BUILD_DEMO}
  ROAD_PROGRAM_DIR="$(wine_c)/Program Files/Lanshi"
  mkdir -p "$ROAD_PROGRAM_DIR"
  cp "$build/app/LanshiReinstall.exe" "$ROAD_PROGRAM_DIR/"
  (cd "$ROAD_PROGRAM_DIR" && WINEDEBUG=$WINE_DEBUG_PROCESSES exec "$WINE_BIN" LanshiReinstall.exe) \
    >"$LANSHI_WINE_WORK/program.log" 2>&1 &
  ROAD_PROGRAM_PID=$!
  ROAD_WINDOW=$(wine_find_window "$ROAD_PROGRAM_TITLE" 60)
  [ -n "$ROAD_WINDOW" ]
}

# road_program_ends SECONDS: true when the program has ended within that time; sets
# ROAD_PROGRAM_CODE to its exit code.
road_program_ends() {
  wine_process_ends "$ROAD_PROGRAM_PID" "$1" || return 1
  ROAD_PROGRAM_CODE=0
  wait "$ROAD_PROGRAM_PID" 2>/dev/null || ROAD_PROGRAM_CODE=$?
  unset ROAD_PROGRAM_PID
}

# road_teardown: ends the program, the prefix's Wine processes, Xvfb when started here, nginx
# and the probe host; safe under set -e and when any of them never started.
road_teardown() {
  if [ -n "${ROAD_PROGRAM_PID:-}" ]; then kill "$ROAD_PROGRAM_PID" 2>/dev/null || true; fi
  unset ROAD_PROGRAM_PID
  wine_teardown
  road_site_stop
  road_probe_host_stop
}

# Places in MainWindow's client area, as the window layouts give them: the tab control's pages
# start at y 192.
road_page_y() { echo $((192 + $1)); }
ROAD_START_BUTTON=(525 "$(road_page_y 313)")        # 图片按钮EX1, start page
ROAD_CHECK_STATUS=("530 $(road_page_y 164)" "530 $(road_page_y 234)" "530 $(road_page_y 304)")
ROAD_CHECK_NEXT_BUTTON=(444 "$(road_page_y 406)")   # 图片按钮EX6, 332,381 224 x 50
ROAD_BACKUP_BOXES=("99 $(road_page_y 168)" "99 $(road_page_y 207)" "99 $(road_page_y 244)")
ROAD_BACKUP_PANEL_POINT=(84 "$(road_page_y 158)") # inside the page 3 panel, left of 选择框EX1
ROAD_BACKUP_START_BUTTON=(444 "$(road_page_y 406)") # 图片按钮EX7, the same place on page 3
ROAD_PROGRESS_BAR="664x32+104+$(road_page_y 200)" # 进度条EX5, download page
# "安装此系统" of a row: the list at 18,99 of the page, rows of 64, the button column's middle.
road_install_button_y() { road_page_y $((99 + 64 * $1 - 32)); }
ROAD_INSTALL_BUTTON_X=808
ROAD_INSTALL_NOW_BUTTON=(92 96)                     # 按钮1 of RestartCountdownWindow
# The tools branch: its button, its two check lines' status pictures, its next button, the four
# tiles' "立即打开" buttons, and a point of the data backup tile's picture (in its blue).
ROAD_TOOLS_BUTTON=(490 151)
ROAD_TOOLS_STATUS=("529 $(road_page_y 159)" "529 $(road_page_y 229)")
ROAD_TOOLS_NEXT_BUTTON=(443 "$(road_page_y 401)")
ROAD_DATA_BACKUP_TILE=(319 "$(road_page_y 199)")
ROAD_DATA_RESTORE_TILE=(319 "$(road_page_y 389)")
ROAD_SYSTEM_BACKUP_TILE=(716 "$(road_page_y 199)")
ROAD_SYSTEM_RESTORE_TILE=(716 "$(road_page_y 389)")
ROAD_TILE_PICTURE_POINT=(122 "$(road_page_y 102)")
# The backup tree's folder of each user folder.
declare -A ROAD_BACKUP_FOLDER=([Documents]=我的文档 [Favorites]=我的收藏夹 [Desktop]=系统桌面)

road_click() { wine_click "$ROAD_WINDOW" "$1" "$2"; }

# road_step WHAT COMMAND...: a counted check (wine.sh's check) that also fails when the command
# fails, so that a road stops at the first step that did not happen.
road_step() {
  local what=$1
  shift
  if "$@"; then check "$what" true; else check "$what" false; return 1; fi
}

# road_wait_for SECONDS COMMAND...: true once the command succeeds within that time.
road_wait_for() {
  local seconds=$1 _
  shift
  for _ in $(seq 1 $((seconds * 2))); do
    "$@" && return 0
    sleep 0.5
  done
  return 1
}

# road_backup_page_shown: the pre-install backup page's panel colour where the check page is
# white.
road_backup_page_shown() {
  [ "$(wine_colour_at "$ROAD_WINDOW" "${ROAD_BACKUP_PANEL_POINT[@]}" | tr A-F a-f)" = eaf5fc ]
}

# road_box_ticked X Y: the check box clicked at X Y shows its tick: the inside of its square
# (left of the click point) is no longer plain white.
road_box_ticked() {
  local mean
  mean=$(wine_grab_client "$ROAD_WINDOW" "$LANSHI_WINE_WORK/tick_probe.png" &&
    convert "$LANSHI_WINE_WORK/tick_probe.png" -crop "9x9+$(($1 - 10))+$(($2 - 5))" +repage -colorspace gray \
      -format '%[fx:mean]' info: 2>/dev/null)
  [ -n "$mean" ] && awk -v mean="$mean" 'BEGIN { exit !(mean < 0.9) }'
}

road_data_dir() { echo "$LANSHI_WINE_WORK/drive_d/dmrv"; }

# road_backup_copy FILE: where the pre-install backup puts a file of ROAD_USER_FILES.
road_backup_copy() {
  echo "$(road_data_dir)/备份资料/${ROAD_BACKUP_FOLDER[${1%%/*}]}/${1#*/}"
}

road_backup_copies_equal() {
  local file
  for file in "${ROAD_USER_FILES[@]}"; do
    cmp -s "$(road_user_folder "${file%%/*}")/${file#*/}" "$(road_backup_copy "$file")" || return 1
  done
}

road_catalogue_in_use() { cmp -s "$LANSHI_WINE_WORK/www/config.txt" "$(road_data_dir)/config.ini"; }

road_image_file() { echo "$(road_data_dir)/$1.gho"; }
road_image_started() { compgen -G "$(road_image_file "$1")*" >/dev/null; }
road_image_complete() { cmp -s "$ROAD_IMAGE" "$(road_image_file "$1")"; }

# road_progress_moves: the download page's progress bar differs between two looks a second
# apart.
road_progress_moves() {
  local first second
  first=$(road_progress_bar_look)
  sleep 1
  second=$(road_progress_bar_look)
  [ -n "$first" ] && [ -n "$second" ] && [ "$first" != "$second" ]
}
# road_progress_bar_look: a checksum of how the download page's progress bar looks now.
road_progress_bar_look() {
  wine_grab_client "$ROAD_WINDOW" "$LANSHI_WINE_WORK/progress_probe.png" &&
    convert "$LANSHI_WINE_WORK/progress_probe.png" -crop "$ROAD_PROGRESS_BAR" +repage ppm:- 2>/dev/null | md5sum
}

# The reinstall road on the started program, as a user drives it, in four stretches that other
# roads may take on their own. Each step is a counted check and each page and window is
# photographed into build/screenshots/road_*.png; a stretch returns at its first failed step.

# road_drive_checks: the start page's start button, and the three checks passing.
road_drive_checks() {
  sleep 2
  wine_photograph "$ROAD_WINDOW" road_start_page
  road_click "${ROAD_START_BUTTON[@]}"
  road_step "the start button's three checks pass" wine_all_passed "$ROAD_WINDOW" 90 "${ROAD_CHECK_STATUS[@]}" || return 1
  wine_photograph "$ROAD_WINDOW" road_reinstall_checks_passed
}

# road_drive_backup: the next button, the three boxes ticked, the pre-install backup copying
# the user files, and the image list showing the site's catalogue.
road_drive_backup() {
  local point
  road_click "${ROAD_CHECK_NEXT_BUTTON[@]}"
  road_step "the next button shows the pre-install backup page" road_wait_for 20 road_backup_page_shown || return 1
  for point in "${ROAD_BACKUP_BOXES[@]}"; do
    # shellcheck disable=SC2086
    road_click $point
    # shellcheck disable=SC2086
    road_step "a click ticks the box at $point" road_wait_for 10 road_box_ticked $point || return 1
  done
  wine_photograph "$ROAD_WINDOW" road_preinstall_backup_ticked
  road_click "${ROAD_BACKUP_START_BUTTON[@]}"
  road_step "the pre-install backup copies the ticked folders' files" road_wait_for 60 road_backup_copies_equal || return 1
  road_step "the image list's catalogue is the site's config.txt" road_wait_for 60 road_catalogue_in_use || return 1
  sleep 2
  wine_photograph "$ROAD_WINDOW" road_image_list_page
}

# road_drive_download [ROW]: "安装此系统" on the row (default 1), the download page moving, and
# the countdown window opening with the image complete. Sets ROAD_COUNTDOWN (its window).
road_drive_download() {
  local row=${1:-1}
  local key=${ROAD_IMAGE_KEYS[$((row - 1))]}
  road_click "$ROAD_INSTALL_BUTTON_X" "$(road_install_button_y "$row")"
  road_step "安装此系统 starts the download into the data folder" road_wait_for 60 road_image_started "$key" || return 1
  sleep 1
  wine_photograph_screen road_download_page
  check "the download page's progress moves" road_progress_moves
  wine_photograph_screen road_download_page_moving
  ROAD_COUNTDOWN=$(wine_find_window 系统即将重新启动 120)
  road_step "the countdown opens after the download" test -n "$ROAD_COUNTDOWN" || return 1
  road_step "the downloaded image is the site's" road_image_complete "$key"
}

# road_no_close_question_until_the_end SECONDS: the program ends within that time, and no close
# question ("提示") shows meanwhile; the screen is photographed when one does.
road_no_close_question_until_the_end() {
  local _
  for _ in $(seq 1 $(($1 * 2))); do
    if [ -n "$(timeout 10 xdotool search --name '^提示$' 2>/dev/null | head -n 1)" ]; then
      wine_photograph_screen road_close_question_shown
      return 1
    fi
    if ! kill -0 "$ROAD_PROGRAM_PID" 2>/dev/null; then
      road_program_ends 1
      return
    fi
    sleep 0.5
  done
  return 1
}

# road_show_why_no_restart: what a deploy whose restart did not come left to see.
road_show_why_no_restart() {
  wine_show_why_no_restart road_no_restart "${ROAD_EDITOR_RECORD:-/dev/null}" "$LANSHI_WINE_WORK/program.log"
}

# road_drive_deploy: "立即重装" in the countdown, and the restart request ending the program
# without its close question (the six editor calls start two Wine processes each, which a loaded
# machine starts slowly).
road_drive_deploy() {
  sleep 2.5
  wine_photograph "$ROAD_COUNTDOWN" road_restart_countdown_window
  wine_click "$ROAD_COUNTDOWN" "${ROAD_INSTALL_NOW_BUTTON[@]}"
  sleep 0.5
  wine_photograph_screen road_restart_requested
  road_step "the restart request ends the program without the close question" \
    road_no_close_question_until_the_end 180 || { road_show_why_no_restart; return 1; }
  check "the program ends with exit code 0 (got $ROAD_PROGRAM_CODE)" test "$ROAD_PROGRAM_CODE" -eq 0
}

# road_drive_reinstall [ROW]: the whole road with the row's image (default 1), ending with the
# program ended by the restart request.
road_drive_reinstall() {
  road_drive_checks && road_drive_backup && road_drive_download "${1:-1}" && road_drive_deploy
}
