#!/usr/bin/env bash
# Builds and runs the benchmarks (bench/): read_catalog against simdjson and
# nlohmann::json, the wildcard walk, the table renderer, and whole kelvo-tools
# runs against a process that only writes the same bytes. Not part of the test
# command. Arguments go to the benchmark program, for example
#   scripts/bench.sh --benchmark_filter=Catalog --process_rounds=20
# Run it on a quiet machine: the figures are wall times.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The comparison libraries serve the benchmarks only.
KELVO_EXTRA_PACKAGES="${KELVO_EXTRA_PACKAGES:-} libbenchmark-dev libsimdjson-dev nlohmann-json3-dev" \
  "$root/scripts/setup-deps.sh"
cmake -S "$root/bench" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/bench" -j "$(nproc)"

echo "machine: $(nproc) CPUs, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
exec "$root/build/bench/kelvo_bench" "$@"
