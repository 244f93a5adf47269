#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for about 20
# seconds on its corpus in fuzz/corpus/<target>/. Fails on any crash.
# FUZZ_SECONDS changes the time per target, FUZZ_JOBS how many run at once.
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

# Each target runs on its own scratch folder for new inputs (the checked-in
# corpus stays as it is) and writes its whole log to build/fuzz/<target>.log.
run_target() {
  local target="$1" corpus="$here/fuzz/corpus/$1" log="$build/$1.log" found
  found="$(mktemp -d)"
  local rc=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    ${max_len[$target]:+-max_len="${max_len[$target]}"} \
    -print_final_stats=1 -artifact_prefix="$build/$target-" "$found" "$corpus" \
    >"$log" 2>&1 || rc=$?
  rm -rf "$found"
  return "$rc"
}

# The targets run side by side, half as many at once as there are
# processors (each may start helper threads of its own).
parallel="${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}"
declare -A pids=()
failed=()
collect() {
  local target="$1"
  if ! wait "${pids[$target]}"; then
    failed+=("$target")
    tail -n 60 "$build/$target.log" >&2
    echo "$target: crash; the input is in $build/$target-*" >&2
  fi
  unset "pids[$target]"
}
running=()
for target in "${targets[@]}"; do
  echo "== $target: ${seconds}s on $here/fuzz/corpus/$target"
  run_target "$target" &
  pids[$target]=$!
  running+=("$target")
  if [ "${#running[@]}" -ge "$parallel" ]; then
    collect "${running[0]}"
    running=("${running[@]:1}")
  fi
done
for target in "${running[@]}"; do
  collect "$target"
done

# Each target's runs a second (libFuzzer's average over the whole run, the
# set-up of a target that plays in the rooms included).
for target in "${targets[@]}"; do
  printf '%-28s %8s runs/s\n' "$target" \
    "$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/$target.log")"
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing: ${#failed[@]} target(s) crashed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: no crash"
