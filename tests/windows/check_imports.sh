#!/bin/sh
# Fails unless the Windows program imports system DLLs only: it must run as the
# one .exe, with no compiler runtime (libstdc++, libgcc, libwinpthread) beside it.
#   check_imports.sh <objdump> <program.exe>
set -eu
objdump=$1 exe=$2
dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
if [ -z "$dlls" ]; then
  echo "check_imports: no import table read from $exe" >&2
  exit 1
fi
foreign=$(printf '%s\n' "$dlls" | grep -viE '^(kernel32|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+|advapi32|user32|ntdll|bcrypt|ws2_32|shell32)\.dll$' || true)
if [ -n "$foreign" ]; then
  echo "check_imports: $exe needs DLLs that Windows does not have:" >&2
  printf '  %s\n' $foreign >&2
  exit 1
fi
printf '%s imports only: %s\n' "$exe" "$(printf '%s ' $dlls)"
