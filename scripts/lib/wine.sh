# Wine helpers for the end-to-end tests and for running the program. Source this file.
# Every prefix lives under the build tree; the user's own ~/.wine is never touched.

LANSHI_ROOT=${LANSHI_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
# The build under test (LANSHI_BUILD) runs in a prefix of LANSHI_WINE_ARCH: win64 for the x86-64
# build, wow64 for the x86 build, whose tests also take 64-bit programs from LANSHI_BUILD_WIN64.
LANSHI_BUILD=${LANSHI_BUILD:-${LANSHI_BUILD_WIN64:-}}
LANSHI_WINE_ARCH=${LANSHI_WINE_ARCH:-win64}
WINE64_BIN=${WINE64_BIN:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
if [ "$LANSHI_WINE_ARCH" = wow64 ]; then
  WINE_BIN=${WINE_BIN:-/usr/lib/wine/wine}
else
  WINE_BIN=${WINE_BIN:-$WINE64_BIN}
fi
WINESERVER_BIN=${WINESERVER_BIN:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}
export WINEDEBUG=-all
# What a program whose child processes may fail is run with: Wine's errors and its process
# warnings, which wine_show_why_no_restart prints when a test sees the failure.
WINE_DEBUG_PROCESSES="err+all,warn+process"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# A template prefix made once per build tree; tests get copies of it.
# The WOW64 template is made where wine32 is installed, so it holds the 32-bit system.
wine_template_dir() {
  local name=template
  [ "$LANSHI_WINE_ARCH" = wow64 ] && name=template-wow64
  echo "${LANSHI_WINE_TEMPLATE:-$LANSHI_ROOT/build/wine/$name}"
}

# What a template holds beyond a fresh prefix; a template made before this changed is made anew.
LANSHI_TEMPLATE_KIND="own frames with their Marlett glyphs, no host drives, no host home"

wine_make_template() {
  local template
  template=$(wine_template_dir)
  [ "$(cat "$template/.ready" 2>/dev/null)" = "$LANSHI_TEMPLATE_KIND" ] && return 0
  rm -rf "$template"
  mkdir -p "$template"
  WINEPREFIX="$template/prefix" WINEARCH=win64 timeout 300 "$WINE64_BIN" wineboot -i >/dev/null 2>&1 || true
  WINEPREFIX="$template/prefix" timeout 120 "$WINESERVER_BIN" -w || true
  [ -f "$template/prefix/system.reg" ] || { echo "wine: could not create the template prefix" >&2; return 1; }
  wine_draw_frames "$template/prefix" || return 1
  wine_detach_home "$template/prefix"
  wine_unmap_drives "$template/prefix"
  echo "$LANSHI_TEMPLATE_KIND" >"$template/.ready"
}

# wine_draw_frames PREFIX: Wine draws the title bar and frame of the standard windows itself, as
# Windows shows them, where it would otherwise leave them to a window manager (a virtual display
# has none). Such a window's X window then holds its frame: see wine_client_origin.
wine_draw_frames() {
  WINEPREFIX=$1 timeout 120 "$WINE64_BIN" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ \
    /d N /f >/dev/null 2>&1
  WINEPREFIX=$1 timeout 120 "$WINESERVER_BIN" -w || true
  grep -q '^"Decorated"="N"' "$1/user.reg" || { echo "wine: could not set Wine's own frames" >&2; return 1; }
  # The frames' buttons are glyphs of Wine's Marlett font, which this Wine does not find among its
  # own fonts; a font in the prefix's Fonts folder is always found.
  cp /usr/share/wine/fonts/marlett.ttf "$1/drive_c/windows/Fonts/" || {
    echo "wine: Wine's Marlett font is missing (run scripts/setup)" >&2
    return 1
  }
}

# Wine links the user's Desktop, Documents and the like to the host's home folder. A test
# prefix gets folders of its own instead, so nothing the program writes or copies there
# reaches the host.
wine_detach_home() {
  local link
  while IFS= read -r link; do
    rm -f "$link"
    mkdir -p "$link"
  done < <(find "$1/drive_c/users" -mindepth 2 -maxdepth 2 -type l)
}

# wine_unmap_drives PREFIX: removes every drive but C:, Wine's Z: (the host's whole file
# system) first, and the device entries behind them.
wine_unmap_drives() {
  find "$1/dosdevices" -mindepth 1 -maxdepth 1 -name '?:*' ! -name 'c:' -exec rm -f {} +
}

# wine_map_drives WORKDIR: the prefix in WORKDIR/prefix sees C: and D: and E:, mapped to
# WORKDIR/drive_d and WORKDIR/drive_e, and no other drive.
wine_map_drives() {
  local work=$1
  local devices="$work/prefix/dosdevices"
  mkdir -p "$work/drive_d" "$work/drive_e"
  wine_unmap_drives "$work/prefix"
  ln -s "$work/drive_d" "$devices/d:"
  ln -s "$work/drive_e" "$devices/e:"
}

# wine_small_drive WORKDIR LETTER KB: the mapped drive LETTER (d or e) becomes an empty file
# system of KB kilobytes (a tmpfs mounted on its folder), so that writes meet a full disk; needs
# root. wine_release_small_drive WORKDIR LETTER unmounts it again (safe when it is not mounted).
wine_small_drive() {
  local folder="$1/drive_$2"
  mkdir -p "$folder" && mount -t tmpfs -o "size=${3}k,mode=0755" lanshi-small-drive "$folder"
}
wine_release_small_drive() {
  if mountpoint -q "$1/drive_$2"; then umount "$1/drive_$2"; fi
}

# wine_setup_prefix WORKDIR: a fresh prefix in WORKDIR/prefix with D: and E: mapped to
# WORKDIR/drive_d and WORKDIR/drive_e. It notes what lies outside the prefix and the mapped
# folders, for wine_wrote_nothing_outside.
wine_setup_prefix() {
  local work=$1
  wine_make_template || return 1
  rm -rf "$work/prefix"
  mkdir -p "$work"
  export WINEPREFIX="$work/prefix"
  # A test must never start Wine on a missing or half-copied prefix: Wine would make a fresh
  # one that sees the host's whole file system as Z: and the home folder as the desktop.
  if ! cp -a "$(wine_template_dir)/prefix" "$WINEPREFIX" || [ ! -f "$WINEPREFIX/system.reg" ] ||
    [ ! -d "$WINEPREFIX/drive_c/users" ]; then
    echo "wine: could not copy the template prefix to $WINEPREFIX" >&2
    return 1
  fi
  wine_detach_home "$WINEPREFIX"
  wine_map_drives "$work"
  LANSHI_OUTSIDE_BEFORE="$work/outside_before.txt"
  wine_list_outside >"$LANSHI_OUTSIDE_BEFORE"
}

# wine_list_outside: the entries of the places a drive outside the test's own folders would
# reach: the host's root folder, the home folder and the source tree.
wine_list_outside() {
  local place
  for place in / "$HOME" "$LANSHI_ROOT"; do
    find "$place" -mindepth 1 -maxdepth 1 -printf "${place%/}/%P\n" 2>/dev/null
  done | sort
}

# wine_wrote_nothing_outside: true when the prefix still sees only C:, D: and E:, each inside the
# test's folder, and no entry appeared outside since wine_setup_prefix.
wine_wrote_nothing_outside() {
  local work drives drive appeared
  work=$(cd "$WINEPREFIX/.." && pwd -P)
  drives=$(find "$WINEPREFIX/dosdevices" -mindepth 1 -maxdepth 1 -name '?:*' -printf '%f\n' | sort | tr '\n' ' ')
  [ "$drives" = "c: d: e: " ] || { echo "the prefix sees the drives $drives"; return 1; }
  for drive in c: d: e:; do
    case $(readlink -f "$WINEPREFIX/dosdevices/$drive") in
      "$work"/*) ;;
      *) echo "$drive lies outside the test's folder"; return 1 ;;
    esac
  done
  appeared=$(comm -13 "$LANSHI_OUTSIDE_BEFORE" <(wine_list_outside))
  [ -z "$appeared" ] || { echo "written outside the prefix and the mapped folders: $appeared"; return 1; }
}

wine_c() { echo "$WINEPREFIX/drive_c"; }

# Starts Xvfb on a free display when there is no display to use. What wine_client_origin
# learnt of another display's windows is forgotten.
wine_ensure_display() {
  rm -f "$LANSHI_WINE_WORK/client_origins.txt"
  if [ -n "${DISPLAY:-}" ] && timeout 10 xdpyinfo >/dev/null 2>&1; then return 0; fi
  # Xvfb picks a free display number itself and writes it to descriptor 3 once it listens: two
  # tests that start at the same time, or in another root, never end up on one display.
  local number _
  number=$(mktemp) || return 1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  LANSHI_XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$number" ] && break
    kill -0 "$LANSHI_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  DISPLAY=":$(cat "$number")"
  rm -f "$number"
  export DISPLAY
  [ "$DISPLAY" != ":" ] && timeout 10 xdpyinfo >/dev/null 2>&1 && return 0
  echo "wine: Xvfb did not start" >&2
  return 1
}

# wine_run_timeout SECONDS EXE ARGS...: runs a Windows program and returns its exit code.
wine_run_timeout() {
  local seconds=$1
  shift
  timeout "$seconds" "$WINE_BIN" "$@"
}

# wine_find_window TITLE SECONDS: prints the id of the first window titled exactly TITLE once it
# appears; fails when none appears within that time. Each search is bounded, as a virtual display
# can stop answering after its clients were killed.
wine_find_window() {
  local id _
  for _ in $(seq 1 $(($2 * 5))); do
    id=$(timeout 10 xdotool search --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# wine_window_gone TITLE SECONDS: no window of that title is left within that time. A display
# that stops answering (the search times out) counts as the window still there.
wine_window_gone() {
  local ids status _
  for _ in $(seq 1 $(($2 * 5))); do
    ids=$(timeout 10 xdotool search --name "^$1\$" 2>/dev/null)
    status=$?
    [ "$status" -ne 124 ] && [ -z "$ids" ] && return 0
    sleep 0.2
  done
  return 1
}

# wine_process_ends PID SECONDS: true when the process has ended within that time.
wine_process_ends() {
  local _
  for _ in $(seq 1 $(($2 * 5))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.2
  done
  return 1
}

# wine_screenshot FILE: the whole screen as PNG.
wine_screenshot() { /usr/bin/import -window root "$1"; }

# wine_photograph WINDOW NAME: the window as build/screenshots/NAME.png, counted as a check.
wine_photograph() { wine_keep_picture "$2" import -window "$1"; }

# wine_keep_picture NAME COMMAND...: COMMAND FILE takes a picture into the test's folder, which
# is kept as build/screenshots/NAME.png; counted as a check. The picture of an earlier run is
# removed first, so that it never stands for one this run did not take.
wine_keep_picture() {
  local name=$1
  local taken="$LANSHI_WINE_WORK/$name.png" kept="$LANSHI_ROOT/build/screenshots/$name.png"
  shift
  mkdir -p "$LANSHI_ROOT/build/screenshots"
  rm -f "$taken" "$kept"
  "$@" "$taken" && cp "$taken" "$kept"
  check "$name photographed" test -s "$kept"
}

# wine_client_origin WINDOW: sets WINE_CLIENT_X and WINE_CLIENT_Y to where the window's client
# area starts inside its X window, which holds the frame of a standard window (wine_draw_frames).
# Wine is asked once per window, place and size; the answers are kept in the test's folder, so
# that calls from subshells share them. A window that Wine has not placed yet where X shows it is
# asked again a moment later.
wine_client_origin() {
  local known="$LANSHI_WINE_WORK/client_origins.txt" geometry origin _
  for _ in 1 2 3 4 5; do
    geometry=$(wine_window_geometry "$1") || return 1
    origin=$(awk -v key="$1 $geometry" '$1 " " $2 " " $3 " " $4 " " $5 == key {print $6, $7; exit}' \
      "$known" 2>/dev/null)
    if [ -z "$origin" ]; then
      # shellcheck disable=SC2086
      origin=$(timeout 30 "$WINE64_BIN" "$(wine_frame_probe_exe)" $geometry 2>/dev/null | tr -d '\r')
      [ -n "$origin" ] && echo "$1 $geometry $origin" >>"$known"
    fi
    if [ -n "$origin" ]; then
      read -r WINE_CLIENT_X WINE_CLIENT_Y <<<"$origin"
      return 0
    fi
    sleep 0.3
  done
  return 1
}

# wine_window_geometry WINDOW: "LEFT TOP WIDTH HEIGHT" of the X window on the screen.
wine_window_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {if (h == "") exit 1; print x, y, w, h}'
}

wine_frame_probe_exe() { echo "${LANSHI_BUILD_WIN64:-$LANSHI_BUILD}/common/gui/win32/tests/window_frame_probe.exe"; }

# wine_click WINDOW X Y [BUTTON]: a click (left, or BUTTON 3 for right) at a point of the window's
# client area.
wine_click() {
  wine_client_origin "$1" || return 1
  xdotool mousemove --window "$1" $(($2 + WINE_CLIENT_X)) $(($3 + WINE_CLIENT_Y)) click "${4:-1}"
}

# wine_grab_client WINDOW FILE: a picture of the window's client area, its top left at the client
# area's origin (the frame's right and bottom edges may remain).
wine_grab_client() {
  wine_client_origin "$1" && import -window "$1" "$2" 2>/dev/null &&
    convert "$2" -crop "+$WINE_CLIENT_X+$WINE_CLIENT_Y" +repage "$2" 2>/dev/null
}

# wine_check_ends_with_zero WHAT PID: checks that the program PID ends within 20 seconds with
# exit code 0; a program still running then is killed.
wine_check_ends_with_zero() {
  local code
  if wine_process_ends "$2" 20; then
    wait "$2"
    code=$?
    check "$1 ends with exit code 0 (got $code)" test "$code" -eq 0
  else
    check "$1 ends" false
    kill "$2" 2>/dev/null
  fi
}

# wine_engine_files_written: true when the twelve engine files are in the prefix's C:\8888.
wine_engine_files_written() {
  local file
  for file in xldl.dll download/{atl71.dll,dl_peer_id.dll,download_engine.dll,id.dat,MiniThunderPlatform.exe} \
    download/{minizip.dll,msvcp71.dll,msvcr71.dll,XLBugHandler.dll,XLBugReport.exe,zlib1.dll}; do
    [ -s "$(wine_c)/8888/$file" ] || return 1
  done
}

wine_teardown() {
  [ -n "${WINEPREFIX:-}" ] && "$WINESERVER_BIN" -k >/dev/null 2>&1 || true
  if [ -n "${LANSHI_XVFB_PID:-}" ]; then kill "$LANSHI_XVFB_PID" 2>/dev/null || true; unset LANSHI_XVFB_PID; fi
}

# Counted checks of a Wine test: `check WHAT COMMAND...` runs the command and counts it passed
# or failed, and returns 0 either way, so that the test goes on after a failed check (a caller
# that must stop at a failure tests the command itself, as road_step in road.sh does);
# `count_program_summary OUT STATUS` adds the counts a test program printed;
# `check_summary NAME [NOTE]` prints the closing line (with the note after the counts) and fails
# when any check failed.
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $what"; else failed=$((failed + 1)); echo "FAILED: $what"; fi
}
# OUT is the output of a test program that ended with STATUS; its last "N passed, M failed" line
# is added to the counts. A program that ended with a non-zero status counts one failure at
# least; one that printed no such line counts one failure, and the call fails.
count_program_summary() {
  local summary program_passed program_failed
  summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$1" | tail -1)
  if [ -z "$summary" ]; then
    echo "no summary in $1 (the program exited with $2)"
    failed=$((failed + 1))
    return 1
  fi
  program_passed=${summary%% passed*}
  program_failed=${summary#*, }
  program_failed=${program_failed%% failed*}
  [ "$2" -eq 0 ] || [ "$program_failed" -gt 0 ] || program_failed=1
  passed=$((passed + program_passed))
  failed=$((failed + program_failed))
}
check_summary() {
  echo "$1: $passed passed, $failed failed${2:+, $2}"
  [ "$failed" -eq 0 ]
}

# wine_photograph_screen NAME: the whole screen as build/screenshots/NAME.png, counted as a
# check; for what reaches past a window, such as a balloon tip.
wine_photograph_screen() { wine_keep_picture "$1" wine_screenshot; }

# wine_colour_at WINDOW X Y: the colour (hex RRGGBB) of a point of the window's client area.
wine_colour_at() {
  wine_grab_client "$1" "$LANSHI_WINE_WORK/colour_probe.png" &&
    convert "$LANSHI_WINE_WORK/colour_probe.png" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-6
}

# wine_is_green RRGGBB: true for the green of a check line's passed picture.
wine_is_green() {
  local rgb=$1
  [ ${#rgb} -eq 6 ] || return 1
  local r=$((16#${rgb:0:2})) g=$((16#${rgb:2:2})) b=$((16#${rgb:4:2}))
  [ "$r" -lt 128 ] && [ "$g" -gt 144 ] && [ "$b" -lt 160 ]
}

# wine_all_passed WINDOW SECONDS POINT...: every point ("X Y", a point inside a check line's
# status picture) of the window shows the passed picture within that time.
wine_all_passed() {
  local window=$1 seconds=$2 _ point every
  shift 2
  for _ in $(seq 1 $((seconds * 2))); do
    every=1
    for point in "$@"; do
      # shellcheck disable=SC2086
      wine_is_green "$(wine_colour_at "$window" $point)" || { every=0; break; }
    done
    [ "$every" -eq 1 ] && return 0
    sleep 0.5
  done
  return 1
}

# wine_show_why_no_restart NAME RECORD LOG: after a deploy whose restart did not come, the screen
# (as build/screenshots/NAME.png: a message box says what failed), the editor's record RECORD and
# Wine's own messages in the program's LOG (fixmes left out, the last 40).
wine_show_why_no_restart() {
  wine_screenshot "$LANSHI_ROOT/build/screenshots/$1.png"
  echo "the screen is in build/screenshots/$1.png; the editor's record holds:"
  cat "$2" 2>/dev/null
  echo "Wine's messages in $(basename "$3"):"
  grep -v '^[0-9a-f:.]*fixme:' "$3" 2>/dev/null | tail -n 40
}
