#!/usr/bin/env bash
# Sets up, builds (with AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs every test, then one smoke run of the real game under Xvfb.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
build="$here/build/test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARDEK_SANITIZE=ON \
  -DVARDEK_WERROR=ON
cmake --build "$build"
jobs="$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
"$here/scripts/smoke.sh" "$build"
# Each reader of outside bytes gets a short fuzzing run on its corpus.
FUZZ_SECONDS="${FUZZ_SECONDS:-10}" "$here/scripts/fuzz.sh"
