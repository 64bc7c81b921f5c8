#!/usr/bin/env bash
# Runs the text and conversion checks of the Windows build under Wine.
set -uo pipefail
source "$(dirname "$0")/../../../scripts/lib/wine.sh"
check="$LANSHI_BUILD/common/text/text_check.exe"
if [ ! -f "$check" ]; then
  echo "wine_text_check: $check is missing"
  echo "wine_text_check: 0 passed, 1 failed"
  exit 1
fi
wine_setup_prefix "$LANSHI_WINE_WORK" || exit 1
output=$(wine_run_timeout 120 "$check" 2>&1 | tr -d '\r')
status=$?
wine_teardown
echo "$output"
if [ "$status" -eq 0 ]; then
  echo "wine_text_check: 1 passed, 0 failed"
else
  echo "wine_text_check: 0 passed, 1 failed"
fi
exit "$status"
