#!/usr/bin/env bash
# Builds kelvo-tools (release, without the tests) and runs it with the arguments given.
# Set-up and build progress go to standard error, so standard output is the program's alone.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup-deps.sh" build
if [[ ! -f "$root/build/app/CMakeCache.txt" ]]; then
  cmake --preset app -S "$root" >&2
fi
# An up-to-date build says nothing.
cmake --build "$root/build/app" --target kelvo-tools 2>&1 | sed -e '/^ninja: no work to do\.$/d' -e '/Re-checking globbed directories\.\.\.$/d' >&2
exec "$root/build/app/kelvo-tools" "$@"
