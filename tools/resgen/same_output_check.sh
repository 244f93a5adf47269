#!/usr/bin/env bash
# Runs the resource builder twice, side by side, into fresh folders and fails
# unless both runs wrote exactly the same files with exactly the same bytes.
set -euo pipefail
resgen="$1"
first="$(mktemp -d)"
second="$(mktemp -d)"
trap 'rm -rf "$first" "$second"' EXIT
runs=()
for folder in "$first" "$second"; do
  "$resgen" --out "$folder" > /dev/null &
  runs+=($!)
done
status=0
for run in "${runs[@]}"; do wait "$run" || status=$?; done
[ "$status" -eq 0 ] || exit "$status"
if ! diff -r "$first" "$second" > /dev/null; then
  echo "resgen: two runs wrote different output"
  diff -rq "$first" "$second" || true
  exit 1
fi
echo "resgen: two runs wrote identical output ($(find "$first" -type f | wc -l) files)"
