#!/usr/bin/env bash
# The reinstall road on the real demo program, driven as a user drives it, by clicks at the
# places of the window layouts (scripts/lib/road.sh): the start button's three checks pass, the
# pre-install backup copies real files of My Documents, Favorites and the Desktop folder, the
# image list shows the loopback site's catalogue, "安装此系统" downloads the demo image through
# the real engine while the download page moves, "立即重装" in the countdown deploys, and the
# restart request ends the program without its close question. Then C:\ holds the boot files and
# the exact ghostwj.bat, and the recording boot editor holds the six calls. Every page and window
# is photographed into build/screenshots/road_*.png.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/wine.sh"
source "$here/../../scripts/lib/road.sh"
: "${LANSHI_BUILD_DEMO:?}" "${LANSHI_BUILD_WIN64:?}" "${LANSHI_WINE_WORK:?}"
road_private_network "$0" "$@"

finish() {
  road_teardown
  check_summary wine_road_reinstall
  exit
}

trap finish INT TERM

road_step "the loopback site serves the catalogue" road_site_start "$LANSHI_WINE_WORK" || finish
road_step "the prefix is set up" road_prefix_setup "$LANSHI_WINE_WORK" || finish
road_step "the demo program's main window appears" road_program_start "$LANSHI_BUILD_DEMO" || finish
# The second row, so that the image that lands in ghostwj.bat is the clicked row's, not the first.
road_drive_reinstall 2 || finish

# Wine reports C: as disk 0 partition 1 and D: as disk 0 partition 2.
road_check_deployed reinstall "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\${ROAD_IMAGE_KEYS[1]}.gho:1,dst=1:1 -fx -sure -rb"
check "nothing was written outside the prefix and its drives" wine_wrote_nothing_outside
finish
