#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup-deps.sh"
cmake --preset release -S "$root"
cmake --build "$root/build/release" -j "$(nproc)"
cd "$root/build/release"
ctest --output-on-failure -j "$(nproc)" "$@"
