# Whether this machine can run the x86 (32-bit) build under Wine. Source this file.

# runs_32bit_code: true when the kernel runs a 32-bit x86 program. The program is a 96-byte
# static i386 ELF that only ends with exit code 42 (mov eax,1; mov ebx,42; int 0x80); a kernel
# without 32-bit support refuses to start it.
runs_32bit_code() {
  local dir code
  dir=$(mktemp -d) || return 1
  printf '\x7f\x45\x4c\x46\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80' >"$dir/probe"
  chmod +x "$dir/probe"
  "$dir/probe" 2>/dev/null
  code=$?
  rm -rf "$dir"
  [ "$code" -eq 42 ]
}

# x86_not_run_reason: prints why the x86 build cannot run under Wine here and succeeds, or
# prints nothing and fails when it can run.
x86_not_run_reason() {
  if ! runs_32bit_code; then
    echo "this machine's kernel does not run 32-bit code"
  elif ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
    echo "wine32:i386 is not installed (run scripts/setup)"
  else
    return 1
  fi
}
