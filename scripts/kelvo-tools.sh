#!/usr/bin/env bash
# Builds kelvo-tools (release) and runs it with the arguments given.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup-deps.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target kelvo-tools >/dev/null
exec "$root/build/release/kelvo-tools" "$@"
