#!/usr/bin/env bash
# The bcdedit.exe forwarder, started the way the deploy starts it ("cmd /c bcdedit ..." in the
# folder that holds it), runs the system's editor (a recording stand-in in the 64-bit System32)
# with the arguments exactly as written, blanks included, and ends with the editor's exit code.
# The x86 forwarder reaches it through Sysnative: a decoy in SysWOW64 must never run.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/wine.sh"
: "${LANSHI_BUILD:?}" "${LANSHI_WINE_WORK:?}"

finish() {
  wine_teardown
  check_summary wine_bcdedit
  exit
}

wine_setup_prefix "$LANSHI_WINE_WORK" || { failed=1; finish; }
system32="$(wine_c)/windows/system32"
program_dir="$(wine_c)/Program Files/Lanshi"
mkdir -p "$program_dir"
cp "$LANSHI_BUILD/bcdedit_forwarder/bcdedit.exe" "$program_dir/"
cp "$LANSHI_BUILD_WIN64/bcdedit_forwarder/bcdedit_recorder.exe" "$system32/bcdedit.exe"
cp "$LANSHI_BUILD/bcdedit_forwarder/bcdedit_recorder.exe" "$(wine_c)/windows/syswow64/bcdedit.exe"
record="$system32/bcdedit_calls.txt"

# Runs one command line through a GBK batch file in the program's folder, so that it reaches
# the command interpreter exactly as written; the batch ends with the command's exit code.
run_in_program_dir() {
  printf '@%s\r\n@exit %%ERRORLEVEL%%\r\n' "$1" | iconv -f UTF-8 -t GBK >"$program_dir/run.bat"
  (cd "$program_dir" && wine_run_timeout 60 cmd /c run.bat >/dev/null 2>&1)
}

# The stand-in ends these two calls with 1 and 2, and every other with 0.
printf '1 path  \\grldr.mbr\n2 /create \n' >"$system32/bcdedit_fails.txt"
run_in_program_dir 'bcdedit /set  {ffffffff-8d96-11de-8e71-ffffffffffff}  path  \grldr.mbr'
code=$?
check "the editor's exit code comes back (1, got $code)" test "$code" -eq 1
run_in_program_dir 'bcdedit /create  {ffffffff-8d96-11de-8e71-ffffffffffff} /d "澜石一键重装系统" /application BOOTSECTOR'
code=$?
check "the second call's exit code comes back (2, got $code)" test "$code" -eq 2
run_in_program_dir 'bcdedit /timeout 5'
code=$?
check "a call that succeeds ends with 0 (got $code)" test "$code" -eq 0
expected=' /set  {ffffffff-8d96-11de-8e71-ffffffffffff}  path  \grldr.mbr
 /create  {ffffffff-8d96-11de-8e71-ffffffffffff} /d "澜石一键重装系统" /application BOOTSECTOR
 /timeout 5'
check "the editor got the arguments exactly" test "$(cat "$record" 2>/dev/null)" = "$expected"

rm -f "$system32/bcdedit.exe"
run_in_program_dir 'bcdedit /timeout 5'
code=$?
check "without the system's editor it fails (got $code)" test "$code" -ne 0
check "the 32-bit system folder's editor never ran" test ! -e "$(wine_c)/windows/syswow64/bcdedit_calls.txt"
finish
