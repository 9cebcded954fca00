#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest:
#   1. the unit and end-to-end tests on an AddressSanitizer + UndefinedBehaviorSanitizer build
#      (the catalog content checks are left to the release pass: they run no project C++);
#   2. a short libFuzzer run of every fuzz target (fuzz/, clang; scripts/fuzz.sh runs one longer);
#   3. the 64-bit Windows build (mingw-w64), its end-to-end tests run under Wine (label "wine",
#      left out of the other passes);
#   4. the whole suite on the release build, whose CTest summary closes the output.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup-deps.sh"
jobs=$(nproc)

echo "== sanitizer build =="
cmake --preset sanitize -S "$root" >/dev/null
cmake --build "$root/build/sanitize" -j "$jobs"
(cd "$root/build/sanitize" && ctest --output-on-failure -j "$jobs" -LE 'content|wine' "$@")

echo "== fuzz build =="
cmake -S "$root/fuzz" -B "$root/build/fuzz" -G Ninja >/dev/null
cmake --build "$root/build/fuzz" -j "$jobs"
(cd "$root/build/fuzz" && ctest --output-on-failure -j "$jobs" -L fuzz)

echo "== windows build, tested under Wine =="
cmake --preset windows -S "$root" >/dev/null
cmake --build "$root/build/windows" -j "$jobs"
(cd "$root/build/sanitize" && ctest --output-on-failure -j "$jobs" -L wine "$@")

echo "== release build =="
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" -j "$jobs"
cd "$root/build/release"
ctest --output-on-failure -j "$jobs" -LE wine "$@"
