#!/usr/bin/env bash
# Runs one fuzz target for longer than the test command does:
#   scripts/fuzz.sh <target> [seconds]      (default 300 seconds)
#   scripts/fuzz.sh --list                  (the targets)
# Builds build/fuzz first (clang + libFuzzer, AddressSanitizer, UBSan). What the
# run finds is kept in build/fuzz/runs/<target>/: new inputs in corpus/, and a
# failing input as crash-*, timeout-* or oom-* next to it; replay one with
#   build/fuzz/fuzz_<target> <file>
# The seeds in fuzz/corpus/<target>/ are only read.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/fuzz"

targets() { sed -n 's/^add_fuzz_target(\([a-z_]*\).*/\1/p' "$root/fuzz/CMakeLists.txt"; }

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: scripts/fuzz.sh <target> [seconds]   (scripts/fuzz.sh --list names the targets)" >&2
  exit 2
fi
if [[ $1 == --list ]]; then
  targets
  exit 0
fi
target=$1
seconds=${2:-300}
if ! targets | grep -qx "$target"; then
  echo "fuzz.sh: no target '$target'; the targets are: $(targets | tr '\n' ' ')" >&2
  exit 2
fi
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "fuzz.sh: seconds must be a positive whole number, not '$seconds'" >&2
  exit 2
fi

"$root/scripts/setup-deps.sh"
cmake -S "$root/fuzz" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target "fuzz_$target"

work="$build/runs/$target"
mkdir -p "$work/corpus"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" "$root/fuzz/corpus/$target"
