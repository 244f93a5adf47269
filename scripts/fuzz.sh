#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for about 20
# seconds on its corpus in fuzz/corpus/<target>/. Fails on any crash.
# FUZZ_SECONDS changes the time per target.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
build="$here/build/fuzz"
seconds="${FUZZ_SECONDS:-20}"
# Every fuzz/fuzz_*.cpp is one target.
targets=()
for src in "$here"/fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DVARDEK_FUZZ=ON -DVARDEK_TESTS=OFF -DVARDEK_BENCH=OFF
cmake --build "$build" --target "${targets[@]}"

# The longest input of each target (libFuzzer's own limit is 4096 bytes or
# the corpus's longest file): archives, sprites, sounds and songs are read
# whole, a saved game is its 97,579-byte header and the game's record, a
# profile 10,240 bytes.
declare -A max_len=(
  [fuzz_prf]=1048576 [fuzz_sprite]=1048576 [fuzz_font]=262144 [fuzz_sound]=1048576
  [fuzz_song]=262144 [fuzz_savedgame]=110000 [fuzz_profile]=12288 [fuzz_solsave]=4096
  [fuzz_ini]=8192 [fuzz_palette]=2048 [fuzz_plyr]=2048 [fuzz_mouth]=8192 [fuzz_restore]=4096
)
# Targets that play in the real rooms use the test build's resources.
export VARDEK_FUZZ_DATA="${VARDEK_FUZZ_DATA:-$here/build/test/data}"

# Each target's runs a second (libFuzzer's average over the whole run, the
# set-up of a target that plays in the rooms included) are listed at the end.
rates=()
for target in "${targets[@]}"; do
  corpus="$here/fuzz/corpus/$target"
  log="$build/$target.log"
  # New inputs the run finds go to a scratch folder; the checked-in corpus
  # stays as it is.
  found="$(mktemp -d)"
  echo "== $target: ${seconds}s on $corpus"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
       UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       ${max_len[$target]:+-max_len="${max_len[$target]}"} \
       -print_final_stats=1 -artifact_prefix="$build/$target-" "$found" "$corpus" 2>&1 |
       tee "$log"; then
    rm -rf "$found"
    echo "$target: crash; the input is in $build/$target-*" >&2
    exit 1
  fi
  rm -rf "$found"
  rates+=("$(printf '%-28s %8s runs/s' "$target" \
    "$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")")")
done
printf '%s\n' "${rates[@]}"
echo "fuzzing: no crash"
